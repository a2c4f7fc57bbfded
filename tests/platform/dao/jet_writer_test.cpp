// The report files read back by mdbtools, an independent reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "tests/platform/dao/dao_fixture.h"
#include "tests/platform/dao/mdb_tools.h"

namespace dao_test {
namespace {

// Writes tables through the DAO classes and, after closing the database, compares what mdbtools or
// the fixture's ReadRows finds in the file with what went in. EveryType and Add supply a table of
// six field types and fill it a row at a time, while tests about sizes, long rows or many pages
// define their own. Rejected values are checked through the exception's number and the text kept
// by CdbLastOLEError.
class JetWriterTest : public DaoFolder {
 protected:
  // A table with a field of every type the reports use.
  CdbRecordset EveryType(CdbDatabase& db, const char* table = "T") {
    CdbTableDef def = db.CreateTableDef(table);
    CdbField fields[] = {def.CreateField("Name", dbText, 20),   def.CreateField("Count", dbInteger, -1),
                         def.CreateField("Amount", dbSingle, -1), def.CreateField("When", dbDate, -1),
                         def.CreateField("Done", dbBoolean, -1),  def.CreateField("Note", dbMemo, -1)};
    // The fields go into the definition before the definition goes into the database, since the
    // second step creates the table from them.
    for (CdbField& f : fields) def.Fields.Append(f);
    db.TableDefs.Append(def);
    // Changed after the table was appended, so the setting has to reach a table that already
    // exists. The mdb-prop checks below look for it in the file.
    def.Fields["Name"].SetAllowZeroLength(TRUE);
    def.Fields["Note"].SetAllowZeroLength(TRUE);
    return db.OpenRecordset((std::string("SELECT * FROM ") + table).c_str());
  }
  // Stores one row. An empty Variant() reads back as NULL, except in Done, where it becomes FALSE.
  void Add(CdbRecordset& rs, const Variant& name, const Variant& count, const Variant& amount, const Variant& when,
           const Variant& done, const Variant& note) {
    rs.AddNew();
    rs.SetField("Name", &name);
    rs.SetField("Count", &count);
    rs.SetField("Amount", &amount);
    rs.SetField("When", &when);
    rs.SetField("Done", &done);
    rs.SetField("Note", &note);
    rs.Update();
  }
};

TEST_F(JetWriterTest, OneTableOfEveryTypeReadsBack) {
  CdbDatabase db = Create("a.mdb");
  CdbRecordset rs = EveryType(db);
  // 46070.5625 is 2026-02-17 13:30.
  Add(rs, Variant("张伟"), Variant(SHORT{2}), Variant(200000.0), Variant::Date(46070.5625), Variant::Bool(true),
      Variant("备注"));
  // A negative count and a fraction that a Single holds exactly, with nulls around them. Done gets
  // no value and still exports as FALSE, because a Jet Boolean has no null state, which is also
  // why the schema shows it as NOT NULL.
  Add(rs, Variant::Null(), Variant(SHORT{-7}), Variant(0.5), Variant::Null(), Variant(), Variant::Null());
  // The reports pass currency to Single fields and 32-bit integers to Integer ones.
  CY cy;
  cy.int64 = 500000000;  // 50000.0000
  // A date without a fraction is midnight: 46066.0 is four days before 46070, so it reads back as
  // 2026-02-13 00:00:00.
  Add(rs, Variant("x"), Variant(LONG{6}), Variant(cy), Variant::Date(46066.0), Variant::Bool(false), Variant());
  db.Close();
  const std::string f = Path("a.mdb");
  EXPECT_EQ(RunTool("mdb-ver '" + f + "'"), "JET3\n");
  EXPECT_EQ(RunTool("mdb-tables -1 '" + f + "'"), "T\n");
  EXPECT_EQ(RunTool("mdb-count '" + f + "' T"), "3\n");
  EXPECT_EQ(Export(f, "T"),
            "Name|Count|Amount|When|Done|Note\n"
            "张伟|2|200000|2026-02-17 13:30:00|TRUE|备注\n"
            "NULL|-7|0.5|NULL|FALSE|NULL\n"
            "x|6|50000|2026-02-13 00:00:00|FALSE|NULL\n");
  EXPECT_NE(RunTool("mdb-schema '" + f + "'").find("\t[Name]\t\t\tText (20), \n"
                                               "\t[Count]\t\t\tInteger, \n"
                                               "\t[Amount]\t\t\tSingle, \n"
                                               "\t[When]\t\t\tDateTime, \n"
                                               "\t[Done]\t\t\tBoolean NOT NULL, \n"
                                               "\t[Note]\t\t\tMemo/Hyperlink (255)\n"),
            std::string::npos);
  const std::string props = RunTool("mdb-prop '" + f + "' T");
  EXPECT_NE(props.find("name: Name\n\tAllowZeroLength: yes\n"), std::string::npos);
  // Count was never changed, so a "no" here shows that the setting is kept per field and not for
  // the whole table.
  EXPECT_NE(props.find("name: Count\n\tAllowZeroLength: no\n"), std::string::npos);
  EXPECT_NE(props.find("name: Note\n\tAllowZeroLength: yes\n"), std::string::npos);
}

TEST_F(JetWriterTest, EmptyTextAndNullStayApart) {
  CdbDatabase db = Create("a.mdb");
  CdbRecordset rs = EveryType(db);
  // The empty strings are accepted only because EveryType allowed zero length on Name and Note.
  // Without that, Update fails with 3315, as the text bounds test shows.
  Add(rs, Variant(""), Variant(), Variant(), Variant(), Variant::Bool(false), Variant(""));
  Add(rs, Variant::Null(), Variant(), Variant(), Variant(), Variant::Bool(true), Variant::Null());
  db.Close();
  // Decoded cells carry an explicit null mark, so an empty string and a missing value can be told
  // apart without relying on how an export prints them. Cells follow field order: 0 is Name, 4 is
  // Done and 5 is Note.
  std::vector<std::vector<jet::Cell>> rows = ReadRows(Path("a.mdb"));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_FALSE(rows[0][0].null);
  EXPECT_EQ(rows[0][0].bytes, "");
  // A Boolean's value is in flag, not in bytes.
  EXPECT_FALSE(rows[0][4].flag);
  EXPECT_FALSE(rows[0][5].null);
  EXPECT_TRUE(rows[1][0].null);
  EXPECT_TRUE(rows[1][4].flag);
  EXPECT_TRUE(rows[1][5].null);
}

// Rows long enough to need the offset jump table, and a memo over LVAL pages.
TEST_F(JetWriterTest, LongRowsAndMemosReadBack) {
  CdbDatabase db = Create("a.mdb");
  CdbTableDef def = db.CreateTableDef("Wide");
  CdbField fields[] = {def.CreateField("A", dbText, 255), def.CreateField("B", dbText, 255),
                       def.CreateField("C", dbText, 255), def.CreateField("M", dbMemo, -1)};
  for (CdbField& f : fields) def.Fields.Append(f);
  db.TableDefs.Append(def);
  CdbRecordset rs = db.OpenRecordset("SELECT * FROM Wide");
  struct Case {
    std::string a, b, c, m;
  };
  const std::string x200(200, 'x'), y255(255, 'y'), z100(100, 'z');
  // Jet 3 keeps column offsets within a row as single bytes, so a row past 256 bytes needs the
  // jump table to complete them. The first case has 301 bytes of text in A to C and the second
  // 710, which crosses both 256 and 512. A memo of 5000 bytes cannot fit a 2048-byte page, while
  // one of 1500 can. The last memo ends in a Chinese character, so its byte and character counts
  // differ.
  const Case cases[] = {
      {x200, z100, "c", "m"},                        // past 256 bytes
      {y255, y255, x200, "m"},                       // past 512 bytes
      {"a", "b", "c", std::string(5000, 'q')},       // memo on chained LVAL pages
      {"a", "b", "c", std::string(1500, 'r')},       // memo on one LVAL page
      {"甲", "乙", "丙", std::string(300, 'w') + "丁"},
  };
  for (const Case& c : cases) {
    Variant a(c.a), b(c.b), cc(c.c), m(c.m);
    rs.AddNew();
    rs.SetField("A", &a);
    rs.SetField("B", &b);
    rs.SetField("C", &cc);
    rs.SetField("M", &m);
    rs.Update();
  }
  db.Close();
  std::string expected = "A|B|C|M\n";
  // Rows are expected in the order they were added.
  for (const Case& c : cases) expected += c.a + "|" + c.b + "|" + c.c + "|" + c.m + "\n";
  EXPECT_EQ(Export(Path("a.mdb"), "Wide"), expected);
}

// Text sizes count code-page bytes: a Chinese character takes two; one the
// code page lacks is stored as "?".
TEST_F(JetWriterTest, TextBoundsInCodePageBytes) {
  CdbDatabase db = Create("a.mdb");
  CdbTableDef def = db.CreateTableDef("T");
  CdbField f = def.CreateField("S", dbText, 4);
  def.Fields.Append(f);
  db.TableDefs.Append(def);
  CdbRecordset rs = db.OpenRecordset("SELECT * FROM T");
  struct Case {
    const char* text;
    int error;  // 0: stored
  };
  // With a size of 4, two Chinese characters fill the field exactly and one more letter makes 5
  // bytes, giving 3163. The emoji shrinks to a single "?" and fits. The empty string is refused
  // with 3315 because this field never had zero length allowed.
  const Case cases[] = {{"张伟", 0}, {"张伟a", 3163}, {"abcd", 0}, {"abcde", 3163}, {"😀", 0}, {"", 3315}};
  for (const Case& c : cases) {
    Variant v(c.text);
    // Each case starts a new row even when the last Update failed, so a refused row must neither
    // block the next one nor leak into it.
    rs.AddNew();
    rs.SetField("S", &v);
    int error = 0;
    try {
      rs.Update();
    } catch (const CdbException& e) {
      error = e.m_hr & 0xFFFF;
      // The high half is the same for each error here, so 3163 arrives as 0x800A0C5B.
      EXPECT_EQ(static_cast<uint32_t>(e.m_hr) & 0xFFFF0000u, 0x800A0000u);
    }
    EXPECT_EQ(error, c.error) << c.text;
  }
  db.Close();
  // Only the three accepted values are in the file.
  EXPECT_EQ(Export(Path("a.mdb"), "T"), "S\n张伟\nabcd\n?\n");
}

TEST_F(JetWriterTest, UpdateErrorsNameTheField) {
  CdbDatabase db = Create("a.mdb");
  CdbTableDef def = db.CreateTableDef("T");
  CdbField f = def.CreateField("Short", dbText, 3);
  def.Fields.Append(f);
  db.TableDefs.Append(def);
  CdbRecordset rs = db.OpenRecordset("SELECT * FROM T");
  Variant v("long text");
  rs.AddNew();
  rs.SetField("Short", &v);
  // EXPECT_THROW discards the exception, so the message is read from CdbLastOLEError, which must
  // still hold it after the throw.
  EXPECT_THROW(rs.Update(), CdbException);
  EXPECT_NE(CdbLastOLEError().GetDescription().find("'Short'"), std::string::npos);
  // An unknown field name fails in SetField itself, without waiting for Update.
  EXPECT_THROW(rs.SetField("Missing", &v), CdbException);
  EXPECT_EQ(CdbLastOLEError().GetDescription(), "Item 'Missing' not found in this collection.");
}

TEST_F(JetWriterTest, RowsOverMoreThan1024PagesReadBack) {
  CdbDatabase db = Create("a.mdb");
  CdbTableDef def = db.CreateTableDef("Big");
  CdbField fields[] = {def.CreateField("N", dbInteger, -1), def.CreateField("Pad", dbText, 255)};
  for (CdbField& f : fields) def.Fields.Append(f);
  db.TableDefs.Append(def);
  CdbRecordset rs = db.OpenRecordset("SELECT * FROM Big");
  const std::string pad(250, 'p');
  // The integer and the pad take 252 bytes, so a page holds at most eight rows and 8800 rows need
  // at least 1100 data pages. The highest N, 8799, still fits a SHORT.
  const int rows = 8 * 1100;  // about eight rows a page
  for (int i = 0; i < rows; ++i) {
    Variant n(static_cast<SHORT>(i)), p(pad);
    rs.AddNew();
    rs.SetField("N", &n);
    rs.SetField("Pad", &p);
    rs.Update();
  }
  db.Close();
  EXPECT_GT(std::filesystem::file_size(Path("a.mdb")), 1100u * 2048u);
  EXPECT_EQ(RunTool("mdb-count '" + Path("a.mdb") + "' Big"), std::to_string(rows) + "\n");
  std::string out = Export(Path("a.mdb"), "Big");
  // The extra line is the header.
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), rows + 1);
  // The last row must be intact as well as counted. The leading newline ties the number to the
  // start of a line.
  EXPECT_NE(out.find("\n" + std::to_string(rows - 1) + "|" + pad + "\n"), std::string::npos);
}

}  // namespace
}  // namespace dao_test
