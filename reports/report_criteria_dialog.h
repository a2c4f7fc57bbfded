// The month criteria dialog (template 129) of the activity report and the
// general opportunity report: a month, a year and the sales representatives.
#pragma once
#include "reports/criteria_dialog.h"

class CReportCriteriaDlg : public CCriteriaDialog {
 public:
  CReportCriteriaDlg();
};
