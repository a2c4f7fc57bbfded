// The host record sets a population reads the contact database through,
// and the field reader over them.
#include "common/database_probe.h"
#include "platform/com/creation.h"
#include "platform/mfc/exceptions.h"
#include "reports/report_object.h"

bool CReportObject::CreateHostRecordsets(std::initializer_list<ComPtr<IHostRecordset>*> sets) {
  const std::string type = GetDatabaseType();
  const Bstr name(GetDatabaseName());
  for (ComPtr<IHostRecordset>* set : sets) {
    ComPtr<IHostRecordset> records;
    if (FAILED(CoCreateInstance(CLSID_HostRecordset, nullptr, CLSCTX_INPROC_SERVER,
                                IHostRecordset::iid, records.PutVoid())) ||
        !records)
      return false;
    records->SetODBC(type == "ODBC" ? VARIANT_TRUE : VARIANT_FALSE);
    records->SetDatabase(name.Get());
    records->SetOpenFlag(VARIANT_TRUE);
    *set = std::move(records);
  }
  return true;
}

HRESULT CReportObject::OpenQuery(IHostRecordset* records, const std::string& sql) {
  if (!records) return E_POINTER;
  const Bstr text(sql);
  return records->Open(text.Get(), Variant::Missing());
}

std::string CReportObject::GetFieldText(IHostRecordset* records, const char* column, VARTYPE type,
                                        BOOL) {
  if (!records) return {};
  Variant value;
  if (FAILED(records->GetField(Variant(column), &value))) return {};
  if (value.vt == VT_NULL) return {};
  Variant converted;
  const HRESULT hr = VariantChangeType(&converted, &value, 0, type);
  if (FAILED(hr)) ThrowOleException(hr);
  if (type == VT_BOOL) return converted.boolVal ? "TRUE" : "FALSE";
  return converted.vt == VT_BSTR && converted.bstrVal
             ? std::string(converted.bstrVal, SysStringLen(converted.bstrVal))
             : std::string();
}
