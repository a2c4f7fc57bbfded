// The activity report's population: per chosen rep, week by week in the
// chosen month, the activities attached to the rep's opportunities in four
// categories with the revenue concerned, then the opportunities won.
#include <algorithm>
#include <array>

#include "reports/action_report.h"
#include "reports/activity_kinds.h"
#include "reports/report_row.h"
#include "reports/report_values.h"

using reports::AtEnd;

namespace {

// Sizes both the weekly counts and the revenue flags. An index of 0 to 4 in them is written out as
// WeekNo 1 to 5.
constexpr int kWeeks = 5;
// The WeekNo of the won row, one past the weeks' 1 to 5, so that row cannot be taken for a week's.
constexpr SHORT kWonWeek = 6;

// One week's counts and the revenue added with them.
struct WeekCounts {
  // Cold calls carry no revenue; their rows are written with a zero amount.
  int coldCalls = 0;
  // An opportunity adds at most one here per week, however many sendings it had.
  int sendings = 0;
  // Visits of both contact types are counted one by one; only their revenue is held to once per
  // opportunity and week.
  int prospectVisits = 0;
  int customerVisits = 0;
  CY sendingRevenue{};
  CY prospectRevenue{};
  CY customerRevenue{};
};

// A CY holds ten-thousandths in a 64-bit integer (1.50 is 15000), so adding the integers involves
// no rounding.
void Add(CY* sum, CY amount) { sum->int64 += amount.int64; }

}  // namespace

// What one rep's rows count: the weeks, the opportunities already counted,
// and for the opportunity being counted whether its revenue is still to be
// added in a week and category.
struct CActionReport::RepTally {
  std::array<WeekCounts, kWeeks> weeks;
  // Lasts for the whole rep and keeps an opportunity with several follow-up documents from being
  // counted again.
  std::vector<std::string> counted;
  // The three flag arrays belong to one opportunity at a time. They are set again before each
  // count and cleared week by week, so an opportunity active in weeks 2 and 4 adds its revenue to
  // both.
  std::array<bool, kWeeks> sendingRevenueDue{};
  std::array<bool, kWeeks> prospectRevenueDue{};
  std::array<bool, kWeeks> customerRevenueDue{};
};

// Reads the followed-up opportunities, then asks for the criteria, and only then starts the
// population, so a cancelled dialog answers FALSE before any row is written. Within the population
// each rep is counted completely before the report table is opened for that rep's rows.
BOOL CActionReport::PopulateReportDatabase() {
  if (!CreateHostRecordsets({&ownerSet_, &followUpSet_, &activityListSet_, &activitySet_, &kindSet_}))
    return FALSE;

  // The documents that follow up an opportunity, read once: every rep's
  // count visits all of them.
  followUpSet_->SetOpenFlag(VARIANT_TRUE);
  if (FAILED(OpenQuery(followUpSet_.Get(), reports::OpportunityFollowUpSql()))) return FALSE;
  std::vector<std::string> followedUp;
  while (!AtEnd(followUpSet_.Get())) {
    followedUp.push_back(GetFieldText(followUpSet_.Get(), "FollowUpGUID"));
    // A failed step ends the list without failing the report; what was read so far is still
    // counted.
    if (FAILED(followUpSet_->MoveNext())) break;
  }
  followUpSet_->Close();

  std::vector<std::string> reps;
  if (!GetReportCriteria(&reps)) return FALSE;

  return RunPopulation([&]() -> BOOL {
    bool opened = false;
    for (const std::string& rep : reps) {
      // A new tally per rep keeps counts and the list of counted opportunities from carrying over
      // to the next one.
      RepTally tally;
      // The rep's name from the first of the rep's records.
      if (FAILED(OpenQueryWithGuid(ownerSet_.Get(), "SELECT UserGUID, SalesRep FROM Plx_Data WHERE UserGUID = ", rep)))
        return FALSE;
      const std::string repName = GetFieldText(ownerSet_.Get(), "SalesRep");
      ownerSet_->Close();

      // The list covers every rep's opportunities, so ownership is looked up again here for each
      // rep.
      for (const std::string& opportunity : followedUp) {
        if (FAILED(OpenQueryWithGuid(ownerSet_.Get(), "SELECT GUID, UserGUID, SalesRep FROM Plx_Data WHERE GUID = ",
                                     opportunity)))
          return FALSE;
        // The two GUIDs are compared as text, so they match only when written in the same form,
        // letter case included.
        const bool owned = !AtEnd(ownerSet_.Get()) && GetFieldText(ownerSet_.Get(), "UserGUID") == rep;
        // An opportunity with three follow-up documents stands in the list three times. One call
        // of CountActivities already visits all three, so counting the repeats would triple the
        // visits and the revenue.
        if (owned && std::find(tally.counted.begin(), tally.counted.end(), opportunity) == tally.counted.end()) {
          tally.sendingRevenueDue.fill(true);
          tally.prospectRevenueDue.fill(true);
          tally.customerRevenueDue.fill(true);
          tally.counted.push_back(opportunity);
          if (!CountActivities(opportunity, &tally)) return FALSE;
        }
        ownerSet_->Close();
      }

      // Opening closes the record set left from the previous rep, so only the last one remains to
      // be closed after the loop. With no reps chosen, none is opened.
      CdbRecordset& out = OpenReportRecordset();
      opened = true;
      WriteRepRows(out, rep, repName, tally);
    }
    if (opened) CloseReportRecordset();
    return TRUE;
  });
}

