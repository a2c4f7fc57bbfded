// The host record sets a population reads the contact database through,
// and the field reader over them.
#include "reports/host_records.h"
#include "reports/report_object.h"

bool CReportObject::CreateHostRecordsets(std::initializer_list<ComPtr<IHostRecordset>*> sets) {
  for (ComPtr<IHostRecordset>* set : sets) {
    ComPtr<IHostRecordset> records = CreateReportRecordset();
    if (!records) return false;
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
  return ::GetFieldText(records, column, type);
}
