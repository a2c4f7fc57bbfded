/*
 * Turns a criteria object's fixed values and the typed terms into one SELECT on the contacts. The
 * join condition opens the WHERE clause, so each further criterion can be appended with AND. Fixed
 * values are formatted as literals here, while typed terms arrive already formatted. The first
 * refusal ends the build, and the caller must then ignore the partly written sql.
 */
#include "hostapp/app/criteria_query.h"

namespace hostapp {

namespace {

std::string FieldText(ICriteriaLiterals& object, HRESULT (ICriteriaLiterals::*get)(BSTR*, SHORT),
                      SHORT field) {
  Bstr text;
  (object.*get)(text.Put(), field);
  return text.Str();
}

}  // namespace

// The text goes in and comes back through the same BSTR, which the object may replace; whatever it
// holds afterwards is copied and then freed once.
bool CriteriaLiteral(ICriteriaLiterals& object, SHORT position, const std::string& value,
                     std::string* literal, std::string* reason) {
  BSTR text = SysAllocStdString(value);
  const HRESULT hr = object.FormatLiteral(&text, 0, position, 0);
  *literal = text ? std::string(text, SysStringLen(text)) : std::string();
  SysFreeString(text);
  // Success is the value 1 (S_FALSE), so a SUCCEEDED test would be wrong here: it would also
  // accept S_OK, which counts as a refusal.
  if (hr == 1) return true;
  SHORT type = -1;
  // FormatLiteral counts fields from 0 and GetFieldType from 1, so position 0 asks for the type of
  // field 1. If the call sets nothing, type stays -1 and the default reason is used.
  object.GetFieldType(&type, SHORT(position + 1));
  switch (type) {
    case kCriteriaDate: *reason = "not a date"; break;
    case kCriteriaCurrency: *reason = "not an amount"; break;
    case kCriteriaText: *reason = "not in the field's pick list"; break;
    default: *reason = "not a value of the field"; break;
  }
  return false;
}

bool BuildCriteriaQuery(ICriteriaLiterals& object, const std::vector<CriteriaTerm>& terms,
                        std::string* sql, std::string* refusal) {
  Bstr table, column;
  if (object.GetJoinKey(0, table.Put(), column.Put()) != S_OK) {
    *refusal = "the criteria object gives no join key";
    return false;
  }
  *sql = "SELECT DISTINCT Contacts.ConGUID, Contacts.Company, Contacts.LastName, "
         "Contacts.FirstName FROM Contacts, " +
         table.Str() + " WHERE Contacts.ConGUID = " + table.Str() + column.Str();
  SHORT count = 0;
  object.GetFieldCount(&count);
  for (SHORT n = 1; n <= count; ++n) {
    const std::string value = FieldText(object, &ICriteriaLiterals::GetFieldValue, n);
    // An empty fixed value means the field does not limit the query.
    if (value.empty()) continue;
    const std::string op = FieldText(object, &ICriteriaLiterals::GetDefaultOperator, n);
    std::string literal, why;
    if (!CriteriaLiteral(object, SHORT(n - 1), value, &literal, &why)) {
      *refusal = FieldText(object, &ICriteriaLiterals::GetFieldLabel, n) + " " + op + " " + value +
                 ": " + why;
      return false;
    }
    *sql += " AND " + FieldText(object, &ICriteriaLiterals::GetFieldColumn, n) + " " + op + " " +
            literal;
  }
  for (const CriteriaTerm& t : terms) *sql += " AND " + t.column + " " + t.op + " " + t.literal;
  *sql += " ORDER BY Contacts.ConGUID";
  return true;
}

}  // namespace hostapp
