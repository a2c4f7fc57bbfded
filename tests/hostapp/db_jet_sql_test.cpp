/*
 * Table-driven checks of the translation from Jet SQL to SQLite's dialect and of the search for a
 * statement's single source table. Rows pair an input with the exact text expected, or with null
 * where the call has to fail, and a loop feeds them through and names the failing input in its
 * message. Whole statements and bare conditions go through separate entry points, which differ
 * over a closing semicolon. Inputs that a C string or the table cannot express, such as embedded
 * NULs, have tests of their own.
 */
#include <gtest/gtest.h>

#include "hostapp/db/jet_sql.h"

namespace hostapp {
namespace {

// One input and its exact expected output. The comparison is on the whole text, so spacing and
// keyword case count too: Like comes out as LIKE, while Not keeps the case it came in.
struct TranslateCase {
  const char* jet;
  const char* sqlite;  // null: the text is refused
};

TEST(JetSqlTest, TranslatesTheDialect) {
  // Some rows traced. In "100%*" the percent sign is literal, so it gains a backslash and an
  // ESCAPE clause, and only the star becomes a wildcard. Once ESCAPE is in force a literal
  // backslash must be doubled, as in "a_b\*", whereas "a\b" needs no clause and stays as it is.
  // Patterns with # or a bracketed set go to MATCH unchanged, but [*] merely quotes one character
  // and collapses to it. December 18, 2026 is serial 46374, and 6 PM adds 0.75 of a day.
  const TranslateCase cases[] = {
      // GUID literals become the stored text, upper case.
      {"SELECT * FROM T WHERE G = {guid {a0000000-0000-4000-8000-00000000000f}}",
       "SELECT * FROM T WHERE G = '{guid {A0000000-0000-4000-8000-00000000000F}}'"},
      {"G={ GUID  {A0000000-0000-4000-8000-000000000001} }",
       "G='{guid {A0000000-0000-4000-8000-000000000001}}'"},
      // Date literals become DATE serials.
      {"D = #12/18/2026#", "D = 46374"},
      {"D = #2026/12/18#", "D = 46374"},
      {"D = #2026-12-18#", "D = 46374"},
      {"D >= #2026/12/18 12:00#", "D >= 46374.5"},
      {"D < #2026/12/18 6:00:00 PM#", "D < 46374.75"},
      {"D = #1/1/2000#", "D = 36526"},
      // Double-quoted texts are always strings, never names.
      {"Company = \"Acme\"", "Company = 'Acme'"},
      {"SELECT \"ConGUID\" FROM Contacts", "SELECT 'ConGUID' FROM Contacts"},
      {"x = \"say \"\"hi\"\"\"", "x = 'say \"hi\"'"},
      {"x = \"it's\"", "x = 'it''s'"},
      {"x = \"'; DROP TABLE Contacts; --\"", "x = '''; DROP TABLE Contacts; --'"},
      {"Company = \"华北电子\"", "Company = '华北电子'"},
      // Single-quoted texts stay as they are.
      {"x = 'it''s \"ok\"'", "x = 'it''s \"ok\"'"},
      // Like patterns.
      {"Contacts.Company Like \"A*\"", "Contacts.Company LIKE 'A%'"},
      {"x like 'a?c'", "x LIKE 'a_c'"},
      {"x Like \"100%*\"", "x LIKE '100\\%%' ESCAPE '\\'"},
      {"x Like \"a_b\\*\"", "x LIKE 'a\\_b\\\\%' ESCAPE '\\'"},
      {"x Like \"a\\b\"", "x LIKE 'a\\b'"},
      {"x Like \"[*]x[?]\"", "x LIKE '*x?'"},
      {"x Like\"A*\"", "x LIKE 'A%'"},
      {"x Like \"#*\"", "x MATCH '#*'"},
      {"x Not Like \"[a-c]*\"", "x Not MATCH '[a-c]*'"},
      {"x Like \"[!a]*\"", "x MATCH '[!a]*'"},
      // True and False, Mod, & and bracketed names.
      {"Private = True OR Flag = false", "Private = -1 OR Flag = 0"},
      {"5-True", "5- -1"},
      {"x Mod 2 = 1", "x % 2 = 1"},
      {"FirstName & \" \" & LastName", "FirstName || ' ' || LastName"},
      {"SELECT [Order Date], T.[a\"b] FROM T", "SELECT \"Order Date\", T.\"a\"\"b\" FROM T"},
      // Keywords in any case; numbers; one trailing semicolon.
      {"select * from t where x LIKE 'b*' and y = 1.5e3;",
       "select * from t where x LIKE 'b%' and y = 1.5e3;"},
      {"x = .5", "x = .5"},
      // Nothing can start a comment where the text had none.
      {"1 --1", "1 - -1"},
      {"a /* b", "a / * b"},
      {"a <= b <> c >= d", "a <= b <> c >= d"},
      {"a << b", "a < < b"},
      // Refused.
      {"G = {guid {G0000000-0000-4000-8000-000000000001}}", nullptr},
      {"G = {guid {A0000000-0000-4000-8000-00000000001}}", nullptr},
      {"G = {guid A0000000-0000-4000-8000-000000000001}", nullptr},
      {"x = {1}", nullptr},
      {"D = #2026/13/1#", nullptr},
      {"D = #2026/2/30#", nullptr},
      {"D = #tomorrow#", nullptr},
      {"D = #2026/1/1", nullptr},
      {"D = #12/18/26#", nullptr},
      {"x = 'abc", nullptr},
      {"x = \"abc", nullptr},
      {"x = \"a\"\"", nullptr},
      {"SELECT [Name FROM T", nullptr},
      {"SELECT Name] FROM T", nullptr},
      {"SELECT [] FROM T", nullptr},
      {"(a = 1", nullptr},
      {"a = 1)", nullptr},
      {"a = 1) OR (b = 2", nullptr},
      {"x Like Company", nullptr},
      {"x Like \"[ab\"", nullptr},
      {"x Like \"[]\"", nullptr},
      {"SELECT 1; DROP TABLE Contacts", nullptr},
      {"x = @p", nullptr},
      {"x = :p", nullptr},
      {"x = ?", nullptr},
      {"x ! y", nullptr},
      {"x \\ y", nullptr},
      {"x = `y`", nullptr},
      {"x = 12abc", nullptr},
      {"x = 1e", nullptr},
      {"", nullptr},
      {"   \n ", nullptr},
  };
  // Among the refused rows, "a = 1) OR (b = 2" has as many opening as closing parentheses, so a
  // plain count would pass it; the depth must not drop below zero at any point. In the row ending
  // with two double quotes, the pair reads as one quoted quote, which leaves the text unclosed.
  for (const TranslateCase& c : cases) {
    // The marker text shows whether a refused translation left the output alone. Starting from an
    // empty string, a call that cleared it would go unnoticed.
    std::string out = "unchanged", error;
    const bool ok = TranslateJetSql(c.jet, &out, &error);
    if (c.sqlite) {
      EXPECT_TRUE(ok) << c.jet << ": " << error;
      EXPECT_EQ(out, c.sqlite) << c.jet;
    } else {
      // A refusal has three parts: a false result, an untouched output and a non-empty error. The
      // wording of the error is not pinned.
      EXPECT_FALSE(ok) << c.jet << " gave " << out;
      EXPECT_EQ(out, "unchanged") << c.jet;
      EXPECT_FALSE(error.empty()) << c.jet;
    }
  }
}

TEST(JetSqlTest, RefusesNulAndControlBytes) {
  std::string out, error;
  // The length is passed explicitly because a std::string built from the bare literal would end at
  // the NUL. The nine bytes include the NUL and both quotes.
  EXPECT_FALSE(TranslateJetSql(std::string("x = 'a\0b'", 9), &out, &error));
  EXPECT_FALSE(TranslateJetSql(std::string("x = 1\0 OR 1", 11), &out, &error));
  EXPECT_FALSE(TranslateJetSql("x = \x01", &out, &error));
  // An overlong encoding of NUL inside a pattern is kept as its bytes, never
  // made into a NUL that would cut the statement short.
  ASSERT_TRUE(TranslateJetSql("x Like \"a\xC0\x80*\"", &out, &error)) << error;
  // Bytes C0 and 80 come through unchanged, and the star after them is still translated, so the
  // odd bytes do not upset the reading of the rest of the pattern.
  EXPECT_EQ(out, "x LIKE 'a\xC0\x80%'");
}

// A whole statement may end in one semicolon, but a condition may not, even though the rest of the
// text is valid.
TEST(JetSqlTest, ConditionHoldsNoSemicolon) {
  std::string out, error;
  EXPECT_TRUE(TranslateJetCondition("Company Like \"A*\"", &out, &error));
  EXPECT_EQ(out, "Company LIKE 'A%'");
  EXPECT_FALSE(TranslateJetCondition("Company = 'x';", &out, &error));
}

// A statement and the bare table name expected from it, without brackets or alias.
struct TableCase {
  const char* jet;
  const char* table;  // null: not a single-table SELECT
};

// Only the outer FROM decides: a subquery in WHERE may list several tables and Doc is still found.
// Joins, comma lists, DISTINCT, grouping, UNION and a subquery as the source make the answer
// negative, even where just one table is named, as in SELECT DISTINCT SalesRep FROM KVR_Data.
TEST(JetSqlTest, FindsTheOneTableOfAPlainSelect) {
  const TableCase cases[] = {
      {"SELECT * FROM KVR_Data WHERE GUID = {guid {A0000000-0000-4000-8000-000000000001}}",
       "KVR_Data"},
      {" select DataField, Value from KVR_QuickPick order by Value", "KVR_QuickPick"},
      {"SELECT * FROM [KVR_PayItem_Data] AS p WHERE p.Comment = 'x'", "KVR_PayItem_Data"},
      {"SELECT * FROM Doc d WHERE FollowUpGUID IN (SELECT DocGUID FROM Doc, Contacts)", "Doc"},
      {"SELECT * FROM Doc;", "Doc"},
      {"SELECT * FROM Contacts, KVR_Data WHERE Contacts.ConGUID = KVR_Data.ContactGUID", nullptr},
      {"SELECT * FROM Contacts INNER JOIN KVR_Data ON 1 = 1", nullptr},
      {"SELECT DISTINCT SalesRep FROM KVR_Data", nullptr},
      {"SELECT Status, Count(*) FROM KVR_Data GROUP BY Status", nullptr},
      {"SELECT * FROM (SELECT * FROM KVR_Data)", nullptr},
      {"SELECT * FROM A UNION SELECT * FROM B", nullptr},
      {"DELETE FROM KVR_Data", nullptr},
      {"SELECT 1", nullptr},
      {"SELECT * FROM 'x", nullptr},
  };
  for (const TableCase& c : cases) {
    std::string table;
    const bool found = FindSingleTable(c.jet, &table);
    if (c.table) {
      EXPECT_TRUE(found) << c.jet;
      EXPECT_EQ(table, c.table) << c.jet;
    } else {
      // The content of table after a negative answer is not checked; it is printed only to show
      // what was wrongly found.
      EXPECT_FALSE(found) << c.jet << " gave " << table;
    }
  }
}

}  // namespace
}  // namespace hostapp
