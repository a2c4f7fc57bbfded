// The general opportunity report's population: every opportunity of the
// chosen reps expected to close after the start of the chosen month, with
// its contact's position, office phone and address and hot-prospect mark.
#include "common/sql_literal.h"
#include "reports/gen_report.h"
#include "reports/report_calendar.h"
#include "reports/report_resource_ids.h"
#include "reports/report_row.h"
#include "reports/report_values.h"

using reports::AtEnd;
using reports::ReadColumn;

namespace {

// Copies a column of the host's current row into the same-named field, the
// value as it comes (a failed read writes nothing, which is NULL).
void Copy(CdbRecordset& out, IHostRecordset* records, const char* column, const char* field = nullptr) {
  const Variant value = ReadColumn(records, column);
  out.SetField(field ? field : column, &value);
}

}  // namespace

BOOL CGenReport::PopulateReportDatabase() {
  if (!CreateHostRecordsets(
          {&recordsSet_, &phoneSet_, &interestCodeSet_, &addressSet_, &codeLinkSet_, &positionSet_}))
    return FALSE;

  // The interest code that marks a hot prospect, as it goes into SQL;
  // without it no contact is one and no code link is looked up.
  OpenQuery(interestCodeSet_.Get(),
            "SELECT IntCodeGUID, IntCode FROM IntCodes WHERE IntCode = " + ResourceString(report_res::kHotProspectLiteral));
  std::string hotProspectCode;
  if (!SqlGuidLiteral(GetFieldText(interestCodeSet_.Get(), "IntCodeGUID"), &hotProspectCode)) hotProspectCode.clear();
  interestCodeSet_->Close();

  std::vector<std::string> reps;
  if (!GetReportCriteria(&reps)) return FALSE;

  return RunPopulation([&]() -> BOOL {
    CdbRecordset& out = OpenReportRecordset();
    const std::string closeAfter = reports::CloseAfterMonthStart(month_, year_);
    for (const std::string& rep : reps) {
      OpenQueryWithGuid(recordsSet_.Get(), "SELECT * FROM PLX_Data WHERE UserGUID = ", rep, closeAfter);
      while (!AtEnd(recordsSet_.Get())) {
        out.AddNew();
        IHostRecordset* opportunity = recordsSet_.Get();
        Copy(out, opportunity, "ForecastCloseDate");
        reports::SetShortField(out, "Month", month_);
        reports::SetShortField(out, "Year", year_);
        for (const char* column :
             {"Branch", "Company", "Status", "OppType", "Revenue", "IncludeInRollupBOOL", "SalesRep", "Rating", "Contact"})
          Copy(out, opportunity, column);
        const std::string contact = GetFieldText(opportunity, "ContactGUID");

        // Contact rows that are missing read as nothing and leave their fields NULL.
        OpenQueryWithGuid(phoneSet_.Get(), "SELECT ConGUID, PhoneDesc, PhoneNumber FROM ConPhone WHERE ConGUID = ",
                          contact, " AND PhoneDesc = " + ResourceString(report_res::kOfficePhoneLiteral));
        Copy(out, phoneSet_.Get(), "PhoneNumber");
        phoneSet_->Close();

        if (!hotProspectCode.empty()) {
          OpenQueryWithGuid(codeLinkSet_.Get(), "SELECT * FROM ConCodes WHERE ConGUID = ", contact,
                            " AND IntCodeGUID = " + hotProspectCode);
          if (!AtEnd(codeLinkSet_.Get())) {
            const Variant mark("重要潜在客户");
            out.SetField("HotProspects", &mark);
          }
          codeLinkSet_->Close();
        }

        OpenQueryWithGuid(addressSet_.Get(), "SELECT ConGUID, Address1, City, State, Zip  FROM Addresses WHERE ConGUID = ",
                          contact, " AND AddrDesc = " + ResourceString(report_res::kOfficeAddressLiteral));
        Copy(out, addressSet_.Get(), "Address1", "Address");
        for (const char* column : {"City", "State", "Zip"}) Copy(out, addressSet_.Get(), column);
        addressSet_->Close();

        OpenQueryWithGuid(positionSet_.Get(), "SELECT ConGUID, Position FROM Contacts WHERE ConGUID = ", contact);
        Copy(out, positionSet_.Get(), "Position");
        positionSet_->Close();

        const bool moved = SUCCEEDED(opportunity->MoveNext());
        out.Update();
        if (!moved) break;
      }
      recordsSet_->Close();
    }
    CloseReportRecordset();
    return TRUE;
  });
}
