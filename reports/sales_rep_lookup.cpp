/*
 * Looks up a representative's name by GUID: the text is checked, built into a query, and the first
 * row read.
 */
#include "reports/sales_rep_lookup.h"

#include "common/sql_literal.h"
#include "platform/com/bstr.h"
#include "reports/host_records.h"

bool IsSalesRepGuid(const std::string& guid) {
  std::string literal;
  // The prefix is required because SalesRepNameSql appends the text itself, unquoted, and not the
  // literal built here.
  return guid.rfind("{guid {", 0) == 0 && SqlGuidLiteral(guid, &literal);
}

std::string SalesRepNameSql(const std::string& guid) {
  return "SELECT UserGUID, SalesRep FROM Plx_Data WHERE UserGUID = " + guid;
}

// The record set stays open on return, so a caller reusing it closes it first.
bool ReadSalesRepName(IHostRecordset* records, const std::string& guid, std::string* name) {
  *name = "<default>";
  if (!records || !IsSalesRepGuid(guid)) return false;
  const Bstr sql(SalesRepNameSql(guid));
  if (FAILED(records->Open(sql.Get(), Variant::Missing()))) return false;
  VARIANT_BOOL eof = VARIANT_TRUE;
  records->GetEOF(&eof);
  if (eof != 0) return false;
  const std::string text = GetFieldText(records, "SalesRep");
  if (!text.empty()) *name = text;
  return true;
}
