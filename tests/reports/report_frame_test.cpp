// The shared frame of the report objects: where the file goes, the
// database name the host hands in and the record sets set up from it, the
// field reader, and what a build answers.
#include <gtest/gtest.h>

#include <fstream>

#include "common/database_probe.h"
#include "hostapp/app/mdb_listing.h"
#include "hostapp/app/report_commands.h"
#include "platform/com/factory.h"
#include "platform/win/modal.h"
#include "tests/reports/frame_report.h"
#include "tests/reports/recording_recordset.h"
#include "tests/reports/report_fixture.h"

namespace reports_test {
namespace {

// One folder text as the host would hand it in, and the complete file path expected once
// "Activity.mdb" is joined to it.
struct PathCase {
  const char* name;
  const char* folder;
  const char* path;
};

// The last part of the folder text is dropped; "/" separates as "\" does.
const PathCase kPathCases[] = {
    {"BackslashAtTheEnd", "C:\\Reports\\", "C:\\Reports\\Activity.mdb"},
    {"NoFinalBackslashGivesTheParent", "C:\\Reports", "C:\\Activity.mdb"},
    {"SlashAtTheEnd", "/data/out/", "/data/out/Activity.mdb"},
    {"NoFinalSlashGivesTheParent", "/data/out", "/data/Activity.mdb"},
    {"MixedTakesTheLastSeparator", "C:\\data/out\\x", "C:\\data/out\\Activity.mdb"},
    {"SlashAfterBackslash", "C:\\data\\out/", "C:\\data\\out/Activity.mdb"},
    {"RootOnly", "/", "/Activity.mdb"},
    {"NoSeparatorBeginsWithBackslash", "Reports", "\\Activity.mdb"},
};

// Needs no database or host, because the path is worked out from the two texts alone.
class ReportFilePathTest : public ::testing::TestWithParam<PathCase> {};

// The text is kept up to and including its last separator. For "C:\data/out\x" that is the
// backslash after "out", so "x" goes and the file lands in "C:\data/out\". A folder therefore has
// to end in a separator for the file to be put inside it.
TEST_P(ReportFilePathTest, DropsTheFolderTextsLastPart) {
  EXPECT_EQ(ReportFilePath(GetParam().folder, "Activity.mdb"), GetParam().path);
}

// The case's own name becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Folders, ReportFilePathTest, ::testing::ValuesIn(kPathCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A relative name is appended to the data folder and an absolute one replaces it. No separator is
// added to a name: "out/week" stays open-ended, and ReportFilePath would then put the file in
// "out". An empty name gives the data folder with its final slash.
TEST(ReportOutputFolderTest, TheHostHandsInTheDataFolderOrOneInsideIt) {
  const struct {
    const char* named;
    const char* folder;
  } cases[] = {
      {"", "/d/data/"},
      {"missing/", "/d/data/missing/"},
      {"out/week", "/d/data/out/week"},
      {"/elsewhere/", "/elsewhere/"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(hostapp::ReportOutputFolder("/d/data", c.named), c.folder) << c.named;
}

// `setOdbc` is the call text expected in the recording: -1 for an ODBC source and 0 for a Jet
// file.
struct NameCase {
  const char* name;
  const char* databaseName;
  const char* databaseType;
  const char* setOdbc;
};

// ".mdb" counts in any letter case, as the database probe reads it.
const NameCase kNameCases[] = {
    {"JetPath", "C:\\DATA\\contacts.mdb", "Access70", "SetODBC 0"},
    {"JetPathInCapitals", "C:\\DATA\\CONTACTS.MDB", "Access70", "SetODBC 0"},
    {"MixedCase", "contacts.Mdb", "Access70", "SetODBC 0"},
    {"MdbInsideTheName", "C:\\a.mdb.bak", "Access70", "SetODBC 0"},
    {"OdbcSource", "CRMSource", "ODBC", "SetODBC -1"},
    {"MdbWithoutPoint", "C:\\mdbfiles\\crm", "ODBC", "SetODBC -1"},
    {"Empty", "", "ODBC", "SetODBC -1"},
};

// Takes the parameter through WithParamInterface because ReportTest already derives from
// ::testing::Test, and TestWithParam would bring in that base a second time.
class DatabaseNameTest : public ReportTest, public ::testing::WithParamInterface<NameCase> {};

// The type follows from finding ".mdb" anywhere in the name, so "C:\a.mdb.bak" still counts as
// Access70, while "C:\mdbfiles\crm" has no point before "mdb" and becomes ODBC.
TEST_P(DatabaseNameTest, SetsTheModuleStringsAndTheRecordSetsSetUp) {
  const NameCase& c = GetParam();
  // The object starts with one reference, which the Release at the end gives up. The class pointer
  // is kept beside the interface to reach members the interface does not offer.
  auto* report = new ComInstance<FrameReport>();
  IReportBuilder* builder = report;
  ASSERT_EQ(builder->SetDatabaseName(Bstr(c.databaseName).Get()), S_OK);
  EXPECT_EQ(GetDatabaseName(), c.databaseName);
  EXPECT_EQ(GetDatabaseType(), c.databaseType);
  EXPECT_EQ(report->DatabaseNameText(), c.databaseName);

  std::vector<std::string> calls;
  // Must be in place before the record sets are created, since it is their creation that it
  // redirects to the recording ones.
  ScopedRecordingRecordsets recording(&ctx_, &calls);
  ComPtr<IHostRecordset> first, second;
  // The call is static and gets no report object, so the name it sets up with is the module-wide
  // one stored by SetDatabaseName above.
  ASSERT_TRUE(FrameReport::CreateHostRecordsets({&first, &second}));
  ASSERT_TRUE(first && second);
  const std::vector<std::string> setUp{c.setOdbc, std::string("SetDatabase ") + c.databaseName,
                                       "SetOpenFlag -1"};
  // The three set-up calls come twice in a row: the first record set is finished before the second
  // is begun, and the order within each is fixed.
  std::vector<std::string> expected = setUp;
  expected.insert(expected.end(), setUp.begin(), setUp.end());
  EXPECT_EQ(calls, expected);
  builder->Release();
}

INSTANTIATE_TEST_SUITE_P(Names, DatabaseNameTest, ::testing::ValuesIn(kNameCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReportTest, RecordSetsAreSetUpOnceAndOpenedWithoutOptions) {
  auto* report = new ComInstance<FrameReport>();
  report->SetDatabaseName(Bstr(db_->Path()).Get());
  std::vector<std::string> calls;
  ScopedRecordingRecordsets recording(&ctx_, &calls);
  ComPtr<IHostRecordset> records;
  ASSERT_TRUE(FrameReport::CreateHostRecordsets({&records}));
  // Drops the set-up calls, so the comparison at the end would show any set-up repeated by an
  // open.
  calls.clear();
  EXPECT_GE(FrameReport::OpenQuery(records.Get(), "SELECT SalesRep FROM PLX_Data"), 0);
  EXPECT_EQ(report->GetFieldText(records.Get(), "SalesRep"), "张伟");
  records->Close();
  // A failed open comes back as a negative result, not as an exception, and the attempt is still
  // recorded.
  EXPECT_LT(FrameReport::OpenQuery(records.Get(), "SELECT Nothing FROM NoSuchTable"), 0);
  EXPECT_EQ(calls, (std::vector<std::string>{"Open SELECT SalesRep FROM PLX_Data (no options)",
                                             "Open SELECT Nothing FROM NoSuchTable (no options)"}));
  static_cast<IReportBuilder*>(report)->Release();
}

TEST_F(ReportTest, ARecordSetThatCannotBeCreatedStopsTheSetUp) {
  std::vector<std::string> calls;
  // The last argument makes the creation of record sets fail.
  ScopedRecordingRecordsets refusing(&ctx_, &calls, true);
  ComPtr<IHostRecordset> records;
  EXPECT_FALSE(FrameReport::CreateHostRecordsets({&records}));
  EXPECT_FALSE(records);
}

// The value is converted to the requested type before it becomes text: the number 0 read as
// VT_BOOL gives "FALSE". Null gives empty text even as VT_BOOL, so it stays distinct from false,
// and a missing column reads as empty too.
TEST_F(ReportTest, GetFieldTextReadsTextAndBooleansAndNullAsEmpty) {
  auto* report = new ComInstance<FrameReport>();
  Variant yes;
  yes.vt = VT_BOOL;
  yes.boolVal = VARIANT_TRUE;
  Variant null;
  null.vt = VT_NULL;
  auto records = MakeCom<ValueRecordset>(std::map<std::string, Variant>{
      {"SalesRep", Variant("张伟")}, {"Level", Variant(SHORT(3))}, {"Flag", yes},
      {"Revenue", null}, {"Word", Variant("abc")}, {"Zero", Variant(SHORT(0))}});
  const struct {
    const char* column;
    VARTYPE type;
    const char* text;
  } cases[] = {
      {"SalesRep", VT_BSTR, "张伟"}, {"Level", VT_BSTR, "3"},  {"Flag", VT_BOOL, "TRUE"},
      {"Zero", VT_BOOL, "FALSE"},   {"Revenue", VT_BSTR, ""}, {"Revenue", VT_BOOL, ""},
      {"Missing", VT_BSTR, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(report->GetFieldText(records.Get(), c.column, c.type), c.text) << c.column;
  // A value that cannot be converted is the population's exception.
  EXPECT_ANY_THROW(report->GetFieldText(records.Get(), "Word", VT_BOOL));
  static_cast<IReportBuilder*>(report)->Release();
}

TEST_F(ReportTest, BuildAnswersOkAndThePathReplacingTheCallersText) {
  // Adopt takes over the reference the new object starts with; adding another would keep the
  // report alive after the test.
  ComPtr<IReportBuilder> report = ComPtr<IReportBuilder>::Adopt(new ComInstance<FrameReport>());
  std::string path;
  SHORT ok = 0;
  ASSERT_EQ(Build(report.Get(), Folder(), &path, &ok), S_OK);
  // -1 is VARIANT_TRUE, the automation form of true.
  EXPECT_EQ(ok, -1);
  EXPECT_EQ(path, (dir_ / "Frame.mdb").string());
  EXPECT_EQ(hostapp::ListMdbFile(path),
            (std::vector<std::string>{"table: Frame", "column: Name Text (50) zero-length yes",
                                      "column: Count Integer zero-length no", "rows: 0"}));
  // Both out pointers are required, and each is tried as null on its own.
  EXPECT_EQ(report->BuildReport(nullptr, &ok), E_POINTER);
  BSTR text = nullptr;
  EXPECT_EQ(report->BuildReport(&text, nullptr), E_POINTER);
  EXPECT_TRUE(script_.messageBoxes().empty());
}

TEST_F(ReportTest, AFailedPopulationGivesOkZeroAndTheFileWithItsEmptyTable) {
  auto* frame = new ComInstance<FrameReport>();
  frame->populate = [](FrameReport&) { return FALSE; };
  ComPtr<IReportBuilder> report = ComPtr<IReportBuilder>::Adopt(frame);
  std::string path;
  // Starts as success, so the 0 checked below must have been written by the build.
  SHORT ok = -1;
  // The call itself still answers S_OK; the failure of the population shows in `ok` alone.
  ASSERT_EQ(Build(report.Get(), Folder(), &path, &ok), S_OK);
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(path, (dir_ / "Frame.mdb").string());
  EXPECT_EQ(hostapp::ListMdbFile(path).back(), "rows: 0");
  EXPECT_TRUE(script_.messageBoxes().empty());
}

// Writes one row of the frame's table.
void WriteRow(FrameReport& r, const char* name) {
  // Held by reference because the report keeps the record set, which stays open after this
  // function returns.
  CdbRecordset& rows = r.OpenReportRecordset();
  rows.AddNew();
  const Variant text(name);
  rows.SetField("Name", &text);
  const Variant count(SHORT(1));
  rows.SetField("Count", &count);
  // Stores the row begun by AddNew; without it the new row would be lost.
  rows.Update();
}

TEST_F(ReportTest, ASecondBuildClosesTheFirstAndStartsAFreshFile) {
  auto* frame = new ComInstance<FrameReport>();
  ComPtr<IReportBuilder> report = ComPtr<IReportBuilder>::Adopt(frame);
  frame->populate = [](FrameReport& r) {
    WriteRow(r, "first");
    return TRUE;  // the record set stays open in the object
  };
  std::string path;
  SHORT ok = 0;
  ASSERT_EQ(Build(report.Get(), Folder(), &path, &ok), S_OK);
  ASSERT_EQ(ok, -1);
  // Read while the report still has its record set open, so the row must already be in the file.
  EXPECT_EQ(hostapp::ListMdbFile(path).back(), "row: first|1");
  // The second build adds no row, so "rows: 0" below proves that the first build's row is gone
  // from the same path.
  frame->populate = nullptr;
  ASSERT_EQ(Build(report.Get(), Folder(), &path, &ok), S_OK);
  EXPECT_EQ(ok, -1);
  EXPECT_EQ(hostapp::ListMdbFile(path).back(), "rows: 0");
  EXPECT_TRUE(script_.messageBoxes().empty());
}

TEST_F(ReportTest, WithoutAFolderTheFileGoesNextToTheHostsProgram) {
  ComPtr<IReportBuilder> report = ComPtr<IReportBuilder>::Adopt(new ComInstance<FrameReport>());
  std::string path;
  SHORT ok = 0;
  ASSERT_EQ(Build(report.Get(), "", &path, &ok), S_OK);
  const std::filesystem::path program(GetExecutableFileName());
  EXPECT_EQ(path, (program.parent_path() / "Frame.mdb").string());
  EXPECT_EQ(ok, -1);
  // The report is released before its file is removed. This file lies outside the test's folder,
  // so CloseHost would not clean it up.
  report.Reset();
  std::filesystem::remove(path);
}

TEST_F(ReportTest, TheHostsOtherTextsChangeNothingOfTheBuild) {
  ComPtr<IReportBuilder> report = ComPtr<IReportBuilder>::Adopt(new ComInstance<FrameReport>());
  EXPECT_EQ(report->SetText1(Bstr("x").Get()), S_OK);
  EXPECT_EQ(report->SetText2(Bstr("y").Get()), S_OK);
  EXPECT_EQ(report->SetCurrentUser(Bstr(kZhangWei).Get()), S_OK);
  // 4 is the first level that may not choose other reps, yet the build below still succeeds.
  EXPECT_EQ(report->SetUserLevel(4), S_OK);
  auto* frame = static_cast<FrameReport*>(report.Get());
  EXPECT_EQ(frame->CurrentUser(), kZhangWei);
  EXPECT_FALSE(frame->MayChooseOtherReps());
  std::string path;
  SHORT ok = 0;
  ASSERT_EQ(Build(report.Get(), Folder(), &path, &ok), S_OK);
  EXPECT_EQ(ok, -1);
  EXPECT_EQ(path, (dir_ / "Frame.mdb").string());
}

TEST(ReportLevelTest, LevelsUpToThreeAndNoneSetMayChooseOtherReps) {
  // -1 stands for a report whose level is never set. It also satisfies `level <= 3`, so one
  // expression covers the unset case and both sides of the limit, 3 and 4.
  for (const SHORT level : {SHORT(-1), SHORT(0), SHORT(3), SHORT(4), SHORT(9)}) {
    ComPtr<IReportBuilder> report = ComPtr<IReportBuilder>::Adopt(new ComInstance<FrameReport>());
    if (level != -1) report->SetUserLevel(level);
    EXPECT_EQ(static_cast<FrameReport*>(report.Get())->MayChooseOtherReps(), level <= 3) << level;
  }
}

}  // namespace
}  // namespace reports_test
