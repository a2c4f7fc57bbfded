/*
 * Creates the host record sets for reading the contact database and turns their columns into text.
 * A new set already has its database and open flag, so callers only have to open a query on it.
 */
#include "reports/host_records.h"

#include "common/database_probe.h"
#include "platform/com/bstr.h"
#include "platform/com/creation.h"
#include "platform/mfc/exceptions.h"

ComPtr<IHostRecordset> CreateReportRecordset() {
  ComPtr<IHostRecordset> records;
  if (FAILED(CoCreateInstance(CLSID_HostRecordset, nullptr, CLSCTX_INPROC_SERVER,
                              IHostRecordset::iid, records.PutVoid())) ||
      !records)
    return {};
  // The type is compared as written: only "ODBC" itself names a data source.
  records->SetODBC(GetDatabaseType() == "ODBC" ? VARIANT_TRUE : VARIANT_FALSE);
  // Held in a local so that the string outlives the call that takes its pointer.
  const Bstr name(GetDatabaseName());
  records->SetDatabase(name.Get());
  records->SetOpenFlag(VARIANT_TRUE);
  return records;
}

std::string GetFieldText(IHostRecordset* records, const char* column, VARTYPE type) {
  if (!records) return {};
  Variant value;
  if (FAILED(records->GetField(Variant(column), &value))) return {};
  // NULL is caught before the conversion, which would otherwise fail and throw.
  if (value.vt == VT_NULL) return {};
  Variant converted;
  const HRESULT hr = VariantChangeType(&converted, &value, 0, type);
  if (FAILED(hr)) ThrowOleException(hr);
  if (type == VT_BOOL) return converted.boolVal ? "TRUE" : "FALSE";
  return converted.vt == VT_BSTR && converted.bstrVal
             ? std::string(converted.bstrVal, SysStringLen(converted.bstrVal))
             : std::string();
}
