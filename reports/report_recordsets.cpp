// The host record sets a population reads the contact database through,
// and the field reader over them.
#include "common/sql_literal.h"
#include "reports/host_records.h"
#include "reports/report_object.h"

bool CReportObject::CreateHostRecordsets(std::initializer_list<ComPtr<IHostRecordset>*> sets) {
  for (ComPtr<IHostRecordset>* set : sets) {
    ComPtr<IHostRecordset> records = CreateReportRecordset();
    // Pointers are replaced one by one, so after a failure at the third set the first two already
    // hold new objects and the rest their old ones.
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

HRESULT CReportObject::OpenQueryWithGuid(IHostRecordset* records, const std::string& head,
                                         const std::string& guid, const std::string& tail) {
  if (!records) return E_POINTER;
  std::string literal;
  if (!SqlGuidLiteral(guid, &literal)) {
    // Closing drops the rows of an earlier query, which would otherwise be read as this GUID's.
    // S_FALSE is no failure code, so a caller testing with FAILED goes on.
    records->Close();
    return S_FALSE;
  }
  return OpenQuery(records, head + literal + tail);
}

std::string CReportObject::GetFieldText(IHostRecordset* records, const char* column, VARTYPE type,
                                        BOOL) {
  // The leading :: picks the free function; without it this member would call itself endlessly.
  return ::GetFieldText(records, column, type);
}
