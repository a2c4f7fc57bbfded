// The activity report's criteria: the month dialog.
#include "reports/action_report.h"
#include "reports/month_criteria.h"

BOOL CActionReport::GetReportCriteria(std::vector<std::string>* salesReps) {
  return RunMonthCriteria(CurrentUser(), MayChooseOtherReps(), &month_, &year_, salesReps);
}
