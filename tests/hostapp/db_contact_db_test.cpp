/*
 * Tests the contact database on a real file: queries in the Jet dialect go in, and typed values,
 * rows and error texts are checked on the way out. Most tests start from the fixture's open db_ on
 * demo data and read through its Column helper, which gives one column as texts. Some close db_
 * and open the same path again, because declared types and repaired columns must come from the
 * file, not from memory. Cursor tests compare reading on demand with an eager query. The last two
 * check value printing and date serials without a database.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cstring>
#include <fstream>

#include "hostapp/db/date_serial.h"
#include "hostapp/db/demo_data.h"
#include "objects_fixture.h"

namespace hostapp {
namespace {

using ContactDbTest = DemoDatabaseTest;

// Type and text are checked separately because one text can come from several types: "1" is
// expected once as VT_I2 and once as VT_I4.
struct TypeCase {
  const char* jet;  // one column, one row
  VARTYPE vt;
  const char* text;  // ValueToText of the value
};

// Every declared type, and expression columns, read back as their VARIANT
// types; after reopening, so the types come from the file itself.
TEST_F(ContactDbTest, ValuesComeBackTypedByDeclaredTypesAfterReopening) {
  ASSERT_TRUE(
      db_->Execute("UPDATE KVR_Data SET Comment = 'x' WHERE ContractNum = 'HT-2026-001'", nullptr));
  // Closes the file before it is opened again, so nothing remembered by the old connection can
  // supply the types.
  db_.reset();
  std::string error;
  db_ = ContactDb::Open(Path(), &error);
  ASSERT_TRUE(db_) << error;
  const std::string d1 = DemoGuid("D0000000", 1);
  // Columns follow their declaration, while expressions have none to follow: Revenue alone reads
  // as VT_CY, but Sum(Revenue) reads as VT_R8 and Count(*) as VT_I4. A missing date is VT_NULL,
  // not an empty date.
  const TypeCase cases[] = {
      {"SELECT Description FROM KVR_Data WHERE GUID = {guid "
       "{D0000000-0000-4000-8000-000000000001}}",
       VT_BSTR, "办公自动化系统合同"},
      {"SELECT ConGUID FROM Contacts WHERE Company = 'Acme Trading' AND EntityType = 1", VT_BSTR,
       "{guid {C0000000-0000-4000-8000-000000000004}}"},
      {"SELECT ContractDate FROM KVR_Data WHERE ContractNum = 'HT-2026-001'", VT_DATE,
       "2026/01/15"},
      {"SELECT RecCreateDate FROM KVR_Data WHERE ContractNum = 'HT-2026-001'", VT_DATE,
       "2026/01/05 09:30:00"},
      {"SELECT Revenue FROM KVR_Data WHERE ContractNum = 'HT-2026-003'", VT_CY, "45000.5"},
      {"SELECT IncludeInRollupBOOL FROM KVR_Data WHERE ContractNum = 'HT-2026-001'", VT_BOOL,
       "True"},
      {"SELECT IncludeInRollupBOOL FROM KVR_Data WHERE ContractNum = 'HT-2026-002'", VT_BOOL,
       "False"},
      {"SELECT EntityType FROM Contacts WHERE Company = 'Acme Trading' AND EntityType = 1", VT_I2,
       "1"},
      {"SELECT ViewSecType FROM KVR_Data WHERE ContractNum = 'HT-2026-003'", VT_I4, "1"},
      {"SELECT ProbWin FROM PLX_Data WHERE Description = '二期扩容项目'", VT_R8, "75"},
      {"SELECT Hint FROM PLX_QuickPick WHERE Value = '高'", VT_BSTR, "很可能成交"},
      {"SELECT ActualCloseDate FROM KVR_Data WHERE ContractNum = 'HT-2026-001'", VT_NULL, "NULL"},
      {"SELECT Count(*) FROM Contacts", VT_I4, "14"},
      {"SELECT Sum(Revenue) FROM KVR_Data", VT_R8, "313024.11"},
      {"SELECT 'a' & 'b'", VT_BSTR, "ab"},
      {"SELECT NULL", VT_NULL, "NULL"},
  };
  for (const TypeCase& c : cases) {
    std::vector<std::string> columns;
    std::vector<std::vector<Variant>> rows;
    ASSERT_TRUE(db_->Query(c.jet, &columns, &rows, &error)) << c.jet << ": " << error;
    // Must hold before rows[0][0] is touched, so it ends the test instead of only noting a
    // failure.
    ASSERT_EQ(rows.size(), 1u) << c.jet;
    EXPECT_EQ(rows[0][0].vt, c.vt) << c.jet;
    EXPECT_EQ(ValueToText(rows[0][0]), c.text) << c.jet;
  }
}

// Jet comparisons: text without regard to case, dates and amounts as
// numbers, Like with both kinds of pattern.
TEST_F(ContactDbTest, ComparesTheWayTheDialectDoes) {
  EXPECT_EQ(Column("SELECT ContractNum FROM KVR_Data WHERE Company = 'acme TRADING'"),
            std::vector<std::string>{"HT-2026-004"});
  // The literal is a date between # signs with a one-digit month and day, and it is compared as a
  // date, not as text.
  EXPECT_EQ(Column("SELECT ContractNum FROM KVR_Data WHERE ContractDate > #2026/3/1# "
                   "ORDER BY ContractNum"),
            (std::vector<std::string>{"HT-2026-004", "HT-2026-006", "HT-2026-007"}));
  // HT-2026-003 has a revenue of 45000.5 and so stays out.
  EXPECT_EQ(Column("SELECT ContractNum FROM KVR_Data WHERE Revenue > 50000 ORDER BY ContractNum"),
            (std::vector<std::string>{"HT-2026-001", "HT-2026-002", "HT-2026-007"}));
  // Two contacts carry this company name, and EntityType = 1 picks one of them. Double quotes
  // enclose a text here, as single quotes do.
  EXPECT_EQ(Column("SELECT Company FROM Contacts WHERE Company Like \"acme*\" AND EntityType = 1"),
            std::vector<std::string>{"Acme Trading"});
  // "#" matches one digit and [3-4] one character of that range, so the pattern finds contracts
  // 003 and 004.
  EXPECT_EQ(Column("SELECT ContractNum FROM KVR_Data WHERE ContractNum Like 'HT-####-00[3-4]' "
                   "ORDER BY ContractNum"),
            (std::vector<std::string>{"HT-2026-003", "HT-2026-004"}));
  // '*[!1-3]' matches texts whose last character is not 1, 2 or 3. Negated, it keeps those ending
  // in 1, 2 or 3.
  EXPECT_EQ(Column("SELECT ContractNum FROM KVR_Data WHERE ContractNum Not Like '*[!1-3]'"),
            (std::vector<std::string>{"HT-2026-001", "HT-2026-002", "HT-2026-003"}));
  // % and _ in a pattern are the characters themselves.
  ASSERT_TRUE(
      db_->Execute("INSERT INTO KVR_QuickPick (DataField, Value) VALUES "
                   "('[Type]', '50%_off'), ('[Type]', '50xyoff')",
                   nullptr));
  // If "%" and "_" acted as SQL wildcards, "50%_*" would match "50xyoff" too; only the literal
  // text may come back.
  EXPECT_EQ(Column("SELECT Value FROM KVR_QuickPick WHERE Value Like \"50%_*\""),
            std::vector<std::string>{"50%_off"});
  EXPECT_EQ(Column("SELECT Count(*) FROM Contacts WHERE Private = True"),
            std::vector<std::string>{"1"});
  EXPECT_EQ(Column("SELECT Count(*) FROM Contacts WHERE Company Like '华北*'"),
            std::vector<std::string>{"9"});
}

// Every yes/no column of the schema.
const char* const kYesNoColumns[][2] = {
    {"Contacts", "Private"},
    {"KVR_Data", "IncludeInRollupBOOL"},
    {"PLX_Data", "IncludeInRollupBOOL"},
    {"KVR_QuickPick", "ReasonAllowed"},
    {"PLX_QuickPick", "ReasonAllowed"},
};

// A yes/no column reads False where nothing was written and refuses NULL,
// so that a comparison with False finds the row.
TEST_F(ContactDbTest, AYesNoColumnIsFalseUnlessWrittenAndNeverNull) {
  for (const auto& [table, column] : kYesNoColumns) {
    const std::string t = table, c = column;
    // Empties the table so that the row inserted next is the only one, which makes the expected
    // counts exactly 1 and 0.
    ASSERT_TRUE(db_->Execute("DELETE FROM " + t, nullptr)) << t;
    std::string error;
    ASSERT_TRUE(db_->Execute("INSERT INTO " + t + " DEFAULT VALUES", &error)) << t << ": " << error;
    EXPECT_EQ(Column("SELECT " + c + " FROM " + t), std::vector<std::string>{"False"}) << t;
    // A stored NULL would match neither = False nor = True, so this count shows that the default
    // was really written.
    EXPECT_EQ(Column("SELECT Count(*) FROM " + t + " WHERE " + c + " = False"),
              std::vector<std::string>{"1"})
        << t;
    // Both ways of writing NULL are tried, an update and an insert, and the error must carry the
    // engine's "NOT NULL" wording.
    EXPECT_FALSE(db_->Execute("UPDATE " + t + " SET " + c + " = Null", &error)) << t;
    EXPECT_NE(error.find("NOT NULL"), std::string::npos) << error;
    EXPECT_FALSE(db_->Execute("INSERT INTO " + t + " (" + c + ") VALUES (Null)", &error)) << t;
    EXPECT_EQ(Column("SELECT Count(*) FROM " + t + " WHERE " + c + " IS NULL"),
              std::vector<std::string>{"0"})
        << t;
  }
}

// A file an older host wrote, whose yes/no columns allowed NULL, is mended
// when opened: NULL reads False, NULL is refused from then on, and the rest
// of the table (rows, case-blind texts, indexes) is as it was.
TEST_F(ContactDbTest, OpeningAnOlderFileMakesItsYesNoColumnsRefuseNull) {
  // Rebuilds each table as an older file would have it: takes its own CREATE text, removes the NOT
  // NULL default, copies the rows across and puts the result under the old name.
  for (const auto& [table, column] : kYesNoColumns) {
    const std::string t = table;
    std::string error, createSql;
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db_->Handle(), "SELECT sql FROM sqlite_master WHERE name = ?", -1,
                                 &stmt, nullptr),
              SQLITE_OK);
    // SQLITE_STATIC makes SQLite use the pointer without copying, which suits a string literal
    // that outlives the statement.
    sqlite3_bind_text(stmt, 1, table, -1, SQLITE_STATIC);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    // The returned text belongs to the statement and is gone after finalize, so it is copied into
    // the string first.
    createSql = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    sqlite3_finalize(stmt);
    // The declaration an older host wrote.
    for (size_t at; (at = createSql.find(" NOT NULL DEFAULT 0")) != std::string::npos;)
      createSql.erase(at, std::strlen(" NOT NULL DEFAULT 0"));
    // Confirms that the column type is still spelled out after the erasing, so the reopened file
    // can still tell which columns are yes/no.
    ASSERT_NE(createSql.find("YESNO INTEGER"), std::string::npos);
    const std::string older = "\"" + t + "_older\"";
    // Everything from the first "(" on is the column list; the new name goes in front of it. These
    // statements use the native call because they quote names with double quotes, which mark texts
    // in the Jet dialect.
    ASSERT_TRUE(db_->ExecuteNative(
        "CREATE TABLE " + older + createSql.substr(createSql.find('(')), &error))
        << error;
    ASSERT_TRUE(db_->ExecuteNative("INSERT INTO " + older + " SELECT * FROM \"" + t + "\"", &error))
        << error;
    // The name has to be free before the copy can be renamed to it.
    ASSERT_TRUE(db_->ExecuteNative("DROP TABLE \"" + t + "\"", &error)) << error;
    ASSERT_TRUE(db_->ExecuteNative("ALTER TABLE " + older + " RENAME TO \"" + t + "\"", &error))
        << error;
    // A row that is NULL in the yes/no column, for the opening to turn into False.
    ASSERT_TRUE(db_->ExecuteNative(
        "INSERT INTO \"" + t + "\" (\"" + column + "\") VALUES (NULL)", &error))
        << error;
  }
  // Created after the loop because dropping a table in SQLite drops its indexes too; made earlier,
  // it would already be gone before the file is reopened.
  ASSERT_TRUE(db_->ExecuteNative("CREATE INDEX Contacts_ConGUID ON Contacts (ConGUID)", nullptr));
  // Taken by rowid before closing, so both the content and the order of the rows can be compared
  // later. It includes the row just added with NULL.
  const std::vector<std::string> contacts = Column("SELECT ConGUID FROM Contacts ORDER BY rowid");
  db_.reset();
  std::string error;
  db_ = ContactDb::Open(Path(), &error);
  ASSERT_TRUE(db_) << error;
  for (const auto& [table, column] : kYesNoColumns) {
    const std::string t = table, c = column;
    EXPECT_EQ(Column("SELECT Count(*) FROM " + t + " WHERE " + c + " IS NULL"),
              std::vector<std::string>{"0"})
        << t;
    EXPECT_FALSE(db_->Execute("UPDATE " + t + " SET " + c + " = Null", &error)) << t;
    EXPECT_TRUE(db_->Execute("INSERT INTO " + t + " DEFAULT VALUES", &error)) << t << error;
  }
  // Two rows have no ConGUID: the one inserted with NULL before reopening and the one just
  // inserted with defaults. Both must read False.
  EXPECT_EQ(Column("SELECT Count(*) FROM Contacts WHERE Private = False AND ConGUID IS NULL"),
            std::vector<std::string>{"2"});
  std::vector<std::string> kept = Column("SELECT ConGUID FROM Contacts ORDER BY rowid");
  // The insert in the loop added one row at the end, so the list is cut to its earlier length
  // before comparing.
  kept.resize(contacts.size());
  EXPECT_EQ(kept, contacts);
  // The search ignores case only if the rebuilt table kept its columns' case-blind comparison.
  EXPECT_EQ(Column("SELECT Count(*) FROM Contacts WHERE Company = 'acme TRADING'"),
            std::vector<std::string>{"2"});
  EXPECT_EQ(Column("SELECT Count(*) FROM sqlite_master WHERE name = 'Contacts_ConGUID'"),
            std::vector<std::string>{"1"});
  // Opened again, nothing more is rebuilt.
  db_.reset();
  db_ = ContactDb::Open(Path(), &error);
  ASSERT_TRUE(db_) << error;
}

TEST_F(ContactDbTest, RefusesUnreadableTextsAndReportsEngineErrors) {
  std::string error;
  EXPECT_FALSE(db_->Execute("DELETE FROM Contacts WHERE Company = 'x", &error));
  EXPECT_NE(error.find("unterminated"), std::string::npos) << error;
  EXPECT_FALSE(db_->Execute("SELECT * FROM NoSuchTable", &error));
  EXPECT_NE(error.find("NoSuchTable"), std::string::npos) << error;
  // An unknown column in brackets must be an error, and not be read as a text that happens to have
  // that name.
  EXPECT_FALSE(db_->Execute("SELECT [NoSuchColumn] FROM Contacts", &error));
  EXPECT_NE(error.find("NoSuchColumn"), std::string::npos) << error;
  // All contacts are still there, so the broken DELETE had no effect.
  EXPECT_EQ(Column("SELECT Count(*) FROM Contacts"), std::vector<std::string>{"14"});
}

TEST_F(ContactDbTest, AddsUsersOnceWithTheirGroups) {
  std::string error;
  const std::string guid = "{A0000000-0000-4000-8000-0000000000AB}";
  ASSERT_TRUE(db_->AddUser(guid, "wangfang", 3, {"销售一部", "新组"}, &error)) << error;
  // The same GUID again succeeds but changes nothing: name and level stay "wangfang/3", and the
  // group 另一组 is not joined.
  ASSERT_TRUE(db_->AddUser(guid, "other", 0, {"另一组"}, &error)) << error;
  EXPECT_EQ(Column("SELECT UserName & '/' & Level FROM Users WHERE UserGUID = "
                   "{guid {A0000000-0000-4000-8000-0000000000AB}}"),
            std::vector<std::string>{"wangfang/3"});
  // Both groups are joined through their members table; 新组 sorts first because its first character
  // has the lower code.
  EXPECT_EQ(Column("SELECT g.GroupName FROM UserGroupMembers m, UserGroups g WHERE "
                   "m.GroupGUID = g.GroupGUID AND m.UserGUID = "
                   "{guid {A0000000-0000-4000-8000-0000000000AB}} ORDER BY g.GroupName"),
            (std::vector<std::string>{"新组", "销售一部"}));
  // The group must not be stored twice under the same name.
  EXPECT_EQ(Column("SELECT Count(*) FROM UserGroups WHERE GroupName = '销售一部'"),
            std::vector<std::string>{"1"});
  EXPECT_FALSE(db_->AddUser("not a guid", "x", 0, {}, &error));
  // Adding a user leaves the default user as it was.
  EXPECT_EQ(db_->DefaultUserGuid(), kDefaultUserGuid);
}

// A name finds the first column of that name whatever its case or table
// prefix; two columns differing only in case are one name.
TEST_F(ContactDbTest, CursorFindsTheFirstColumnOfANameWithoutRegardToCaseOrTable) {
  std::string error;
  std::unique_ptr<DbCursor> cursor = db_->OpenCursor(
      "SELECT ContractNum AS Num, Revenue AS num, Description FROM KVR_Data "
      "WHERE ContractNum = 'HT-2026-003'",
      "", &error);
  ASSERT_TRUE(cursor) << error;
  // Only the part after the last dot counts, so "x.y.Description" finds column 2 and "KVR_Data."
  // finds nothing. "Revenue" is -1 because the query renamed that column to num, and both
  // spellings of Num lead to column 0.
  const struct {
    const char* name;
    int column;
  } cases[] = {
      {"Num", 0},      {"NUM", 0}, {"KVR_Data.num", 0}, {"description", 2}, {"x.y.Description", 2},
      {"Revenue", -1}, {"", -1},   {"KVR_Data.", -1}};
  for (const auto& c : cases) EXPECT_EQ(cursor->FindColumn(c.name), c.column) << c.name;
  EXPECT_EQ(ValueToText(cursor->Value(0)), "HT-2026-003");
}

// Later rows find their columns whatever order the names come in, even
// where the first row's reads taught another; copied values are the row's.
TEST_F(ContactDbTest, CursorFindsColumnsInAnyOrderOnEveryRow) {
  std::string error;
  std::unique_ptr<DbCursor> cursor = db_->OpenCursor(
      "SELECT ContractNum, Revenue, Description FROM KVR_Data ORDER BY ContractNum", "", &error);
  ASSERT_TRUE(cursor) << error;
  // Each inner list is one row's reads. Rows 0 and 1 ask in the same order, repeating ContractNum;
  // row 2 changes the order and adds a prefixed name and a missing one; row 3 asks in column
  // order. A cursor that guesses the next column from earlier reads must still be right.
  const std::vector<std::vector<std::pair<const char*, int>>> reads = {
      {{"ContractNum", 0}, {"Description", 2}, {"ContractNum", 0}, {"Revenue", 1}},
      {{"ContractNum", 0}, {"Description", 2}, {"ContractNum", 0}, {"Revenue", 1}},
      {{"Revenue", 1}, {"x.contractnum", 0}, {"Missing", -1}, {"Description", 2}},
      {{"ContractNum", 0}, {"Revenue", 1}, {"Description", 2}, {"REVENUE", 1}}};
  for (size_t row = 0; row < reads.size() && !cursor->AtEnd(); ++row) {
    for (const auto& [name, column] : reads[row]) {
      ASSERT_EQ(cursor->FindColumn(name), column) << row << " " << name;
      // A name that was not found has no value to copy.
      if (column < 0) continue;
      VARIANT copy;
      ASSERT_EQ(cursor->CopyValue(size_t(column), &copy), S_OK);
      // Takes over the raw VARIANT filled by CopyValue, so its contents are released together with
      // `value`.
      const Variant value = Variant::Adopt(&copy);
      EXPECT_EQ(ValueToText(value), ValueToText(cursor->Value(size_t(column)))) << row << name;
    }
    ASSERT_TRUE(cursor->Next(&error)) << error;
  }
}

// Values read on demand: a row partly read before the rest of the rows are
// taken into memory keeps every value, and the rows that follow read as an
// eager read gives them, even after a write to the table being read.
TEST_F(ContactDbTest, CursorKeepsTheCurrentRowWhenTakingTheRestIntoMemory) {
  const std::string sql =
      "SELECT ContractNum, Revenue, ContractDate, Description FROM KVR_Data ORDER BY ContractNum";
  std::vector<std::string> columns;
  std::vector<std::vector<Variant>> expected;
  std::string error;
  ASSERT_TRUE(db_->Query(sql, &columns, &expected, &error)) << error;
  // With fewer rows there would be little left to take into memory after the current one.
  ASSERT_GE(expected.size(), 3u);
  std::unique_ptr<DbCursor> cursor = db_->OpenCursor(sql, "KVR_Data", &error);
  ASSERT_TRUE(cursor) << error;
  // Reads one column of the first row only, so the other three are still unread when Materialize
  // runs.
  EXPECT_EQ(ValueToText(cursor->Value(1)), ValueToText(expected[0][1]));
  ASSERT_TRUE(cursor->Materialize(&error)) << error;
  // Changes every description after the rows were taken; the loop below must still see the old
  // ones.
  ASSERT_TRUE(db_->Execute("UPDATE KVR_Data SET Description = 'changed'", &error)) << error;
  for (size_t row = 0; row < expected.size(); ++row) {
    ASSERT_FALSE(cursor->AtEnd()) << row;
    for (size_t i = 0; i < columns.size(); ++i) {
      EXPECT_EQ(cursor->Value(i).vt, expected[row][i].vt) << row << "/" << i;
      EXPECT_EQ(ValueToText(cursor->Value(i)), ValueToText(expected[row][i])) << row << "/" << i;
    }
    // Next also succeeds when it steps past the last row; AtEnd tells the end, not the return
    // value.
    ASSERT_TRUE(cursor->Next(&error)) << error;
  }
  EXPECT_TRUE(cursor->AtEnd());
  // Past the end a value is VT_EMPTY, which differs from the VT_NULL of a stored null.
  EXPECT_EQ(cursor->Value(0).vt, VT_EMPTY);
}

class EmptyContactDbTest : public DemoDatabaseTest {
  bool WithDemoData() const override { return false; }
};

// The default user exists even without demo data, and each listed table must exist to give its
// count of 0.
TEST_F(EmptyContactDbTest, HoldsOnlyTheDefaultUserAndEveryTable) {
  EXPECT_EQ(db_->DefaultUserGuid(), kDefaultUserGuid);
  EXPECT_EQ(Column("SELECT Count(*) FROM Users"), std::vector<std::string>{"1"});
  for (const char* table :
       {"Contacts", "Doc", "ActionTemplate", "ConPhone", "Addresses", "ConCodes", "IntCodes",
        "CONTYPES", "KVR_Data", "PLX_Data", "KVR_PayItem_Data", "KVR_QuickPick", "PLX_QuickPick",
        "KVR_Calculations", "PLX_Calculations"}) {
    EXPECT_EQ(Column(std::string("SELECT Count(*) FROM ") + table), std::vector<std::string>{"0"})
        << table;
  }
}

TEST_F(EmptyContactDbTest, CreateReplacesAFileAndOpenRefusesOthers) {
  std::string error;
  // The file is closed before Create replaces it. The 14 contacts then show that the empty
  // database gave way to one with demo data.
  db_.reset();
  db_ = ContactDb::Create(Path(), true, &error);
  ASSERT_TRUE(db_) << error;
  EXPECT_EQ(Column("SELECT Count(*) FROM Contacts"), std::vector<std::string>{"14"});

  // SQLite by default creates a missing file when opening it, whereas Open must fail instead.
  EXPECT_FALSE(ContactDb::Open((dir_ / "missing.db").string(), &error));
  const std::string other = (dir_ / "other.txt").string();
  // The stream is a temporary, so the text is flushed and the file closed before Open reads it.
  std::ofstream(other) << "not a database";
  EXPECT_FALSE(ContactDb::Open(other, &error));
  EXPECT_FALSE(error.empty());
}

TEST(ValueToTextTest, PrintsFixedForms) {
  CY cy;
  // A CY counts ten-thousandths, so 12345000 / 10000 gives 1234.5.
  cy.int64 = 12345000;  // 1234.5
  // A date with no fraction prints without a time, while .75 of a day adds 18:00:00. 0.1 must
  // print in its short form, without the digits of its binary approximation.
  const std::pair<Variant, const char*> cases[] = {
      {Variant::Null(), "NULL"},
      {Variant(), ""},
      {Variant::Bool(true), "True"},
      {Variant::Bool(false), "False"},
      {Variant::Date(46374), "2026/12/18"},
      {Variant::Date(46374.75), "2026/12/18 18:00:00"},
      {Variant(cy), "1234.5"},
      {Variant(SHORT(-7)), "-7"},
      {Variant(LONG(40000)), "40000"},
      {Variant(0.1), "0.1"},
      {Variant(1e21), "1e+21"},
      {Variant("{guid {A0000000-0000-4000-8000-000000000001}}"),
       "{guid {A0000000-0000-4000-8000-000000000001}}"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(ValueToText(value), text) << text;
}

TEST(DateSerialTest, ConvertsBothWaysAroundTheEpoch) {
  struct Case {
    DateParts parts;
    double serial;
  };
  // Serials count days from 1899/12/30. Before that day the fraction still counts forward in size:
  // 06:00 on 1899/12/29 is day -1 with a quarter, written -1.25 and not -0.75. 1900/3/1 is 61, as
  // 1900 has no February 29.
  const Case cases[] = {
      {{1899, 12, 30, 0, 0, 0}, 0},        {{2000, 1, 1, 0, 0, 0}, 36526},
      {{2026, 12, 18, 12, 0, 0}, 46374.5}, {{1899, 12, 29, 6, 0, 0}, -1.25},
      {{1900, 3, 1, 0, 0, 0}, 61},         {{2024, 2, 29, 23, 59, 59}, 45351 + 86399 / 86400.0},
  };
  for (const Case& c : cases) {
    double serial = 0;
    ASSERT_TRUE(DateFromParts(c.parts, &serial));
    EXPECT_DOUBLE_EQ(serial, c.serial);
    DateParts back;
    ASSERT_TRUE(DateToParts(serial, &back));
    EXPECT_EQ(back.year, c.parts.year);
    EXPECT_EQ(back.month, c.parts.month);
    EXPECT_EQ(back.day, c.parts.day);
    // The time of day is compared as seconds, so 23:59:59 must come back as 86399 despite the
    // rounding of the fraction.
    EXPECT_EQ(back.hour * 3600 + back.minute * 60 + back.second,
              c.parts.hour * 3600 + c.parts.minute * 60 + c.parts.second);
  }
  double serial;
  // Refused are a February 29 outside a leap year, a two-digit year and hour 24; none may roll
  // over into a neighbouring date.
  EXPECT_FALSE(DateFromParts({2023, 2, 29, 0, 0, 0}, &serial));
  EXPECT_FALSE(DateFromParts({99, 1, 1, 0, 0, 0}, &serial));
  EXPECT_FALSE(DateFromParts({2026, 1, 1, 24, 0, 0}, &serial));
}

}  // namespace
}  // namespace hostapp
