// The `mdb` listing of a report file, read through mdbtools.
#include "hostapp/app/mdb_listing.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "hostapp/app/program_output.h"
#include "platform/dao/dao.h"

namespace hostapp {
namespace {

// Gives each test a fresh directory of its own, so database files from different tests or parallel
// runs cannot collide.
class MdbListingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // This has to be a writable array, not a pointer to a literal, because mkdtemp replaces the X
    // characters in place.
    char tmpl[] = "/tmp/mdb_listing_XXXXXX";
    dir_ = ::mkdtemp(tmpl);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string dir_;
};

TEST_F(MdbListingTest, ListsTableColumnsCountAndRows) {
  const std::string file = dir_ + "/Activity.mdb";
  {
    // The inner block ends the life of the engine and its objects before the file is listed.
    CdbDBEngine engine;
    CdbWorkspace ws = engine.CreateWorkspace("UserWorkspace", "Admin", "");
    CdbDatabase db = ws.CreateDatabase(file.c_str(), dbLangGeneral, dbVersion30);
    CdbTableDef def = db.CreateTableDef("Activity");
    // Only the text columns have a size that shows up in the listing; the integer and boolean
    // columns are created with -1 and are listed without one.
    CdbField fields[] = {def.CreateField("ActionItem", dbText, 50), def.CreateField("WeekNo", dbInteger, -1),
                         def.CreateField("SalesRep", dbText, 50), def.CreateField("Hot", dbBoolean, -1)};
    for (CdbField& f : fields) def.Fields.Append(f);
    db.TableDefs.Append(def);
    // Set after the table has joined the database, so the listing's "zero-length yes" for this
    // column shows that a later property change reaches the file too.
    def.Fields["SalesRep"].SetAllowZeroLength(TRUE);
    CdbRecordset rs = db.OpenRecordset("SELECT * FROM Activity");
    Variant item("发送资料"), week(SHORT{1}), rep(""), hot = Variant::Bool(true);
    // AddNew starts a new record, the SetField calls fill it, and Update stores it; without Update
    // the row would be lost and the listing would count none.
    rs.AddNew();
    rs.SetField("ActionItem", &item);
    rs.SetField("WeekNo", &week);
    rs.SetField("SalesRep", &rep);
    rs.SetField("Hot", &hot);
    rs.Update();
    db.Close();
  }
  // Lines come in a fixed order: table, columns in the order they were appended, row count, then
  // rows with their values joined by bars in that same column order.
  const std::vector<std::string> expected = {
      "table: Activity",
      "column: ActionItem Text (50) zero-length no",
      "column: WeekNo Integer zero-length no",
      "column: SalesRep Text (50) zero-length yes",
      "column: Hot Boolean NOT NULL zero-length no",
      "rows: 1",
      "row: 发送资料|1|NULL|TRUE",
  };
  EXPECT_EQ(ListMdbFile(file), expected);
}

TEST_F(MdbListingTest, FileThatIsNoDatabaseGivesOneErrorLine) {
  const std::string plain = dir_ + "/plain.mdb";
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is listed.
  std::ofstream(plain) << "not a database";
  for (const std::string& file : {plain, dir_ + "/missing.mdb"}) {
    std::vector<std::string> lines = ListMdbFile(file);
    // An assertion rather than an expectation, since the next line reads the first element and
    // must not run on an empty list.
    ASSERT_EQ(lines.size(), 1u) << file;
    // rfind from position 0 matches only at the very start, so this is a prefix test; whatever
    // follows the prefix may vary.
    EXPECT_EQ(lines[0].rfind("error: mdb-ver failed", 0), 0u) << lines[0];
  }
}

// Arguments go to the program as they are: a shell's characters stay text.
TEST(ProgramOutputTest, ArgumentsAreNotReadByAShell) {
  // With a shell in between, the semicolon would split the command, $(id) would be replaced by
  // output and the single quotes would vanish. The echo program just joins its arguments with
  // spaces and adds a newline.
  ProgramOutput r = RunProgram({"echo", "a;b", "$(id)", "'q'"});
  EXPECT_TRUE(r.started);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "a;b $(id) 'q'\n");
  EXPECT_FALSE(RunProgram({"no-such-program-here"}).started);
}

}  // namespace
}  // namespace hostapp
