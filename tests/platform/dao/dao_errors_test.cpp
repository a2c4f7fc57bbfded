// Files the workspace refuses to create, and a disk that fills while rows
// are appended.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/platform/dao/dao_fixture.h"
#include "tests/platform/dao/mdb_tools.h"

namespace dao_test {
namespace {

// Provokes failures in database creation and row updates, then checks the error number and what
// remains on disk. CreateError turns one creation attempt into a number, while the tests that fill
// a table drive a recordset directly and catch the exception themselves. A full disk is imitated
// by a byte budget that dao::SetDiskSpaceBudget keeps outside the fixture. The base class lifts
// that budget before and after each test.
class DaoErrorsTest : public DaoFolder {
 protected:
  int CreateError(const std::string& path) {
    try {
      CdbWorkspace ws = engine_.CreateWorkspace("UserWorkspace", "Admin", "");
      // The returned database is a temporary that dies with this statement, so callers get only
      // the number and the file on disk.
      ws.CreateDatabase(path.c_str(), dbLangGeneral, dbVersion30);
    } catch (const CdbException& e) {
      // The number is the low half of the HRESULT: 0x800A0C84 gives 0x0C84, which is 3204.
      return e.m_hr & 0xFFFF;
    }
    return 0;
  }
};

TEST_F(DaoErrorsTest, CreateRefusesWhatCannotBeAFile) {
  std::ofstream(Path("plain")) << "x";
  std::ofstream(Path("old.mdb")) << "x";
  std::filesystem::create_directory(Path("dir.mdb"));
  struct Case {
    std::string path;
    int error;
  };
  // A name already taken by a file or a folder gives 3204, a parent that is missing or is a plain
  // file gives 3044, and a wrong extension or a bare ".mdb" gives 3055. The extension matches in
  // any letter case.
  const Case cases[] = {
      {Path("old.mdb"), 3204},        {Path("dir.mdb"), 3204},       {Path("missing/a.mdb"), 3044},
      {Path("plain/a.mdb"), 3044},    {Path("report.txt"), 3055},    {Path(".mdb"), 3055},
      {Path("UPPER.MDB"), 0},         {Path("Mixed.Mdb"), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(CreateError(c.path), c.error) << c.path;
  // A refused path must not leave its parent folder behind.
  EXPECT_FALSE(std::filesystem::exists(Path("missing")));
  EXPECT_EQ(RunTool("mdb-ver '" + Path("UPPER.MDB") + "'"), "JET3\n");
}

TEST_F(DaoErrorsTest, ReadOnlyFolderIsRefused) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  std::filesystem::create_directory(Path("ro"));
  ::chmod(Path("ro").c_str(), 0555);
  // Mode 0555 still lets the folder be entered, so only the write is denied.
  EXPECT_EQ(CreateError(Path("ro/a.mdb")), 3051);
  ::chmod(Path("ro").c_str(), 0755);
}

TEST_F(DaoErrorsTest, FullDiskWhileCreatingLeavesNoFile) {
  // No room at all, one page exactly, and 6244 bytes, which is three pages and part of a fourth.
  for (int64_t budget : {0, 2048, 3 * 2048 + 100}) {
    dao::SetDiskSpaceBudget(budget);
    EXPECT_EQ(CreateError(Path("a.mdb")), 3026) << budget;
    // The next round reuses the name, and a leftover file would turn its 3026 into 3204.
    EXPECT_FALSE(std::filesystem::exists(Path("a.mdb"))) << budget;
  }
}

// Whatever the budget, a failed row leaves the file holding exactly the
// rows before it, and a later row that fits still lands.
TEST_F(DaoErrorsTest, FullDiskWhileFillingKeepsTheEarlierRows) {
  for (int64_t budget : {0, 100, 2048, 2048 + 2047, 3 * 2048}) {
    CdbDatabase db = Create("a.mdb");
    CdbTableDef def = db.CreateTableDef("T");
    CdbField fields[] = {def.CreateField("N", dbInteger, -1), def.CreateField("M", dbMemo, -1)};
    for (CdbField& f : fields) def.Fields.Append(f);
    db.TableDefs.Append(def);
    CdbRecordset rs = db.OpenRecordset("SELECT * FROM T");
    // Set only after the table exists, so the budget is spent on rows alone.
    dao::SetDiskSpaceBudget(budget);
    int written = 0;
    std::string expected = "N|M\n";
    for (int i = 0; i < 40; ++i) {
      // Each third memo is longer than a page, so space can run out inside a memo as well as
      // between short rows. The 14 long memos alone need 42000 bytes, far over the largest budget
      // of 6144, so the loop must fail before row 40.
      Variant n(static_cast<SHORT>(i)), m(std::string(i % 3 == 0 ? 3000 : 10, 'm'));
      rs.AddNew();
      rs.SetField("N", &n);
      rs.SetField("M", &m);
      try {
        rs.Update();
      } catch (const CdbException& e) {
        EXPECT_EQ(e.m_hr & 0xFFFF, 3026);
        EXPECT_NE(CdbLastOLEError().GetDescription().find(Path("a.mdb")), std::string::npos);
        break;
      }
      // Reached only when Update returned, so the count and the expected text cover stored rows
      // alone.
      ++written;
      expected += std::to_string(i) + "|" + std::string(i % 3 == 0 ? 3000 : 10, 'm') + "\n";
    }
    EXPECT_LT(written, 40) << budget;
    EXPECT_EQ(std::filesystem::file_size(Path("a.mdb")) % 2048, 0u);
    // Read before Close and with the budget still in force, so the rows must already be in the
    // file.
    EXPECT_EQ(Export(Path("a.mdb"), "T"), expected) << budget;
    EXPECT_EQ(RunTool("mdb-count '" + Path("a.mdb") + "' T"), std::to_string(written) + "\n");
    dao::SetDiskSpaceBudget(-1);
    db.Close();
    std::filesystem::remove(Path("a.mdb"));
  }
}

TEST_F(DaoErrorsTest, RecordOverAPageIsRefused) {
  CdbDatabase db = Create("a.mdb");
  CdbTableDef def = db.CreateTableDef("T");
  std::vector<CdbField> fields;
  // Nine full fields make 2295 bytes, over the 2048 of a page, though each value fits its own
  // field.
  for (int i = 0; i < 9; ++i) fields.push_back(def.CreateField(("F" + std::to_string(i)).c_str(), dbText, 255));
  for (CdbField& f : fields) def.Fields.Append(f);
  db.TableDefs.Append(def);
  CdbRecordset rs = db.OpenRecordset("SELECT * FROM T");
  Variant v(std::string(255, 'v'));
  rs.AddNew();
  for (int i = 0; i < 9; ++i) rs.SetField(("F" + std::to_string(i)).c_str(), &v);
  try {
    rs.Update();
    FAIL() << "a row over a page was written";
  } catch (const CdbException& e) {
    EXPECT_EQ(e.m_hr & 0xFFFF, 3047);
  }
  EXPECT_EQ(rs.GetRecordCount(), 0);
}

}  // namespace
}  // namespace dao_test
