// The weekly appointments' readers of one column: in the week, its weekday,
// as currency or as a date; and the test of a text in a list.
#include <algorithm>

#include "reports/report_calendar.h"
#include "reports/report_values.h"
#include "reports/weekly_appointments.h"

using reports::ReadColumn;

BOOL CWeeklyAppointments::IsInReportWeek(IHostRecordset* records, const char* column, DATE* date) {
  *date = GetFieldDate(records, column);
  return weekStart_ <= *date && *date <= weekEnd_;
}

std::string CWeeklyAppointments::GetWeekdayName(IHostRecordset* records, const char* column) {
  return reports::EnglishWeekdayName(GetFieldDate(records, column));
}

CY CWeeklyAppointments::GetFieldCurrency(IHostRecordset* records, const char* column) {
  return reports::ValueAsCurrency(ReadColumn(records, column));
}

DATE CWeeklyAppointments::GetFieldDate(IHostRecordset* records, const char* column) {
  return reports::ValueAsDate(ReadColumn(records, column));
}

BOOL CWeeklyAppointments::ContainsString(const std::string& text, const std::vector<std::string>& list) {
  return std::find(list.begin(), list.end(), text) != list.end();
}
