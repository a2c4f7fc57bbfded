// The sort keys a loading makes from the values it read: amounts rounded as
// the rows show them, whole-day dates, and the text for everything else or
// where the locale's texts would not read back as the value.
#include "zone/load_sort_keys.h"

#include <gtest/gtest.h>

#include "common/currency_text.h"
#include "platform/win/locale.h"

namespace {

// Checks the keys LoadSortKeys gives for single values. Each test builds it from a column's type
// digit and a function returning the shown text, then asks KeyOf for a key and compares its kind
// and, where there is one, its amount or date. The expected texts depend on the user default
// locale, so the locale has to be set before the keys are built.
CY Amount(int64_t tenThousandths) {
  CY amount{};
  amount.int64 = tenThousandths;
  return amount;
}

class LoadSortKeysTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(SetUserDefaultLocale(LCID_ZH_CN)); }
  // The amounts test ends with the German locale set, so zh-CN is put back for whatever runs next.
  void TearDown() override { SetUserDefaultLocale(LCID_ZH_CN); }

  // What the list shows: currency as currency, anything else as its text.
  static std::string Shown(const Variant& value) {
    if (value.vt == VT_CY) return FormatCurrencyAmount(value.cyVal, ReadCurrencySeparators());
    std::string text;
    return value.ToString(&text) ? text : std::string();
  }
};

TEST_F(LoadSortKeysTest, AmountsAreKeyedRoundedAsShownHalfAwayFromZero) {
  for (const LCID locale : {LCID_ZH_CN, LCID_DE_DE}) {
    ASSERT_TRUE(SetUserDefaultLocale(locale));
    // Built inside the loop, after the locale is set, so that each locale gets keys made under its
    // own texts.
    const LoadSortKeys keys(ListSortKey::kAmountColumn, &Shown);
    struct Case {
      int64_t amount;
      int64_t key;
    };
    // Amounts count ten-thousandths and keys are multiples of 100: 10049 (1.0049) goes down to
    // 10000, 10050 up to 10100, and -10050 away from zero to -10100. 999950 carries over into
    // 1000000.
    const Case cases[] = {
        {0, 0},          {10049, 10000},   {10050, 10100},  {-10050, -10100},
        {-10049, -10000}, {12345678, 12345700}, {999950, 1000000},
    };
    for (const Case& c : cases) {
      const ListSortKey key = keys.KeyOf(Variant(Amount(c.amount)));
      ASSERT_EQ(key.kind(), ListSortKey::Kind::kAmount) << c.amount;
      EXPECT_EQ(key.amount(), c.key) << c.amount;
    }
    // Other values are read from their text.
    EXPECT_EQ(keys.KeyOf(Variant(12.5)).kind(), ListSortKey::Kind::kFromText);
    EXPECT_EQ(keys.KeyOf(Variant("12.5")).kind(), ListSortKey::Kind::kFromText);
    EXPECT_EQ(keys.KeyOf(Variant::Null()).kind(), ListSortKey::Kind::kFromText);
  }
}

TEST_F(LoadSortKeysTest, WholeDayDatesAreKeyedByTheirDateAndOthersReadFromTheirText) {
  const LoadSortKeys keys(ListSortKey::kDateColumn, &Shown);
  // Day 46112 is 31 March 2026; the .25 added further down makes it six in the morning.
  const ListSortKey day = keys.KeyOf(Variant::Date(46112));
  ASSERT_EQ(day.kind(), ListSortKey::Kind::kDate);
  EXPECT_EQ(day.date(), 46112);
  EXPECT_EQ(keys.KeyOf(Variant::Date(46112.25)).kind(), ListSortKey::Kind::kFromText)
      << "the time the text shows";
  EXPECT_EQ(keys.KeyOf(Variant(Amount(10000))).kind(), ListSortKey::Kind::kFromText);
}

TEST_F(LoadSortKeysTest, TextsThatWouldNotReadBackAsTheValueLeaveEveryKeyToTheText) {
  struct Case {
    const char* what;
    char typeDigit;
    LoadSortKeys::ShownText shown;
    Variant value;
  };
  // Integer division shows 10050 as "1", which reads back as 10000 and not as the value.
  const Case cases[] = {
      {"amounts shown without their decimals", ListSortKey::kAmountColumn,
       [](const Variant& v) { return std::to_string(v.cyVal.int64 / 10000); },
       Variant(Amount(10050))},
      {"amounts shown as nothing", ListSortKey::kAmountColumn,
       [](const Variant&) { return std::string(); }, Variant(Amount(10050))},
      {"dates shown with a two-digit year", ListSortKey::kDateColumn,
       [](const Variant& v) {
         std::string text = Shown(v);
         // "1927/5/18" as "27/5/18"
         return text.size() > 2 ? text.substr(2) : text;
       },
       Variant::Date(46112)},
      {"a text column", ' ', &Shown, Variant(Amount(10050))},
  };
  for (const Case& c : cases) {
    const LoadSortKeys keys(c.typeDigit, c.shown);
    EXPECT_EQ(keys.KeyOf(c.value).kind(), ListSortKey::Kind::kFromText) << c.what;
  }
}

}  // namespace
