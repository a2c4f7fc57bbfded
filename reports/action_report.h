// The activity report (`CActionReport`): per chosen sales rep, week by week
// in the chosen month, the activities attached to the rep's opportunities
// in four categories with the revenue concerned, and the opportunities won
// in the month; written to Activity.mdb, table Activity.
#pragma once
#include "reports/report_object.h"

class CActionReport : public CReportObject {
 public:
  CActionReport();
  ~CActionReport() override;

  BOOL PopulateReportDatabase() override;
  BOOL GetReportCriteria(std::vector<std::string>* salesReps) override;

  // Whether the column's date falls in the chosen month and year.
  BOOL IsInReportMonth(IHostRecordset* records, const char* column);
  // The week of the month of the column's date, 0 (days 1 to 7) to 4.
  int GetWeekOfMonth(IHostRecordset* records, const char* column);
  // The opportunity's Revenue; 0 when it cannot be read.
  CY GetOpportunityRevenue(const std::string& opportunityGuid);
  // The description of the contact's type; empty when it is not found.
  std::string GetContactTypeDesc(const std::string& contactGuid);
  // Adds the rep's opportunities won in the chosen month to the count and
  // their revenue to the sum.
  void CountWonOpportunities(const std::string& repGuid, int* count, CY* revenue);

  int Month() const { return month_; }
  int Year() const { return year_; }

 protected:
  const char* FileName() const override { return "Activity.mdb"; }
  const char* TableName() const override { return "Activity"; }
  const std::vector<ReportField>& TableFields() const override;
  ReportCaption CreateTableCaption() const override { return ReportCaption::kCompany; }
  ReportCaption PopulateCaption() const override { return ReportCaption::kCompany; }

 private:
  // One rep's counts while the rep's rows are made.
  struct RepTally;
  // Counts the activities of one of the rep's opportunities; FALSE when a
  // query failed.
  BOOL CountActivities(const std::string& opportunityGuid, RepTally* tally);
  // Writes the rep's 21 rows.
  void WriteRepRows(CdbRecordset& out, const std::string& repGuid, const std::string& repName,
                    const RepTally& tally);

  // The population's record sets, kept until the object goes.
  ComPtr<IHostRecordset> ownerSet_;
  ComPtr<IHostRecordset> followUpSet_;
  ComPtr<IHostRecordset> activityListSet_;
  ComPtr<IHostRecordset> activitySet_;
  ComPtr<IHostRecordset> kindSet_;
  // The chosen month (1 to 12) and year; -1 until a dialog was confirmed.
  int month_ = -1;
  int year_ = -1;
};
