// The weekly appointments' identity and table.
#include "reports/weekly_appointments.h"

#include "reports/report_identities.h"

// Hands the report's dispatch IID to the base class and describes the columns of its table, which
// the population later fills by name.
CWeeklyAppointments::CWeeklyAppointments()
    : CReportObject(report_id::kWeeklyAppointments.dispatchIid) {}

CWeeklyAppointments::~CWeeklyAppointments() = default;

// The list is built once, on the first call, and the reference stays good afterwards. The names
// must match those the population sets, letter for letter.
const std::vector<ReportField>& CWeeklyAppointments::TableFields() const {
  constexpr ZeroLength yes = ZeroLength::kAllowed;
  constexpr ZeroLength no = ZeroLength::kNotAllowed;
  constexpr ZeroLength unset = ZeroLength::kUnset;
  // Text that comes from the contact or the opportunity may be empty; Day, Type, Date and Time may
  // not. Dates and the number leave the setting unset.
  static const std::vector<ReportField> fields{
      {"RealDate", dbDate, DAO_DEFAULT, unset},
      {"Day", dbText, 20, no},
      {"Type", dbText, 50, no},
      {"Date", dbText, 20, no},
      {"Time", dbText, 20, no},
      {"Company", dbText, 50, yes},
      {"Address", dbText, 50, yes},
      {"Phone", dbText, 50, yes},
      {"Contact", dbText, 50, yes},
      {"CurrentService", dbMemo, 50, yes},
      {"Proposal", dbDate, DAO_DEFAULT, unset},
      {"1stCall", dbDate, DAO_DEFAULT, unset},
      {"NextCall", dbDate, DAO_DEFAULT, unset},
      {"CloseDate", dbDate, DAO_DEFAULT, unset},
      {"ProposedService", dbText, 50, yes},
      {"EstimatedRevenue", dbSingle, DAO_DEFAULT, unset},
      {"SalesRep", dbText, 50, yes},
      {"WeekOf", dbDate, DAO_DEFAULT, unset},
  };
  return fields;
}
