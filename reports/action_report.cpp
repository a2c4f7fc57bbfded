// The activity report's identity and table.
#include "reports/action_report.h"

#include "reports/report_identities.h"

CActionReport::CActionReport() : CReportObject(report_id::kActionReport.dispatchIid) {}

CActionReport::~CActionReport() = default;

const std::vector<ReportField>& CActionReport::TableFields() const {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid. ActionItem is the one column that refuses empty text; the numeric columns leave that
  // setting unset and take the default size.
  static const std::vector<ReportField> fields{
      {"ActionItem", dbText, 50, ZeroLength::kNotAllowed},
      {"WeekNo", dbInteger, DAO_DEFAULT, ZeroLength::kUnset},
      {"ActionNo", dbInteger, DAO_DEFAULT, ZeroLength::kUnset},
      {"Revenue", dbSingle, DAO_DEFAULT, ZeroLength::kUnset},
      {"Month", dbSingle, DAO_DEFAULT, ZeroLength::kUnset},
      {"Year", dbSingle, DAO_DEFAULT, ZeroLength::kUnset},
      {"SalesRep", dbText, 50, ZeroLength::kAllowed},
  };
  return fields;
}
