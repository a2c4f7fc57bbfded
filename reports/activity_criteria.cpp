// The activity report's criteria: the month dialog.
#include "reports/action_report.h"

// No dialog yet: taken as cancelled.
BOOL CActionReport::GetReportCriteria(std::vector<std::string>*) { return FALSE; }
