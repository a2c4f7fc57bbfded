// The general opportunity report's identity and table.
#include "reports/gen_report.h"

#include "reports/report_identities.h"

CGenReport::CGenReport() : CReportObject(report_id::kGenReport.dispatchIid) {}

CGenReport::~CGenReport() = default;

// Every text takes zero-length text; the other fields have it switched off.
const std::vector<ReportField>& CGenReport::TableFields() const {
  constexpr ZeroLength yes = ZeroLength::kAllowed;
  constexpr ZeroLength no = ZeroLength::kNotAllowed;
  // Built on the first call and shared by later ones. CreateReportTable creates the fields in this
  // order and then pairs them by index with their zero-length settings. The names are also the
  // ones the population writes by, such as Address, which is filled from the Address1 column;
  // renaming one here means changing it there.
  static const std::vector<ReportField> fields{
      {"Company", dbText, 255, yes},
      {"Branch", dbText, 255, yes},
      {"OppType", dbText, 50, yes},
      {"ForecastCloseDate", dbDate, DAO_DEFAULT, no},
      {"Revenue", dbSingle, DAO_DEFAULT, no},
      {"Rating", dbText, 50, yes},
      {"Address", dbText, 255, yes},
      {"City", dbText, 255, yes},
      {"State", dbText, 255, yes},
      {"Zip", dbText, 50, yes},
      {"Contact", dbText, 255, yes},
      {"Position", dbText, 255, yes},
      {"PhoneNumber", dbText, 50, yes},
      {"SalesRep", dbText, 255, yes},
      {"HotProspects", dbText, 50, yes},
      {"IncludeInRollupBOOL", dbBoolean, DAO_DEFAULT, no},
      {"Status", dbText, 50, yes},
      {"Month", dbSingle, DAO_DEFAULT, no},
      {"Year", dbSingle, DAO_DEFAULT, no},
  };
  return fields;
}
