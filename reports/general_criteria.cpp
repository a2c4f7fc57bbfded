// The general opportunity report's criteria: the month dialog.
#include "reports/gen_report.h"

// No dialog yet: taken as cancelled.
BOOL CGenReport::GetReportCriteria(std::vector<std::string>*) { return FALSE; }
