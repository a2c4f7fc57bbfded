// The weekly appointments' population: one row for every visit in the
// chosen week attached to an opportunity of the chosen reps, with the
// opportunity's first visit, first sending and the visit that follows.
#include <optional>

#include "reports/activity_kinds.h"
#include "reports/report_calendar.h"
#include "reports/report_resource_ids.h"
#include "reports/report_row.h"
#include "reports/report_values.h"
#include "reports/weekly_appointments.h"

using reports::AtEnd;

namespace {

// The earlier of a date found so far and another.
void KeepEarliest(std::optional<DATE>* earliest, DATE d) {
  // The test for no date comes first, so the first date is taken whatever it is and an empty
  // optional is not read. After that only a strictly earlier date replaces it.
  if (!*earliest || d < **earliest) *earliest = d;
}

// One visit inside the week. Its texts are worked out while its activity record is open, because
// the rows are written only after that set has moved on to other activities.
struct Visit {
  DATE date;
  std::string kind;
  std::string weekday;
  std::string timeText;
  std::string timeKey;
};

// What one opportunity's rows are made of. Each opportunity starts from
// nothing, so that no row takes another opportunity's visits or dates.
struct OpportunityRows {
  std::string type;
  std::string competition;
  std::string salesRep;
  CY revenue{};
  DATE closeDate = 0;
  std::string company;
  std::string contactName;
  std::string address;
  std::string phone;
  // Only visits inside the week, in the order the follow-up query gives them; each becomes one
  // row.
  std::vector<Visit> visits;
  // The three dates stay empty when there is no such activity. The first sending and the first
  // visit are taken over all activities, whatever the week.
  std::optional<DATE> firstSending;
  std::optional<DATE> firstVisit;
  std::optional<DATE> firstVisitAfterWeek;
};

// The earliest of the visits later than `date` and the first visit after
// the week.
std::optional<DATE> NextVisit(const OpportunityRows& rows, DATE date) {
  // Starting from the visit after the week covers the last visit inside it. With visits on the 5th
  // and 7th and the next on the 12th, the row of the 5th gets the 7th and the row of the 7th gets
  // the 12th. Visits at the same moment do not follow one another, and with no later visit the
  // result is empty.
  std::optional<DATE> next = rows.firstVisitAfterWeek;
  for (const Visit& v : rows.visits)
    if (v.date > date) KeepEarliest(&next, v.date);
  return next;
}

}  // namespace

