// The activity report's population.
#include "reports/action_report.h"

// Not filled yet: the report counts as not built, with no message.
BOOL CActionReport::PopulateReportDatabase() { return FALSE; }
