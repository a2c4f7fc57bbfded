// The general opportunity report's criteria: the month dialog.
#include "reports/gen_report.h"
#include "reports/month_criteria.h"

BOOL CGenReport::GetReportCriteria(std::vector<std::string>* salesReps) {
  return RunMonthCriteria(CurrentUser(), MayChooseOtherReps(), &month_, &year_, salesReps);
}
