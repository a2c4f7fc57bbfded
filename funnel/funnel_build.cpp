// One build of the chart: the chart reset, the titles and header of the
// view, the records of the mode read (and those of a company's contacts and
// child companies), then grouped and charted. Whatever way a build ends,
// it cleans up after itself: the array, the wait cursor, pending.
#include <cstdio>

#include "common/host_queries.h"
#include "common/sql_literal.h"
#include "funnel/chart_words.h"
#include "funnel/funnel_ctrl.h"
#include "funnel/funnel_resource_ids.h"
#include "funnel/t_chart.h"
#include "platform/com/creation.h"
#include "platform/mfc/module_state.h"
#include "platform/tlx/current_time.h"
#include "platform/win/modal.h"

namespace {

constexpr LONG kSummarySetting = 15;
constexpr LONG kDetailSetting = 5;
constexpr SHORT kCompanyKind = 1;
// The module's title, the caption of its messages.
constexpr const char* kModuleTitle = DELIVERABLE_NAME;

std::string Table() { return edition::kRecordTable; }

// The pattern with its "%s" replaced by `text` (a text that may hold "%").
std::string FormatWithText(const std::string& pattern, const std::string& text) {
  const size_t at = pattern.find("%s");
  if (at == std::string::npos) return pattern;
  return pattern.substr(0, at) + text + pattern.substr(at + 2);
}

std::string SerialText(DATE date) {
  char text[64];
  std::snprintf(text, sizeof text, "%.9f", date);
  return text;
}

// What a build holds, let go on every way out.
struct BuildScope {
  explicit BuildScope(bool* pending) : pending(pending) { BeginWaitCursor(); }
  ~BuildScope() {
    if (rows) {
      rows->Reserved2();
      rows.Reset();
    }
    *pending = false;
    EndWaitCursor();
    query.Reset();
    result.Reset();
  }
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;

  bool* pending;
  ComPtr<IStringArray> rows;
  ComPtr<IHostQuery> query;
  ComPtr<IHostContactResult> result;
};

}  // namespace

void FunnelCtrl::BuildChart() {
  // A build dispatches no messages, so none can start another.
  if (building_) return;
  struct Reentry {
    bool* flag;
    ~Reentry() { *flag = false; }
  } reentry{&building_};
  building_ = true;
  ModuleStateScope module(ThisModuleInstance());
  BuildScope scope(&pending_);
  cancelled_ = false;
  recordsSeen_.clear();
  companiesWalked_.clear();

  if (!chart_ || view_.empty() || detailField_.empty() ||
      (edition::kContract && amountType_.empty()) || !workSpace_)
    return;
  chart_->Reset(detail_);
  if (contactGuid_.empty()) return;

  if (FAILED(CoCreateInstance(CLSID_StringArray, nullptr, CLSCTX_INPROC_SERVER, IStringArray::iid,
                              scope.rows.PutVoid())) ||
      !scope.rows)
    return;
  SHORT ready = 0;
  scope.rows->Init(&ready);

  // No database is no result.
  scope.result = OpenListResult(contactDatabase_.Get());
  if (!scope.result) {
    failure_ = true;
    return;
  }

  std::string select = chart_words::kSelectStart;
  const std::string caption = Caption();
  chart_->SetAmountTitle(edition::kContract ? amountType_ : chart_words::kForecastTitle);
  if (view_ == chart_words::kPhaseView || view_ == chart_words::kMonthView) {
    const bool byPhase = view_ == chart_words::kPhaseView;
    select += ", " + Table() + "." + (byPhase ? "Phase" : chart_words::kDateColumn);
    chart_->SetHeader(caption + (byPhase ? chart_words::kPhaseHeader : chart_words::kMonthHeader));
    chart_->SetCategoryTitle(view_);
  }
  if (detail_) {
    if (const chart_words::DetailField* field = chart_words::FindDetailField(detailField_))
      select += ", " + Table() + "." + field->column;
    chart_->SetViewSetting(kDetailSetting);
    const chart_words::DetailField* field = chart_words::FindDetailField(detailField_);
    chart_->SetHeader("对" + caption + (field ? field->header : "") + drillDownKey_ + "'细节");
  } else {
    chart_->SetViewSetting(kSummarySetting);
  }

  scope.query = CreateHostQueryObject();
  if (!scope.query) return;
  std::string condition = "Contacts.ConGUID = " + Table() + ".ContactGUID";
  std::string drillDown;
  // A drill-down key or a GUID that cannot be read asks nothing at all.
  if (!DrillDownCondition(&drillDown)) return;
  condition += drillDown;
  if (PayItemsJoined())
    select += ", KVR_PayItem_Data.PlanPaidAmount,  KVR_PayItem_Data.RealPaidAmount";
  std::string whose;
  if (!WhoseRecords(&whose)) return;
  condition += whose;

  const std::string sql = BuildWhereClause(condition, filterText_, select);
  if (FAILED(scope.query->SetSQL(Bstr(sql).Get()))) {
    failure_ = true;
    return;
  }
  if (FAILED(scope.result->Run(scope.query.Get()))) {
    failure_ = true;
    ShowTableMissing();
  } else {
    // The records are remembered only where a roll-up may meet them again.
    SHORT kind = 0;
    keepRecordsSeen_ = !mine_ && !allContacts_ && rollUp_ && contact_ &&
                       SUCCEEDED(contact_->GetKind(&kind)) && kind == kCompanyKind;
    CollectChartRows(scope.result.Get(), scope.rows.Get());
    if (keepRecordsSeen_) RollUpCurrentCompany(select, scope.rows.Get());
  }
  ChartPoints(scope.rows.Get());
}

