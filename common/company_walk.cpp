/*
 * Finds the child companies of one company and builds the SQL test for a company's contacts. A
 * call to WalkChildCompanies covers one level; going deeper is up to the visit callback, which can
 * call it again with the child's GUID and the same walked set. That shared set is what ends a
 * hierarchy that loops. Each child's byParent and key fit the parameters of CompanyContactsTest.
 */
#include "common/company_walk.h"

#include "common/edition.h"
#include "common/host_queries.h"
#include "common/sql_literal.h"
#include "platform/tlx/query_clauses.h"

namespace {

constexpr const char* kContactsTable = "Contacts";

// A child company's contacts are found by its GUID when its OutlineLevel is
// a non-zero integer, by its name otherwise.
bool MatchedByParent(const Variant& outlineLevel) {
  // A value of any other type, such as an empty field or a text, counts as no level, and the
  // company is then matched by name.
  if (outlineLevel.vt == VT_I4) return outlineLevel.lVal != 0;
  if (outlineLevel.vt == VT_I2) return outlineLevel.iVal != 0;
  return false;
}

// The key under which a company is walked once.
std::string CompanyKey(const std::string& guid) {
  // Uses the literal form, the same in which the parent is entered, so that both compare equal. A
  // text that is no GUID serves as its own key.
  std::string literal;
  return SqlGuidLiteral(guid, &literal) ? literal : guid;
}

}  // namespace

bool CompanyContactsTest(bool byParent, const std::string& key, std::string* test) {
  const std::string table = edition::kRecordTable;
  *test = "Contacts.ConGUID = " + table + ".ContactGUID AND ";
  if (!byParent) {
    *test += "Contacts.Company = " + SqlTextLiteral(key, SqlQuote::kDouble);
    return true;
  }
  std::string guid;
  // On this return *test already holds the unfinished start, ending in "AND ", so the caller must
  // not use it.
  if (!SqlGuidLiteral(key, &guid)) return false;
  *test += "Contacts.ParentGUID = " + guid;
  return true;
}

void WalkChildCompanies(IContactDatabase* database, IWorkSpace* workSpace,
                        const std::string& parentGuid, bool parentByParent,
                        std::set<std::string>* walked, const std::function<bool()>& nextRow,
                        const std::function<void(const ChildCompany&)>& visit) {
  std::string parent;
  if (!database || !SqlGuidLiteral(parentGuid, &parent)) return;
  // Entered before the query runs, so a company listed as its own child is not visited.
  walked->insert(parent);
  ComPtr<IHostQuery> query = CreateHostQueryObject();
  ComPtr<IHostContactResult> result = OpenListResult(database);
  if (!query || !result) return;
  std::string sql = "Select * From Contacts Where (Contacts.ParentGUID = " + parent +
                    ") AND Contacts.EntityType = 1";
  if (!parentByParent) sql += " AND Contacts.OutlineLevel = 0";
  // Has to come before SetSQL, which takes the finished text. If the clause cannot be had, the
  // walk ends without running the query.
  if (FAILED(TLX_GetUserSecurityClauseHook(workSpace, kContactsTable, &sql))) return;
  if (FAILED(query->SetSQL(Bstr(sql).Get())) || FAILED(result->Run(query.Get()))) return;

  while (true) {
    // Starts as true, so the loop ends if a call succeeds without setting the value.
    VARIANT_BOOL end = VARIANT_TRUE;
    if (FAILED(result->GetEnd(&end)) || end != VARIANT_FALSE) break;
    // Asked for every row, including those of companies already walked, so the caller can count
    // rows or cancel here.
    if (!nextRow()) break;
    const Variant guid = ResultField(result.Get(), "ConGUID");
    // A company walked before (the hierarchy loops back, or a company is
    // its own parent) is not walked again.
    if (guid.vt == VT_BSTR && walked->insert(CompanyKey(guid.Str())).second) {
      ChildCompany child;
      child.guid = guid.Str();
      child.byParent = MatchedByParent(ResultField(result.Get(), "OutlineLevel"));
      // A child with OutlineLevel 1 is looked up by its GUID, one with 0 by its company name.
      child.key = child.byParent ? child.guid : ResultField(result.Get(), "Company").Str();
      visit(child);
    }
    if (FAILED(result->MoveNext())) break;
  }
}