// Works in two passes: the first collects the GUIDs of the wanted opportunities, the second
// gathers each one's contact and activities and then writes its rows. The record sets are members
// used for several queries in turn, so each is closed before its next query.
BOOL CWeeklyAppointments::PopulateReportDatabase() {
  if (!CreateHostRecordsets({&opportunitySet_, &followUpSet_, &kindSet_, &activitySet_, &addressSet_, &phoneSet_}))
    return FALSE;
  std::vector<std::string> reps;
  // This also sets weekStart_ and weekEnd_, which the population reads. A cancelled dialog ends
  // here, before the population starts.
  if (!GetReportCriteria(&reps)) return FALSE;

  // The function captures reps by reference, so it must run before this method returns.
  return RunPopulation([&]() -> BOOL {
    // The opportunities of the chosen reps that have activities, each once,
    // in the order they first appear.
    std::vector<std::string> opportunities;
    // The GUIDs are collected into a list first because the second pass needs this same record set
    // for the activities of each opportunity.
    OpenQuery(followUpSet_.Get(), reports::OpportunityFollowUpSql());
    while (!AtEnd(followUpSet_.Get())) {
      const std::string guid = GetFieldText(followUpSet_.Get(), "FollowUpGUID");
      if (!ContainsString(guid, opportunities)) {
        OpenQueryWithGuid(opportunitySet_.Get(), "SELECT * FROM Plx_Data WHERE GUID = ", guid);
        // The end test must come first, since a follow-up may name an opportunity that is not
        // found. The rep is matched by UserGUID, so the dialog's list has to hold user GUIDs, not
        // names.
        if (!AtEnd(opportunitySet_.Get()) && ContainsString(GetFieldText(opportunitySet_.Get(), "UserGUID"), reps))
          opportunities.push_back(guid);
        opportunitySet_->Close();
      }
      // A failed move might never reach the end, so the loop stops and keeps what it has so far.
      if (FAILED(followUpSet_->MoveNext())) break;
    }
    followUpSet_->Close();

    for (const std::string& guid : opportunities) {
      OpportunityRows rows;
      IHostRecordset* opportunity = opportunitySet_.Get();
      // This set stays open until the opportunity's rows are written, and is closed at the foot of
      // the loop.
      OpenQueryWithGuid(opportunity, "SELECT * FROM Plx_Data WHERE GUID = ", guid);
      rows.type = GetFieldText(opportunity, "OppType");
      rows.competition = GetFieldText(opportunity, "Competition");
      rows.salesRep = GetFieldText(opportunity, "SalesRep");
      // A NULL revenue or forecast close date throws here, before any row of this opportunity is
      // written.
      rows.revenue = GetFieldCurrency(opportunity, "Revenue");
      rows.closeDate = GetFieldDate(opportunity, "ForecastCloseDate");
      const std::string contact = GetFieldText(opportunity, "ContactGUID");

      // The contact set doubles as the activity set.
      OpenQueryWithGuid(activitySet_.Get(), "SELECT ConGUID, FirstName, LastName, Company FROM Contacts WHERE ConGUID = ",
                        contact);
      // Without a contact record the company and the contact name stay empty, and the rows are
      // still written.
      if (!AtEnd(activitySet_.Get())) {
        rows.company = GetFieldText(activitySet_.Get(), "Company");
        rows.contactName =
            GetFieldText(activitySet_.Get(), "FirstName") + " " + GetFieldText(activitySet_.Get(), "LastName");
      }
      activitySet_->Close();
      // The description goes into the SQL with no quotes added, so the resource string must be a
      // complete SQL literal. The phone query below works the same way.
      OpenQueryWithGuid(addressSet_.Get(), "SELECT AddrDesc, Address1 FROM Addresses WHERE AddrDesc = " +
                                               ResourceString(report_res::kOfficeAddressLiteral) + " AND ConGUID = ",
                        contact);
      rows.address = GetFieldText(addressSet_.Get(), "Address1");
      addressSet_->Close();
      OpenQueryWithGuid(phoneSet_.Get(), "SELECT PhoneDesc, PhoneNumber FROM ConPhone WHERE PhoneDesc = " +
                                             ResourceString(report_res::kOfficePhoneLiteral) + " AND ConGUID = ",
                        contact);
      rows.phone = GetFieldText(phoneSet_.Get(), "PhoneNumber");
      phoneSet_->Close();

      // From here the follow-up set lists the activities of this one opportunity; each is then
      // fetched by its DocGUID.
      OpenQueryWithGuid(followUpSet_.Get(), "SELECT Doc.DocGUID, Doc.FollowUpGUID FROM Doc WHERE FollowUpGUID = ", guid);
      while (!AtEnd(followUpSet_.Get())) {
        OpenQueryWithGuid(activitySet_.Get(), "SELECT DocGUID, ActionTemplateGUID, SDate FROM Doc WHERE DocGUID = ",
                          GetFieldText(followUpSet_.Get(), "DocGUID"));
        if (!AtEnd(activitySet_.Get())) {
          OpenQueryWithGuid(kindSet_.Get(),
                            "SELECT ActionTemplateGUID, TemplateDesc FROM ActionTemplate WHERE ActionTemplateGUID = ",
                            GetFieldText(activitySet_.Get(), "ActionTemplateGUID"));
          // An activity whose kind is not found has none.
          const std::string kind = AtEnd(kindSet_.Get()) ? std::string() : GetFieldText(kindSet_.Get(), "TemplateDesc");
          kindSet_->Close();
          DATE d = 0;
          // The date is read before the kind is looked at, so a NULL SDate throws even for an
          // activity that is neither a visit nor a sending.
          const bool inWeek = IsInReportWeek(activitySet_.Get(), "SDate", &d);
          if (reports::IsVisitKind(kind)) {
            // For a week from Sunday the 3rd to Sunday the 10th, both at 00:00, a visit on the 5th
            // gives a row, and so does one at 00:00 on the 10th. One on the 12th can only be a
            // next visit, and one on the 1st counts only towards the first visit.
            if (inWeek)
              rows.visits.push_back({d, kind, GetWeekdayName(activitySet_.Get(), "SDate"), reports::VisitTimeText(d),
                                     reports::VisitTimeKey(d)});
            else if (d > weekEnd_)
              KeepEarliest(&rows.firstVisitAfterWeek, d);
            KeepEarliest(&rows.firstVisit, d);
          } else if (reports::IsSendingKind(kind)) {
            KeepEarliest(&rows.firstSending, d);
          }
        }
        activitySet_->Close();
        if (FAILED(followUpSet_->MoveNext())) break;
      }
      followUpSet_->Close();

      // Rows wait until all activities are read, because any of them may still change the first or
      // the next dates.
      CdbRecordset& out = OpenReportRecordset();
      for (const Visit& visit : rows.visits) {
        out.AddNew();
        reports::SetTextField(out, "Day", visit.weekday);
        reports::SetTextField(out, "Type", visit.kind);
        reports::SetTextField(out, "Date", visit.timeKey);
        reports::SetTextField(out, "Time", visit.timeText);
        reports::SetTextField(out, "Company", rows.company);
        reports::SetTextField(out, "Address", rows.address);
        reports::SetTextField(out, "Phone", rows.phone);
        reports::SetTextField(out, "Contact", rows.contactName);
        reports::SetTextField(out, "CurrentService", rows.competition);
        reports::SetTextField(out, "ProposedService", rows.type);
        reports::SetTextField(out, "SalesRep", rows.salesRep);
        reports::SetDateField(out, "RealDate", visit.date);
        // The optional has a value here: whatever adds a visit to the list also updates
        // firstVisit.
        reports::SetDateField(out, "1stCall", *rows.firstVisit);
        // With no sending, or no later visit, the column is not set for the new row.
        if (rows.firstSending) reports::SetDateField(out, "Proposal", *rows.firstSending);
        if (const std::optional<DATE> next = NextVisit(rows, visit.date)) reports::SetDateField(out, "NextCall", *next);
        reports::SetDateField(out, "CloseDate", rows.closeDate);
        // The Sunday that starts the week, the same on every row.
        reports::SetDateField(out, "WeekOf", weekStart_);
        const Variant revenue(rows.revenue);
        out.SetField("EstimatedRevenue", &revenue);
        out.Update();
      }
      CloseReportRecordset();
      opportunitySet_->Close();
    }
    return TRUE;
  });
}
