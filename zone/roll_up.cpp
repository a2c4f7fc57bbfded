// The company roll-up: besides a company's own records, those of the
// contacts that belong to it and, depth first, to its child companies. Each
// query carries the user's security clause for contacts; each company's
// child companies are walked once per loading (the shared walk).
#include "common/company_walk.h"
#include "common/host_queries.h"
#include "common/sql_literal.h"
#include "common/wait_cursor.h"
#include "platform/tlx/query_clauses.h"
#include "zone/zone_ctrl.h"

namespace {

constexpr const char* kContactsTable = "Contacts";
constexpr SHORT kCompanyKind = 1;

}  // namespace

// Does nothing unless the current contact is a company. Its own contacts are read first, then the
// child companies are walked.
void ZoneCtrl::RollUpCurrentCompany(const std::string& selectList, IHostCollection* collection,
                                    std::span<const std::string> columnFields) {
  SHORT kind = 0;
  if (!contact_ || FAILED(contact_->GetKind(&kind)) || kind != kCompanyKind) return;
  SHORT outline = 0;
  contact_->GetOutlineFlag(&outline);
  // A non-zero outline flag finds contacts by the parent's GUID; 0, the starting value, finds them
  // by company name.
  const bool byGuid = outline != 0;
  std::string key = contactGuid_;
  if (!byGuid) {
    Bstr company;
    // A name that cannot be read leaves the key empty. RollUpCompany then returns FALSE, but the
    // child walk still runs, as it starts from contactGuid_.
    key = SUCCEEDED(contact_->GetCompany(company.Put())) ? company.Str() : std::string();
  }
  RollUpCompany(selectList, byGuid, key, collection, columnFields);
  RollUpChildCompanies(selectList, contactGuid_, byGuid, collection, columnFields);
}

BOOL ZoneCtrl::RollUpCompany(const std::string& selectList, bool byGuid, const std::string& key,
                             IHostCollection* collection,
                             std::span<const std::string> columnFields) {
  WaitCursor wait;
  if (key.empty() || !contactDatabase_) return FALSE;
  ComPtr<IHostQuery> query = CreateHostQueryObject();
  if (!query) return FALSE;
  std::string test;
  if (!CompanyContactsTest(byGuid, key, &test)) return FALSE;
  // The parenthesis opened here stays open until the security clause has been added; a failure
  // there returns before any query runs.
  const std::string condition =
      "Contacts.ConGUID IN (SELECT Contacts.ConGUID FROM Contacts WHERE " + test;
  std::string sql = BuildWhereClause(condition, filterText_, selectList);
  // The security clause lands inside the inner selection of contacts.
  if (FAILED(TLX_GetUserSecurityClauseHook(workSpace_.Get(), kContactsTable, &sql))) return FALSE;
  sql += ")";
  // Added after the closing parenthesis, so it limits the outer query, not the inner selection.
  sql += " AND Contacts.EntityType >= 0";
  query->SetSQL(Bstr(sql).Get());
  if (ComPtr<IHostContactResult> result = OpenListResult(contactDatabase_.Get())) {
    if (SUCCEEDED(result->Run(query.Get())))
      FillListFromRecordset(result.Get(), collection, columnFields);
  }
  return TRUE;
}

void ZoneCtrl::RollUpChildCompanies(const std::string& selectList, const std::string& parentGuid,
                                    bool parentByGuid, IHostCollection* collection,
                                    std::span<const std::string> columnFields) {
  WaitCursor wait;
  if (cancelled_) return;
  // The continue test looks at cancelled_ first, so NextRowAllowed is not asked again after a
  // cancel.
  WalkChildCompanies(
      contactDatabase_.Get(), workSpace_.Get(), parentGuid, parentByGuid, &companiesVisited_,
      [this] { return !cancelled_ && NextRowAllowed(); },
      [&](const ChildCompany& child) {
        // The child's contacts are read before its own children: with A over B and C, and B over
        // D, the order is B, D, C.
        RollUpCompany(selectList, child.byParent, child.key, collection, columnFields);
        // The recursion passes on the child's own GUID and matching mode, and shares
        // companiesVisited_ with the outer walks.
        RollUpChildCompanies(selectList, child.guid, child.byParent, collection, columnFields);
      });
}
