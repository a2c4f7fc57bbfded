// What a build answers when its file cannot be made, its table cannot be
// created or its filling fails: the box the user sees with its caption,
// ok 0, the path tried, and the file as far as it was written.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "hostapp/app/mdb_listing.h"
#include "platform/win/modal.h"
#include "tests/reports/frame_report.h"
#include "tests/reports/report_fixture.h"

namespace reports_test {
namespace {

// Makes one step of a report build fail at a time and checks what the user and the caller get.
// Every test builds a FrameReport, whose file is Frame.mdb, and changes its folder, fields,
// population or the disk budget to cause the failure. Expected boxes are scripted before Build,
// because they are answered while it runs. Build itself still returns S_OK; the failure shows in
// ok and, where one is due, in the message box.
constexpr const char* kCreateDatabaseBox = "Database Exception: Could not create database";

// One way of making the database file impossible to create. The table is static, so the folder is
// prepared only when the test runs and has its own directory.
struct CreateCase {
  // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
  // or underscores.
  const char* name;
  // Prepares the test's folder; answers the folder text to hand in.
  std::function<std::string(const std::filesystem::path& dir)> prepare;
  // Set for the cases that rest on permission bits, which do not hold root back.
  bool skippedAsRoot = false;
};

// The temporary stream is closed at the end of the statement, so the file is complete on disk when
// this returns.
void WriteFile(const std::filesystem::path& file) { std::ofstream(file) << "plain"; }

// Each folder text ends in "/", because the test appends "Frame.mdb" to it directly to get the
// path it expects.
const CreateCase kCreateCases[] = {
    {"MissingFolder", [](const std::filesystem::path& dir) { return (dir / "missing").string() + "/"; }},
    {"FolderUnderAPlainFile",
     [](const std::filesystem::path& dir) {
       WriteFile(dir / "plain");
       return (dir / "plain" / "sub").string() + "/";
     }},
    {"ReadOnlyFolder",
     [](const std::filesystem::path& dir) {
       // The folder is made before its write permission is taken away; 0555 leaves reading and
       // entering only.
       std::filesystem::create_directories(dir / "locked");
       ::chmod((dir / "locked").c_str(), 0555);
       return (dir / "locked").string() + "/";
     },
     true},
    {"OldFileReadOnly",
     [](const std::filesystem::path& dir) {
       // The one case in which a regular file already stands at the target path, so the closing
       // check expects it to be there still.
       WriteFile(dir / "Frame.mdb");
       ::chmod((dir / "Frame.mdb").c_str(), 0444);
       return dir.string() + "/";
     },
     true},
    {"FolderNamedLikeTheFile",
     [](const std::filesystem::path& dir) {
       // A directory takes the target's name. It is not a regular file, so the closing check
       // expects none before or after.
       std::filesystem::create_directories(dir / "Frame.mdb");
       return dir.string() + "/";
     }},
    {"FullDiskWhileCreating",
     [](const std::filesystem::path& dir) {
       // The folder is usable here; the budget of 100 is what stops the creation partway, and the
       // test expects no file to be left behind.
       dao::SetDiskSpaceBudget(100);
       return dir.string() + "/";
     }},
};

class CreateDatabaseTest : public ReportTest, public ::testing::WithParamInterface<CreateCase> {};

TEST_P(CreateDatabaseTest, ShowsTheCreateBoxAndGivesOkZeroWithThePathTried) {
  const CreateCase& c = GetParam();
  if (c.skippedAsRoot && geteuid() == 0) GTEST_SKIP() << "root writes where others may not";
  const std::string folder = c.prepare(dir_);
  const std::string expectedPath = folder + "Frame.mdb";
  // Taken after the case is prepared and before the build, since the preparation may itself put a
  // file there.
  const bool wasFile = std::filesystem::is_regular_file(expectedPath);
  script_.ExpectMessageBox(kCreateDatabaseBox, IDOK, kCompanyCaption);
  ComPtr<IReportBuilder> report = ComPtr<IReportBuilder>::Adopt(new ComInstance<FrameReport>());
  std::string path;
  // Starts at -1, the value of a successful build, so the 0 expected below must have been written
  // by Build.
  SHORT ok = -1;
  ASSERT_EQ(Build(report.Get(), folder, &path, &ok), S_OK);
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(path, expectedPath);
  EXPECT_TRUE(script_.Satisfied()) << script_.Problems();
  ASSERT_EQ(script_.messageBoxes().size(), 1u);
  EXPECT_EQ(script_.messageBoxes()[0].request.caption, kCompanyCaption);
  EXPECT_EQ(script_.messageBoxes()[0].request.text, kCreateDatabaseBox);
  EXPECT_EQ(script_.messageBoxes()[0].request.owner, nullptr);
  EXPECT_EQ(script_.messageBoxes()[0].request.type, MB_OK);
  // Nothing was made; an old file nobody could write stays as it was.
  EXPECT_EQ(std::filesystem::is_regular_file(expectedPath), wasFile);
}

// Names each instance after its case, for example one ending in "/MissingFolder", instead of by
// its index.
INSTANTIATE_TEST_SUITE_P(Folders, CreateDatabaseTest, ::testing::ValuesIn(kCreateCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReportTest, ATableThatCannotBeCreatedShowsTheTableBoxWithTheReportsCaption) {
  for (const ReportCaption caption : {ReportCaption::kCompany, ReportCaption::kFixed}) {
    const char* title = caption == ReportCaption::kCompany ? kCompanyCaption : "Orvo PLX";
    // Clears the previous round's boxes, so that the count of one below holds for this round
    // alone.
    script_.Reset();
    script_.ExpectMessageBox("Database Exception: Could not create table", IDOK, title);
    auto* frame = new ComInstance<FrameReport>();
    // A Jet text field holds at most 255 characters, so a size of 300 makes creating the table
    // fail after the database file has been made.
    frame->fields.push_back({"TooLong", dbText, 300, ZeroLength::kAllowed});
    frame->tableCaption = caption;
    ComPtr<IReportBuilder> report = ComPtr<IReportBuilder>::Adopt(frame);
    std::string path;
    SHORT ok = -1;
    ASSERT_EQ(Build(report.Get(), Folder(), &path, &ok), S_OK);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(path, (dir_ / "Frame.mdb").string());
    EXPECT_TRUE(script_.Satisfied()) << script_.Problems();
    ASSERT_EQ(script_.messageBoxes().size(), 1u);
    EXPECT_EQ(script_.messageBoxes()[0].request.caption, title);
  }
}

// Writes rows of the frame's table, counting each that was written; the
// disk counts as full once the first two are in, so that the first row
// needing room the file does not have fails.
BOOL WriteRowsUntilFull(FrameReport& r, int* written) {
  CdbRecordset& rows = r.OpenReportRecordset();
  for (int i = 0; i < 500; ++i) {
    // Rows 0 and 1 are already in. Later rows can still succeed while they fit in space the file
    // already has, so the number written is not fixed in advance.
    if (i == 2) dao::SetDiskSpaceBudget(0);
    rows.AddNew();
    const Variant name("row " + std::to_string(i) + " of a report that fills the disk");
    rows.SetField("Name", &name);
    const Variant number{SHORT(i)};
    rows.SetField("Count", &number);
    rows.Update();
    // Reached only when Update did not throw, so the count is exact and the last row written
    // carries the number count - 1.
    ++*written;
  }
  return TRUE;
}

TEST_F(ReportTest, AFullDiskWhileFillingShowsTheDaoErrorAndKeepsTheRowsWritten) {
  // Only the start of the text is scripted; 3026 is the DAO error for a lack of disk space.
  script_.ExpectMessageBox("Error 3026 : ", IDOK, kCompanyCaption);
  auto* frame = new ComInstance<FrameReport>();
  int written = 0;
  // The count is captured by reference, because it is read after the exception has ended the
  // population.
  frame->populate = [&written](FrameReport& r) { return WriteRowsUntilFull(r, &written); };
  ComPtr<IReportBuilder> report = ComPtr<IReportBuilder>::Adopt(frame);
  BeginWaitCursor();
  std::string path;
  SHORT ok = -1;
  ASSERT_EQ(Build(report.Get(), Folder(), &path, &ok), S_OK);
  // The box took the wait cursor; the report brings it back.
  EXPECT_TRUE(WaitCursorShown());
  // Balances the BeginWaitCursor made before the build.
  EndWaitCursor();
  EXPECT_EQ(ok, 0);
  EXPECT_TRUE(script_.Satisfied()) << script_.Problems();
  ASSERT_EQ(script_.messageBoxes().size(), 1u);
  const std::string& text = script_.messageBoxes()[0].request.text;
  // Searching backwards from position 0 can match only at the start, so this checks the prefix.
  EXPECT_EQ(text.rfind("Error 3026 : ", 0), 0u) << text;
  EXPECT_EQ(text.back(), '\n');
  // More than 2 shows that rows still went in after the budget fell to 0; fewer than 500 shows
  // that the loop was cut short by the failure.
  ASSERT_GT(written, 2);
  ASSERT_LT(written, 500);
  // Lifts the limit and lets go of the report before the file is read back.
  dao::SetDiskSpaceBudget(-1);
  report.Reset();
  const std::vector<std::string> listing = hostapp::ListMdbFile(path);
  EXPECT_NE(std::find(listing.begin(), listing.end(), "rows: " + std::to_string(written)),
            listing.end());
  // With 40 rows written, the listing must hold "rows: 40" and end in "row: row 39 of a report
  // that fills the disk|39".
  EXPECT_EQ(listing.back(), "row: row " + std::to_string(written - 1) +
                                " of a report that fills the disk|" + std::to_string(written - 1));
}

TEST_F(ReportTest, NoCurrentRecordIsPassedOverWithoutABox) {
  auto* frame = new ComInstance<FrameReport>();
  // The low word 0x0BCD is 3021, DAO's "No current record". The build still counts as failed with
  // ok 0; only the box is left out.
  frame->populate = [](FrameReport&) -> BOOL { throw CdbException(HRESULT(0x800A0BCD)); };
  ComPtr<IReportBuilder> report = ComPtr<IReportBuilder>::Adopt(frame);
  std::string path;
  SHORT ok = -1;
  ASSERT_EQ(Build(report.Get(), Folder(), &path, &ok), S_OK);
  EXPECT_EQ(ok, 0);
  EXPECT_TRUE(script_.messageBoxes().empty());
}

TEST_F(ReportTest, AnyOtherFailureWhileFillingShowsThePopulateBoxWithTheReportsCaption) {
  for (const ReportCaption caption : {ReportCaption::kCompany, ReportCaption::kFixed}) {
    const char* title = caption == ReportCaption::kCompany ? kCompanyCaption : "Orvo PLX";
    script_.Reset();
    script_.ExpectMessageBox("Database Exception: Could not populate database", IDOK, title);
    auto* frame = new ComInstance<FrameReport>();
    frame->populateCaption = caption;
    // Not a CdbException, so it takes the general path: the box has its fixed text, and the
    // exception's own message is not expected in it.
    frame->populate = [](FrameReport&) -> BOOL { throw std::runtime_error("no currency"); };
    ComPtr<IReportBuilder> report = ComPtr<IReportBuilder>::Adopt(frame);
    std::string path;
    SHORT ok = -1;
    ASSERT_EQ(Build(report.Get(), Folder(), &path, &ok), S_OK);
    EXPECT_EQ(ok, 0);
    EXPECT_TRUE(script_.Satisfied()) << script_.Problems();
    ASSERT_EQ(script_.messageBoxes().size(), 1u);
    EXPECT_EQ(script_.messageBoxes()[0].request.caption, title);
  }
}

TEST_F(ReportTest, WithoutTheHostsNameObjectTheCompanyCaptionIsPlxAlone) {
  hostapp::RevokeHostClassObjects();
  // With the host's classes revoked the name part is empty, which leaves the caption with its
  // leading space.
  script_.ExpectMessageBox(kCreateDatabaseBox, IDOK, " PLX");
  ComPtr<IReportBuilder> report = ComPtr<IReportBuilder>::Adopt(new ComInstance<FrameReport>());
  std::string path;
  SHORT ok = -1;
  // The missing folder is only a means of bringing up a box whose caption can be checked.
  ASSERT_EQ(Build(report.Get(), Folder("missing"), &path, &ok), S_OK);
  ASSERT_EQ(script_.messageBoxes().size(), 1u);
  EXPECT_EQ(script_.messageBoxes()[0].request.caption, " PLX");
  // Undoes the revocation above, so that the fixture has the host's classes registered again when
  // the test ends.
  hostapp::RegisterHostClassObjects(&ctx_);
}

}  // namespace
}  // namespace reports_test
