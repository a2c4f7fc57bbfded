// The general opportunity report's population.
#include "reports/gen_report.h"

// Not filled yet: the report counts as not built, with no message.
BOOL CGenReport::PopulateReportDatabase() { return FALSE; }
