// Each report's file as an independent reader lists it after a build that
// ended before filling: its one table with the fields in order, their types
// and sizes and whether they take zero-length text.
#include <gtest/gtest.h>

#include "hostapp/app/mdb_listing.h"
#include "platform/com/creation.h"
#include "tests/platform/dao/mdb_tools.h"
#include "tests/reports/recording_recordset.h"
#include "tests/reports/report_fixture.h"

MODULE_EXPORT HRESULT DllGetClassObject(REFCLSID clsid, REFIID riid, void** ppv);

namespace reports_test {
namespace {

struct TableCase {
  const char* name;
  CLSID clsid;
  const char* file;
  std::vector<std::string> listing;
};

const TableCase kTables[] = {
    {"Activity",
     MakeGuid("CC044765-84F9-11D0-B48C-0000C05E020D"),
     "Activity.mdb",
     {"table: Activity", "column: ActionItem Text (50) zero-length no",
      "column: WeekNo Integer zero-length no", "column: ActionNo Integer zero-length no",
      "column: Revenue Single zero-length no", "column: Month Single zero-length no",
      "column: Year Single zero-length no", "column: SalesRep Text (50) zero-length yes"}},
    {"GenReport",
     MakeGuid("CC044769-84F9-11D0-B48C-0000C05E020D"),
     "GenReport.mdb",
     {"table: GenReport",
      "column: Company Text (255) zero-length yes",
      "column: Branch Text (255) zero-length yes",
      "column: OppType Text (50) zero-length yes",
      "column: ForecastCloseDate DateTime zero-length no",
      "column: Revenue Single zero-length no",
      "column: Rating Text (50) zero-length yes",
      "column: Address Text (255) zero-length yes",
      "column: City Text (255) zero-length yes",
      "column: State Text (255) zero-length yes",
      "column: Zip Text (50) zero-length yes",
      "column: Contact Text (255) zero-length yes",
      "column: Position Text (255) zero-length yes",
      "column: PhoneNumber Text (50) zero-length yes",
      "column: SalesRep Text (255) zero-length yes",
      "column: HotProspects Text (50) zero-length yes",
      "column: IncludeInRollupBOOL Boolean NOT NULL zero-length no",
      "column: Status Text (50) zero-length yes",
      "column: Month Single zero-length no",
      "column: Year Single zero-length no"}},
    {"WeeklyAp",
     MakeGuid("CC044777-84F9-11D0-B48C-0000C05E020D"),
     "WeeklyAp.mdb",
     {"table: Table1",
      "column: RealDate DateTime zero-length no",
      "column: Day Text (20) zero-length no",
      "column: Type Text (50) zero-length no",
      "column: Date Text (20) zero-length no",
      "column: Time Text (20) zero-length no",
      "column: Company Text (50) zero-length yes",
      "column: Address Text (50) zero-length yes",
      "column: Phone Text (50) zero-length yes",
      "column: Contact Text (50) zero-length yes",
      "column: CurrentService Memo/Hyperlink (255) zero-length yes",
      "column: Proposal DateTime zero-length no",
      "column: 1stCall DateTime zero-length no",
      "column: NextCall DateTime zero-length no",
      "column: CloseDate DateTime zero-length no",
      "column: ProposedService Text (50) zero-length yes",
      "column: EstimatedRevenue Single zero-length no",
      "column: SalesRep Text (50) zero-length yes",
      "column: WeekOf DateTime zero-length no"}},
};

class ReportTableTest : public ReportTest, public ::testing::WithParamInterface<TableCase> {
 protected:
  // Makes the case's report through the module's factory, hands it the
  // database and the current user, and builds it into the test's folder;
  // the path it answered, and ok 0, with the report released.
  std::string BuildFailing() {
    const TableCase& c = GetParam();
    ComPtr<IClassFactory> factory;
    EXPECT_EQ(DllGetClassObject(c.clsid, IClassFactory::iid, factory.PutVoid()), S_OK);
    ComPtr<IReportBuilder> report;
    if (factory) {
      EXPECT_EQ(factory->CreateInstance(nullptr, IReportBuilder::iid, report.PutVoid()), S_OK);
    }
    if (!report) return {};
    report->SetDatabaseName(Bstr(db_->Path()).Get());
    report->SetCurrentUser(Bstr(kZhangWei).Get());
    std::string path;
    SHORT ok = -1;
    EXPECT_EQ(Build(report.Get(), Folder(), &path, &ok), S_OK);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(path, (dir_ / c.file).string());
    EXPECT_TRUE(script_.messageBoxes().empty());
    return path;
  }
};

TEST_P(ReportTableTest, TheFileHoldsTheReportsOneTable) {
  // Whatever the criteria dialog is asked, the test cancels it.
  const std::string path = BuildFailing();
  // A Jet 3.0 file, whatever the host reads it with.
  EXPECT_EQ(dao_test::RunTool("mdb-ver '" + path + "'"), "JET3\n");
  std::vector<std::string> expected = GetParam().listing;
  expected.push_back("rows: 0");
  EXPECT_EQ(hostapp::ListMdbFile(path), expected);
}

// Without the host's record sets a report reads nothing: it asks nothing,
// tells nothing, answers 0 and leaves its file with the empty table.
TEST_P(ReportTableTest, WithoutTheHostsRecordSetsTheReportStopsBeforeItsDialog) {
  std::vector<std::string> calls;
  ScopedRecordingRecordsets refusing(&ctx_, &calls, true);
  const std::string path = BuildFailing();
  EXPECT_TRUE(script_.dialogs().empty());
  EXPECT_EQ(hostapp::ListMdbFile(path).back(), "rows: 0");
}

INSTANTIATE_TEST_SUITE_P(Reports, ReportTableTest, ::testing::ValuesIn(kTables),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace reports_test
