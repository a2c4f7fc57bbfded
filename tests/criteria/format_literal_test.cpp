// Typed values as SQL literals: texts in double quotes with their quotes
// doubled, dates as Jet dates whatever the locale, amounts as plain
// numbers, restricted texts checked against their pick list; a refused
// value comes back as typed.
#include "tests/criteria/criteria_fixture.h"

namespace criteria_test {
namespace {

using FormatLiteralTest = CriteriaTest;

// Positions: 3 the description (text), 4 the revenue (currency), 6 the
// creation date (date), 1 the status (restricted text).
constexpr SHORT kDescription = 3;
constexpr SHORT kRevenue = 4;
constexpr SHORT kCreated = 6;
constexpr SHORT kStatus = 1;

struct LiteralCase {
  const char* typed;
  SHORT position;
  SHORT skip;
  HRESULT answer;
  const char* out;
};

}  // namespace

// The fixture's helpers are protected; the table runs inside the test.
class FormatLiteralTable : public FormatLiteralTest {
 protected:
  void Expect(const std::vector<LiteralCase>& cases) {
    for (const LiteralCase& c : cases) {
      SCOPED_TRACE(std::string(c.typed) + " at " + std::to_string(c.position));
      std::string out;
      EXPECT_EQ(Format(c.typed, c.position, c.skip, &out), c.answer);
      EXPECT_EQ(out, c.out);
    }
  }
};

TEST_F(FormatLiteralTable, ChineseLocale) {
  Create();
  SHORT count = 0;
  literals_->GetFieldCount(&count);
  Expect({
      {"  'abc' ", kDescription, 0, 1, "\"abc\""},
      {"a\"b", kDescription, 0, 1, "\"a\"\"b\""},
      {"王\"五", kDescription, 0, 1, "\"王\"\"五\""},
      {"#2024/4/3#", kCreated, 0, 1, "#2024/4/3#"},
      {"'2024/4/3'", kCreated, 0, 1, "#2024/4/3#"},
      {"2024/04/03", kCreated, 0, 1, "#2024/4/3#"},
      {"xyz", kCreated, 0, 0, "xyz"},
      {"2026/2/30", kCreated, 0, 0, "2026/2/30"},
      {"2026/13/1", kCreated, 0, 0, "2026/13/1"},
      {"10000/1/1", kCreated, 0, 0, "10000/1/1"},
      {"1,234.50", kRevenue, 0, 1, "1234.5"},
      {"五万", kRevenue, 0, 0, "五万"},
      {"abc", kDescription, -1, 0, "abc"},
      {"abc", kDescription, 1, 1, "abc"},
      {"abc", count, 0, 0, "abc"},
      {"abc", -1, 0, 0, "abc"},
  });
}

TEST_F(FormatLiteralTable, DatesAndAmountsInOtherLocales) {
  Create();
  SetUserDefaultLocale(kEnglishUs);
  Expect({
      {"4/3/2024", kCreated, 0, 1, "#2024/4/3#"},
      {"1,234.50", kRevenue, 0, 1, "1234.5"},
      {"13/1/2026", kCreated, 0, 1, "#2026/1/13#"},  // no 13th month: day first
      {"13/13/2026", kCreated, 0, 0, "13/13/2026"},
  });
  SetUserDefaultLocale(kGerman);
  Expect({
      {"03.04.2024", kCreated, 0, 1, "#2024/4/3#"},
      {"1.234,50", kRevenue, 0, 1, "1234.5"},
      {"1,234.50", kRevenue, 0, 0, "1,234.50"},
  });
}

TEST_F(FormatLiteralTable, RestrictedTextMustBeInThePickListWhateverItsCase) {
  RunSql(std::string("DELETE FROM ") + (kKvr ? "KVR_QuickPick" : "PLX_QuickPick") +
         " WHERE DataField = '[Status]'");
  RunSql(std::string("INSERT INTO ") + (kKvr ? "KVR_QuickPick" : "PLX_QuickPick") +
         " (DataField, Value) VALUES ('[Status]', 'Active')");
  Create();
  Expect({
      {"active", kStatus, 0, 1, "\"active\""},
      {"Other", kStatus, 0, 0, "Other"},
  });
  // The value is kept as given; its index compares exactly.
  ASSERT_EQ(SetValue(2, "active"), S_OK);
  SHORT index = -1;
  dual_->get_StatusNum(&index);
  EXPECT_EQ(index, 0);
  ASSERT_EQ(SetValue(2, "Active"), S_OK);
  dual_->get_StatusNum(&index);
  EXPECT_EQ(index, 1);
}

TEST_F(FormatLiteralTable, RestrictedTextWithoutADatabaseIsNotChecked) {
  Create(false);
  Expect({{"Other", kStatus, 0, 1, "\"Other\""}});
}

}  // namespace criteria_test
