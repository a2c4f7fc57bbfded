// The activity report's look-ups: the month and week of an activity's date,
// an opportunity's revenue, a contact's type and a rep's won opportunities.
#include "platform/win/locale.h"
#include "reports/action_report.h"
#include "reports/report_calendar.h"
#include "reports/report_resource_ids.h"
#include "reports/report_values.h"

using reports::AtEnd;
using reports::ReadColumn;

namespace {

// The column as a date; false when the read failed or the value is NULL.
bool ReadDate(IHostRecordset* records, const char* column, SYSTEMTIME* parts) {
  const Variant value = ReadColumn(records, column);
  if (value.vt == VT_EMPTY || value.vt == VT_NULL) return false;
  return VariantTimeToSystemTime(reports::ValueAsDate(value), parts);
}

}  // namespace

BOOL CActionReport::IsInReportMonth(IHostRecordset* records, const char* column) {
  SYSTEMTIME st{};
  return ReadDate(records, column, &st) && st.wMonth == month_ && st.wYear == year_;
}

int CActionReport::GetWeekOfMonth(IHostRecordset* records, const char* column) {
  SYSTEMTIME st{};
  return ReadDate(records, column, &st) ? reports::WeekIndexOfDay(st.wDay) : 0;
}

CY CActionReport::GetOpportunityRevenue(const std::string& opportunityGuid) {
  ComPtr<IHostRecordset> records;
  if (!CreateHostRecordsets({&records}) ||
      OpenQueryWithGuid(records.Get(), "SELECT GUID, Revenue FROM Plx_Data WHERE GUID = ", opportunityGuid) != S_OK)
    return CY{};
  // Without a row the read gives nothing, which is 0; a NULL revenue throws.
  return reports::ValueAsCurrency(ReadColumn(records.Get(), "Revenue"));
}

std::string CActionReport::GetContactTypeDesc(const std::string& contactGuid) {
  ComPtr<IHostRecordset> records;
  if (contactGuid.empty() || !CreateHostRecordsets({&records})) return {};
  // A contact not found, or one without a type, reads as no type.
  OpenQueryWithGuid(records.Get(), ResourceString(report_res::kContactTypeSql), contactGuid);
  const std::string typeGuid = GetFieldText(records.Get(), "ConTypeGUID");
  records->Close();
  OpenQueryWithGuid(records.Get(), ResourceString(report_res::kContactTypeDescSql), typeGuid);
  const std::string desc = GetFieldText(records.Get(), "ConTypeDesc");
  records->Close();
  return desc;
}

void CActionReport::CountWonOpportunities(const std::string& repGuid, int* count, CY* revenue) {
  ComPtr<IHostRecordset> records;
  if (!CreateHostRecordsets({&records}) ||
      FAILED(OpenQueryWithGuid(records.Get(),
                               "SELECT GUID, UserGUID, Revenue, Status, ActualCloseDate FROM Plx_Data WHERE UserGUID = ",
                               repGuid)))
    return;
  while (!AtEnd(records.Get())) {
    if (GetFieldText(records.Get(), "Status") == "成功" && IsInReportMonth(records.Get(), "ActualCloseDate")) {
      ++*count;
      revenue->int64 += GetOpportunityRevenue(GetFieldText(records.Get(), "GUID")).int64;
    }
    if (FAILED(records->MoveNext())) break;
  }
  records->Close();
}
