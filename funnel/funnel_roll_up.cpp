// The company roll-up of the chart: besides a company's own records, those
// of the contacts that belong to it and, depth first, to its child
// companies (the walk the list zone shares), each company once per build.
#include "common/company_walk.h"
#include "common/host_queries.h"
#include "common/wait_cursor.h"
#include "funnel/funnel_ctrl.h"
#include "platform/tlx/query_clauses.h"
#include "platform/win/message_loop.h"

namespace {

constexpr const char* kContactsTable = "Contacts";

}  // namespace

bool FunnelCtrl::EscapePressed() {
  MSG key{};
  if (PeekMessage(&key, nullptr, WM_KEYDOWN, WM_KEYLAST, PM_REMOVE) &&
      key.message == WM_KEYDOWN && key.wParam == VK_ESCAPE)
    cancelled_ = true;
  return cancelled_;
}

void FunnelCtrl::RollUpCompany(const std::string& selectList, bool byParent,
                               const std::string& key, IStringArray* rows) {
  WaitCursor wait;
  if (key.empty() || !contactDatabase_ || cancelled_) return;
  ComPtr<IHostQuery> query = CreateHostQueryObject();
  if (!query) return;
  std::string test;
  std::string drillDown;
  if (!CompanyContactsTest(byParent, key, &test) || !DrillDownCondition(&drillDown)) return;
  std::string sql = BuildWhereClause(
      "Contacts.ConGUID IN (SELECT Contacts.ConGUID FROM Contacts WHERE " + test, filterText_,
      selectList);
  // The security clause lands inside the inner selection of contacts.
  if (FAILED(TLX_GetUserSecurityClauseHook(workSpace_.Get(), kContactsTable, &sql))) return;
  sql += ")";
  sql += " AND Contacts.EntityType >= 0";
  sql += drillDown;
  query->SetSQL(Bstr(sql).Get());
  ComPtr<IHostContactResult> result = OpenListResult(contactDatabase_.Get());
  if (!result) return;
  if (SUCCEEDED(result->Run(query.Get()))) CollectChartRows(result.Get(), rows);
  result->Reserved();
}

void FunnelCtrl::RollUpChildCompanies(const std::string& selectList,
                                      const std::string& parentGuid, bool byParent,
                                      IStringArray* rows) {
  if (cancelled_) return;
  WalkChildCompanies(
      contactDatabase_.Get(), workSpace_.Get(), parentGuid, byParent, &companiesWalked_,
      [this] { return !cancelled_ && !EscapePressed(); },
      [&](const ChildCompany& child) {
        RollUpCompany(selectList, child.byParent, child.key, rows);
        RollUpChildCompanies(selectList, child.guid, child.byParent, rows);
      });
}
