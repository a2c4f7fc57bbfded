// The weekly appointments' criteria: the week dialog.
#include "reports/weekly_appointments.h"

// No dialog yet: taken as cancelled.
BOOL CWeeklyAppointments::GetReportCriteria(std::vector<std::string>*) { return FALSE; }
