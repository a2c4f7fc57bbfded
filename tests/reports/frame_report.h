// A report of the tests' own over the shared frame: a two-field table in
// Frame.mdb and a population the test supplies, with the frame's helpers
// opened up.
#pragma once
#include <functional>

#include "reports/report_object.h"

namespace reports_test {

inline constexpr IID kFrameDispatchIid = MakeGuid("5A1DF0F0-0000-4000-8000-0000C05D00F0");

class FrameReport : public CReportObject {
 public:
  FrameReport() : CReportObject(kFrameDispatchIid) {}

  // What the population does; unset answers TRUE without a row.
  std::function<BOOL(FrameReport&)> populate;
  std::vector<ReportField> fields{{"Name", dbText, 50, ZeroLength::kAllowed},
                                  {"Count", dbInteger, DAO_DEFAULT, ZeroLength::kUnset}};
  ReportCaption tableCaption = ReportCaption::kCompany;
  ReportCaption populateCaption = ReportCaption::kFixed;

  BOOL PopulateReportDatabase() override {
    return RunPopulation([this] { return populate ? populate(*this) : TRUE; });
  }
  BOOL GetReportCriteria(std::vector<std::string>*) override { return TRUE; }

  using CReportObject::CloseReportRecordset;
  using CReportObject::CreateHostRecordsets;
  using CReportObject::OpenQuery;
  using CReportObject::OpenReportRecordset;

 protected:
  const char* FileName() const override { return "Frame.mdb"; }
  const char* TableName() const override { return "Frame"; }
  const std::vector<ReportField>& TableFields() const override { return fields; }
  ReportCaption CreateTableCaption() const override { return tableCaption; }
  ReportCaption PopulateCaption() const override { return populateCaption; }
};

}  // namespace reports_test