std::string FunnelCtrl::Caption() const {
  std::string caption;
  if (allContacts_) {
    caption = chart_words::kAllContactsCaption;
  } else if (mine_) {
    caption = chart_words::kMineCaption;
  } else if (contact_) {
    // Without a contact the name is empty.
    Bstr name;
    if (SUCCEEDED(contact_->GetName(name.Put()))) caption = name.Str();
  }
  if (rollUp_) caption += chart_words::kRollUpSuffix;
  return caption;
}

bool FunnelCtrl::WhoseRecords(std::string* condition) const {
  condition->clear();
  std::string guid;
  if (mine_) {
    if (!SqlGuidLiteral(userGuid_, &guid)) return false;
    *condition = " AND " + Table() + ".UserGUID = " + guid;
  } else if (!allContacts_) {
    if (!SqlGuidLiteral(contactGuid_, &guid)) return false;
    *condition = " AND Contacts.ConGUID = " + guid;
  }
  return true;
}

bool FunnelCtrl::PayItemsJoined() const {
  return edition::kContract && detail_ && view_ == chart_words::kMonthView &&
         (amountType_ == chart_words::kPlannedPayments ||
          amountType_ == chart_words::kReceivedPayments);
}

bool FunnelCtrl::ChartsPayItems() const {
  return edition::kContract && KeyColumn() == chart_words::kDateColumn &&
         (amountType_ == chart_words::kPlannedPayments ||
          amountType_ == chart_words::kReceivedPayments);
}

bool FunnelCtrl::DrillDownCondition(std::string* condition) const {
  condition->clear();
  if (!detail_) return true;
  if (view_ == chart_words::kPhaseView) {
    *condition = " AND " + Table() + ".Phase = " + SqlTextLiteral(drillDownKey_);
    return true;
  }
  if (view_ != chart_words::kMonthView) return true;
  if (PayItemsJoined()) *condition = " AND KVR_Data.GUID = KVR_PayItem_Data.ContractGUID";
  // The month of the label, from its first day through its last.
  CQOleDateTime month;
  if (!month.ParseDateTime(drillDownKey_)) return false;
  const DATE start = month.Value();
  month.SafeIncMonth(1);
  month.SafeAddTime(-1, 0, 0, 0);
  std::string column;
  if (amountType_ == chart_words::kPlannedPayments && edition::kContract)
    column = "KVR_PayItem_Data.PlanPaidDate";
  else if (amountType_ == chart_words::kReceivedPayments && edition::kContract)
    column = "KVR_PayItem_Data.RealPaidDate";
  else
    column = Table() + "." + chart_words::kDateColumn;
  *condition += " AND (" + column + " BETWEEN " + SerialText(start) + " AND " +
                SerialText(month.Value()) + ")";
  return true;
}

void FunnelCtrl::RollUpCurrentCompany(const std::string& selectList, IStringArray* rows) {
  SHORT kind = 0;
  if (!contact_ || FAILED(contact_->GetKind(&kind)) || kind != kCompanyKind) return;
  SHORT outline = 0;
  contact_->GetOutlineFlag(&outline);
  const bool byParent = outline != 0;
  std::string key = contactGuid_;
  if (!byParent) {
    Bstr company;
    key = SUCCEEDED(contact_->GetCompany(company.Put())) ? company.Str() : std::string();
  }
  RollUpCompany(selectList, byParent, key, rows);
  RollUpChildCompanies(selectList, contactGuid_, byParent, rows);
}

void FunnelCtrl::ShowTableMissing() {
  // Once per control; every later failure is silent.
  if (tableMessageShown_) return;
  tableMessageShown_ = true;
  const std::string text =
      FormatWithText(LoadModuleString(funnel_res::kTableMissing), databaseName_);
  MessageBox(nullptr, text.c_str(), kModuleTitle, MB_OK | MB_TASKMODAL | MB_ICONEXCLAMATION);
}
