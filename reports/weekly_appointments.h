// The weekly appointments (`CWeeklyAppointments`): one row for every visit
// in the chosen week attached to an opportunity of the chosen sales reps,
// with the contact, the opportunity and the dates of its first visit, first
// sending and next visit; written to WeeklyAp.mdb, table Table1.
#pragma once
#include "reports/report_object.h"

class CWeeklyAppointments : public CReportObject {
 public:
  CWeeklyAppointments();
  ~CWeeklyAppointments() override;

  BOOL PopulateReportDatabase() override;
  BOOL GetReportCriteria(std::vector<std::string>* salesReps) override;

  // Reads the column as a date into `date` (NULL throws) and answers
  // whether it lies in the week, both ends included.
  BOOL IsInReportWeek(IHostRecordset* records, const char* column, DATE* date);
  // The English weekday name of the column's date, Sunday first.
  std::string GetWeekdayName(IHostRecordset* records, const char* column);
  // The column as currency or as a date; NULL throws.
  CY GetFieldCurrency(IHostRecordset* records, const char* column);
  DATE GetFieldDate(IHostRecordset* records, const char* column);
  // Whether an element of the list equals the text exactly.
  static BOOL ContainsString(const std::string& text, const std::vector<std::string>& list);

  DATE WeekStart() const { return weekStart_; }
  DATE WeekEnd() const { return weekEnd_; }

 protected:
  const char* FileName() const override { return "WeeklyAp.mdb"; }
  const char* TableName() const override { return "Table1"; }
  const std::vector<ReportField>& TableFields() const override;
  ReportCaption CreateTableCaption() const override { return ReportCaption::kFixed; }
  ReportCaption PopulateCaption() const override { return ReportCaption::kFixed; }

 private:
  // The population's record sets, kept until the object goes.
  ComPtr<IHostRecordset> followUpSet_;
  ComPtr<IHostRecordset> opportunitySet_;
  ComPtr<IHostRecordset> kindSet_;
  ComPtr<IHostRecordset> activitySet_;
  ComPtr<IHostRecordset> addressSet_;
  ComPtr<IHostRecordset> phoneSet_;
  // The reported week: its Sunday at 00:00 and seven days later.
  DATE weekStart_ = 0;
  DATE weekEnd_ = 0;
};
