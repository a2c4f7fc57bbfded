// The general opportunity report (`CGenReport`): one row for every
// opportunity of the chosen sales reps expected to close after the start of
// the chosen month, with the contact's position, office phone and address
// and its hot-prospect mark; written to GenReport.mdb, table GenReport.
#pragma once
#include "reports/report_object.h"

class CGenReport : public CReportObject {
 public:
  CGenReport();
  ~CGenReport() override;

  BOOL PopulateReportDatabase() override;
  BOOL GetReportCriteria(std::vector<std::string>* salesReps) override;

  int Month() const { return month_; }
  int Year() const { return year_; }

 protected:
  const char* FileName() const override { return "GenReport.mdb"; }
  const char* TableName() const override { return "GenReport"; }
  const std::vector<ReportField>& TableFields() const override;
  ReportCaption CreateTableCaption() const override { return ReportCaption::kCompany; }
  ReportCaption PopulateCaption() const override { return ReportCaption::kFixed; }

 private:
  // The chosen month (1 to 12) and year; -1 until a dialog was confirmed.
  int month_ = -1;
  int year_ = -1;
  // The population's record sets, kept until the object goes.
  ComPtr<IHostRecordset> recordsSet_;
  ComPtr<IHostRecordset> phoneSet_;
  ComPtr<IHostRecordset> interestCodeSet_;
  ComPtr<IHostRecordset> addressSet_;
  ComPtr<IHostRecordset> codeLinkSet_;
  ComPtr<IHostRecordset> positionSet_;
};
