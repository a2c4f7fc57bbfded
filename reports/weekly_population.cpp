// The weekly appointments' population.
#include "reports/weekly_appointments.h"

// Not filled yet: the report counts as not built, with no message.
BOOL CWeeklyAppointments::PopulateReportDatabase() { return FALSE; }