// Walks the opportunity's documents in one record set while a second reads each activity and a
// third its kind; they are separate because the outer ones stay open during the inner queries.
// Counts are added straight to the rep's tally.
BOOL CActionReport::CountActivities(const std::string& opportunity, RepTally* tally) {
  if (FAILED(OpenQueryWithGuid(activityListSet_.Get(), "SELECT FollowUpGUID, DocGUID FROM Doc WHERE FollowUpGUID = ",
                               opportunity)))
    return FALSE;
  while (!AtEnd(activityListSet_.Get())) {
    if (FAILED(OpenQueryWithGuid(activitySet_.Get(),
                                 "SELECT DocGUID, ConGUID, ActionTemplateGUID, SDate FROM Doc WHERE DocGUID = ",
                                 GetFieldText(activityListSet_.Get(), "DocGUID"))))
      return FALSE;
    if (!AtEnd(activitySet_.Get()) && IsInReportMonth(activitySet_.Get(), "SDate")) {
      // Indexes the weeks and all three flag arrays unchecked, so it has to lie within 0 to 4.
      const size_t w = size_t(GetWeekOfMonth(activitySet_.Get(), "SDate"));
      if (FAILED(OpenQueryWithGuid(kindSet_.Get(),
                                   "SELECT ActionTemplateGUID, TemplateDesc FROM ActionTemplate WHERE ActionTemplateGUID = ",
                                   GetFieldText(activitySet_.Get(), "ActionTemplateGUID"))))
        return FALSE;
      // An activity whose kind is not found counts in no category.
      const std::string kind = AtEnd(kindSet_.Get()) ? std::string() : GetFieldText(kindSet_.Get(), "TemplateDesc");
      WeekCounts& week = tally->weeks[w];
      // Kinds are recognised by their description, so this text has to match the one stored in
      // ActionTemplate exactly.
      if (kind == "陌生电话拜访") {
        ++week.coldCalls;
      } else if (reports::IsSendingKind(kind)) {
        // Only the opportunity's first sending in the week counts.
        if (tally->sendingRevenueDue[w]) {
          ++week.sendings;
          Add(&week.sendingRevenue, GetOpportunityRevenue(opportunity));
          tally->sendingRevenueDue[w] = false;
        }
      } else if (reports::IsVisitKind(kind)) {
        // What splits visits is the type of the activity's contact; a visit to a contact of
        // another type is counted nowhere.
        const std::string type = GetContactTypeDesc(GetFieldText(activitySet_.Get(), "ConGUID"));
        if (type == "潜在客户") {
          ++week.prospectVisits;
          // Three prospect visits in one week for an opportunity worth 1000 give a count of 3 and
          // a revenue of 1000. Customer visits have their own flag, so the same opportunity can
          // add its revenue there too.
          if (tally->prospectRevenueDue[w]) {
            Add(&week.prospectRevenue, GetOpportunityRevenue(opportunity));
            tally->prospectRevenueDue[w] = false;
          }
        } else if (type == "客户") {
          ++week.customerVisits;
          if (tally->customerRevenueDue[w]) {
            Add(&week.customerRevenue, GetOpportunityRevenue(opportunity));
            tally->customerRevenueDue[w] = false;
          }
        }
      }
      kindSet_->Close();
    }
    activitySet_->Close();
    // A failed step keeps the counts made so far and still answers TRUE.
    if (FAILED(activityListSet_->MoveNext())) break;
  }
  activityListSet_->Close();
  return TRUE;
}

// Writes 21 rows per rep: five weeks for each of four categories, zero counts included, then the
// won row.
void CActionReport::WriteRepRows(CdbRecordset& out, const std::string& rep, const std::string& repName,
                                 const RepTally& tally) {
  // Takes the week as written to the table, from 1, not as an index.
  auto row = [&](const char* item, int week, int count, CY revenue) {
    out.AddNew();
    reports::SetTextField(out, "ActionItem", item);
    reports::SetTextField(out, "SalesRep", repName);
    reports::SetShortField(out, "WeekNo", week);
    reports::SetShortField(out, "ActionNo", count);
    reports::SetShortField(out, "Month", month_);
    reports::SetShortField(out, "Year", year_);
    reports::SetCurrencyField(out, "Revenue", revenue);
    out.Update();
  };
  for (int w = 0; w < kWeeks; ++w) row("陌生电话拜访", w + 1, tally.weeks[size_t(w)].coldCalls, CY{});
  for (int w = 0; w < kWeeks; ++w)
    row("发送资料", w + 1, tally.weeks[size_t(w)].sendings, tally.weeks[size_t(w)].sendingRevenue);
  for (int w = 0; w < kWeeks; ++w)
    row("客户拜访: 潜在客户", w + 1, tally.weeks[size_t(w)].prospectVisits, tally.weeks[size_t(w)].prospectRevenue);
  for (int w = 0; w < kWeeks; ++w)
    row("客户拜访: 客户", w + 1, tally.weeks[size_t(w)].customerVisits, tally.weeks[size_t(w)].customerRevenue);

  // The won row: the count is made between its week and its count.
  out.AddNew();
  reports::SetTextField(out, "ActionItem", "购买产品的客户");
  reports::SetTextField(out, "SalesRep", repName);
  reports::SetShortField(out, "WeekNo", kWonWeek);
  int won = 0;
  CY wonRevenue{};
  CountWonOpportunities(rep, &won, &wonRevenue);
  reports::SetShortField(out, "ActionNo", won);
  reports::SetShortField(out, "Month", month_);
  reports::SetShortField(out, "Year", year_);
  reports::SetCurrencyField(out, "Revenue", wonRevenue);
  out.Update();
}
