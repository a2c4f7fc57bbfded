/*
 * Checks how GetCurrencyFormat and GetNumberFormat turn decimal text into amounts and numbers,
 * with a locale's own format or an explicit one. A table of parameterized cases runs through
 * Format for the three locales; the later tests use Currency and Number to vary single fields of a
 * format. The rest covers refused input, buffer counts and a result written over its own input.
 * The functions return a character count including the terminator, or 0 with the reason in
 * GetLastError.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/win/locale.h"
#include "tests/common/param_name.h"

namespace {

constexpr int kBuffer = 128;

enum class Kind { kCurrency, kNumber };

// Formats with the locale's own format; "" stands for a refused value.
std::string Format(Kind kind, LCID lcid, const char* value) {
  // A call that reports success without writing anything shows up as "untouched".
  std::string out = "untouched";
  // A null format selects the locale's own.
  const int n = kind == Kind::kCurrency ? GetCurrencyFormat(lcid, 0, value, nullptr, &out, kBuffer)
                                        : GetNumberFormat(lcid, 0, value, nullptr, &out, kBuffer);
  if (n == 0) {
    // The table can't tell one refusal from another, so the error is checked here.
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER) << value;
    return "";
  }
  return out;
}

struct LocaleCase {
  LCID lcid;
  Kind kind;
  const char* value;
  const char* expected;  // "" when the value is not a number
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe a failing case, so it
// has to stay in the namespace of LocaleCase.
void PrintTo(const LocaleCase& c, std::ostream* os) {
  *os << param_name::LocaleName(c.lcid) << (c.kind == Kind::kCurrency ? " currency" : " number")
      << " \"" << c.value << "\"";
}

// GoogleTest wants unique names made of letters, digits and underscores, so the value goes through
// Spelt. Two rows with the same locale, kind and value would clash.
std::string CaseName(const ::testing::TestParamInfo<LocaleCase>& info) {
  const LocaleCase& c = info.param;
  return param_name::LocaleName(c.lcid) + (c.kind == Kind::kCurrency ? "_Currency_" : "_Number_") +
         param_name::Spelt(c.value);
}

class LocaleFormatTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleFormatTest, FormatsWithTheLocalesOwnFormat) {
  const LocaleCase& c = GetParam();
  EXPECT_EQ(Format(c.kind, c.lcid, c.value), c.expected) << c.value;
}

constexpr Kind C = Kind::kCurrency;
constexpr Kind N = Kind::kNumber;

// Rounding must work on the text: as a double 2.675 lies slightly below the half and would give
// 2.67, not the expected 2.68. The sign is decided after rounding, so "-0.004" loses it and
// "-0.005" becomes -0.01. The input syntax is the same for all locales: an optional minus, digits
// and at most one point. So "1234,56" is refused in German too, although German output uses the
// comma.
INSTANTIATE_TEST_SUITE_P(
    ThreeLocales, LocaleFormatTest,
    ::testing::Values(
        // The locales' shapes of a positive and a negative amount.
        LocaleCase{LCID_ZH_CN, C, "1234.56", "¥1,234.56"},
        LocaleCase{LCID_ZH_CN, C, "-1234.56", "¥-1,234.56"},
        LocaleCase{LCID_EN_US, C, "1234.56", "$1,234.56"},
        LocaleCase{LCID_EN_US, C, "-1234.56", "($1,234.56)"},
        LocaleCase{LCID_DE_DE, C, "1234.56", "1.234,56 €"},
        LocaleCase{LCID_DE_DE, C, "-1234.56", "-1.234,56 €"},
        LocaleCase{LCID_ZH_CN, N, "-1234.56", "-1,234.56"},
        LocaleCase{LCID_EN_US, N, "1234567.5", "1,234,567.50"},
        LocaleCase{LCID_DE_DE, N, "-1234567.5", "-1.234.567,50"},
        // Rounding on the decimal digits, half away from zero.
        LocaleCase{LCID_ZH_CN, C, "2.675", "¥2.68"}, LocaleCase{LCID_ZH_CN, C, "2.665", "¥2.67"},
        LocaleCase{LCID_ZH_CN, C, "2.6749999", "¥2.67"},
        LocaleCase{LCID_ZH_CN, C, "-2.675", "¥-2.68"},
        LocaleCase{LCID_ZH_CN, C, "999.995", "¥1,000.00"},
        LocaleCase{LCID_DE_DE, C, "-9999999.999", "-10.000.000,00 €"},
        // A value that rounds to zero is not negative.
        LocaleCase{LCID_ZH_CN, C, "-0.004", "¥0.00"}, LocaleCase{LCID_EN_US, C, "-0.004", "$0.00"},
        LocaleCase{LCID_DE_DE, N, "-0", "0,00"}, LocaleCase{LCID_ZH_CN, C, "-0.005", "¥-0.01"},
        // Shapes the reader takes.
        LocaleCase{LCID_ZH_CN, C, ".5", "¥0.50"}, LocaleCase{LCID_ZH_CN, C, "-.5", "¥-0.50"},
        LocaleCase{LCID_ZH_CN, C, "5.", "¥5.00"}, LocaleCase{LCID_ZH_CN, C, "000123", "¥123.00"},
        LocaleCase{LCID_ZH_CN, C, "0", "¥0.00"},
        LocaleCase{LCID_ZH_CN, N, "123456789012345678901234", "123,456,789,012,345,678,901,234.00"},
        // Shapes it refuses.
        LocaleCase{LCID_ZH_CN, C, "", ""}, LocaleCase{LCID_ZH_CN, C, ".", ""},
        LocaleCase{LCID_ZH_CN, C, "-", ""}, LocaleCase{LCID_ZH_CN, C, "-.", ""},
        LocaleCase{LCID_ZH_CN, C, " 12", ""}, LocaleCase{LCID_ZH_CN, C, "12 ", ""},
        LocaleCase{LCID_ZH_CN, C, "1,234.56", ""}, LocaleCase{LCID_DE_DE, C, "1234,56", ""},
        LocaleCase{LCID_ZH_CN, C, "1e5", ""}, LocaleCase{LCID_ZH_CN, N, "+1", ""},
        LocaleCase{LCID_ZH_CN, N, "1.2.3", ""}, LocaleCase{LCID_ZH_CN, N, "--1", ""},
        LocaleCase{LCID_ZH_CN, N, "1-", ""}, LocaleCase{LCID_EN_US, N, "abc", ""}),
    CaseName);

// An explicit format with one digit and "$", for the sign patterns.
CURRENCYFMT PatternFormat(UINT negative, UINT positive) {
  // One fraction digit, a leading zero and groups of three, then the separators, the two sign
  // orders and the symbol.
  return CURRENCYFMT{1, 1, 3, ".", ",", negative, positive, "$"};
}

// The explicit format replaces the locale's, so the English locale passed here doesn't shape the
// result.
std::string Currency(const char* value, const CURRENCYFMT& format) {
  std::string out;
  return GetCurrencyFormat(LCID_EN_US, 0, value, &format, &out, kBuffer) ? out : "<failed>";
}

std::string Number(const char* value, const NUMBERFMT& format) {
  std::string out;
  return GetNumberFormat(LCID_EN_US, 0, value, &format, &out, kBuffer) ? out : "<failed>";
}

// The index in the table is the order itself. It sets the places of sign, symbol and space
// together, and orders 0, 4, 14 and 15 use parentheses instead of a minus.
TEST(CurrencyFormatTest, AllSixteenNegativeOrders) {
  const char* expected[] = {"($1.1)", "-$1.1",  "$-1.1",   "$1.1-",  "(1.1$)", "-1.1$",
                            "1.1-$",  "1.1$-",  "-1.1 $",  "-$ 1.1", "1.1 $-", "$ 1.1-",
                            "$ -1.1", "1.1- $", "($ 1.1)", "(1.1 $)"};
  for (UINT order = 0; order < 16; ++order) {
    EXPECT_EQ(Currency("-1.1", PatternFormat(order, 0)), expected[order]) << order;
  }
}

TEST(CurrencyFormatTest, AllFourPositiveOrders) {
  const char* expected[] = {"$1.1", "1.1$", "$ 1.1", "1.1 $"};
  for (UINT order = 0; order < 4; ++order) {
    EXPECT_EQ(Currency("1.1", PatternFormat(0, order)), expected[order]) << order;
  }
}

// Numbers have an order table of their own: 1 is "-1.1" here but "-$1.1" for currency, so the two
// can't be swapped.
TEST(NumberFormatTest, AllFiveNegativeOrders) {
  const char* expected[] = {"(1.1)", "-1.1", "- 1.1", "1.1-", "1.1 -"};
  for (UINT order = 0; order < 5; ++order) {
    EXPECT_EQ(Number("-1.1", NUMBERFMT{1, 1, 3, ".", ",", order}), expected[order]) << order;
  }
}

// The decimal digits of Grouping are group sizes, read from the left and applied outward from the
// decimal separator. The last size repeats unless a 0 follows it. With 32, 1234567 splits off 567,
// then 34, then 12; with 320, 123456789 gives 789, then 56, and 1234 stays whole.
TEST(NumberFormatTest, GroupingDigitsLeadingZeroAndSeparators) {
  struct Case {
    NUMBERFMT format;
    const char* value;
    const char* expected;
  };
  // Rounding comes before grouping: 99999.995 becomes 100000.00 and is then split by 32 into 1, 00
  // and 000. Without a leading zero "0.5" starts at the separator, but "0.4" with no fraction
  // digits still gives "0", as nothing would be left otherwise.
  const Case cases[] = {
      {{1, 1, 0, ".", ",", 1}, "1234567", "1234567.0"},          // no groups
      {{1, 1, 3, ".", ",", 1}, "1234567", "1,234,567.0"},        // threes
      {{1, 1, 32, ".", ",", 1}, "1234567", "12,34,567.0"},       // three, then twos
      {{1, 1, 30, ".", ",", 1}, "1234567", "1234,567.0"},        // one group of three
      {{1, 1, 320, ".", ",", 1}, "123456789", "1234,56,789.0"},  // three, two, the rest
      {{1, 1, 302, ".", ",", 1}, "123456789", "123456,789.0"},   // a zero takes the rest
      {{1, 1, 1, ".", ",", 1}, "1234", "1,2,3,4.0"},
      {{1, 1, 3, ".", ",", 1}, "123", "123.0"},
      {{2, 0, 3, ".", ",", 1}, "0.5", ".50"},  // no leading zero
      {{2, 0, 3, ".", ",", 1}, "-0.5", "-.50"},
      {{0, 1, 3, ".", ",", 1}, "2.5", "3"},  // no fraction digits
      {{0, 0, 3, ".", ",", 1}, "0.4", "0"},
      {{9, 1, 3, ".", ",", 1}, "1.1234567895", "1.123456790"},
      {{2, 1, 3, "<dec>", "'", 1}, "12345.678", "12'345<dec>68"},  // longer separators
      // A carry through every digit makes a new group.
      {{2, 0, 32, ".", ",", 1}, "99999.995", "1,00,000.00"},
      {{1, 1, 3, "·", " ", 1}, "999999.96", "1 000 000·0"},  // narrow spaces
      {{0, 1, 3, ".", ",", 1}, "-0.4", "0"},                 // rounds to zero: no sign
      {{0, 1, 3, ".", ",", 1}, "-0.5", "-1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Number(c.value, c.format), c.expected) << c.value << " " << c.format.Grouping;
  }
}

TEST(CurrencyFormatTest, LongValuesKeepEveryDigit) {
  // Sixty nines that round up to 1 and sixty zeros, in twenty groups.
  const std::string value = std::string(60, '9') + ".995";
  std::string expected = "¥1";
  for (int i = 0; i < 20; ++i) expected += ",000";
  expected += ".00";
  std::string out;
  // One symbol, the digit 1, twenty groups of four characters and ".00" make 85, and the
  // terminator 86. The minus below adds one more.
  EXPECT_EQ(GetCurrencyFormat(LCID_ZH_CN, 0, value.c_str(), nullptr, &out, 200), 86);
  EXPECT_EQ(out, expected);
  EXPECT_EQ(GetCurrencyFormat(LCID_ZH_CN, 0, ("-" + value).c_str(), nullptr, &out, 200), 87);
  // Skips the two bytes of "¥" so that the minus can go between symbol and digits.
  EXPECT_EQ(out, "¥-" + expected.substr(2));
}

TEST(NumberFormatTest, BadFormatFieldsAndFlagsAreRefused) {
  std::string out;
  // Each bad field is one past its limit: nine fraction digits and negative order 4 are accepted
  // above, ten and 5 are not.
  const NUMBERFMT tooManyDigits{10, 1, 3, ".", ",", 1};
  const NUMBERFMT badNegative{2, 1, 3, ".", ",", 5};
  for (const NUMBERFMT& f : {tooManyDigits, badNegative}) {
    EXPECT_EQ(GetNumberFormat(LCID_EN_US, 0, "1", &f, &out, kBuffer), 0);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  }
  // Again one past the last entries of the order tables, 15 and 3.
  const CURRENCYFMT badNegativeCurrency = PatternFormat(16, 0);
  const CURRENCYFMT badPositiveCurrency = PatternFormat(0, 4);
  for (const CURRENCYFMT& f : {badNegativeCurrency, badPositiveCurrency}) {
    EXPECT_EQ(GetCurrencyFormat(LCID_EN_US, 0, "1", &f, &out, kBuffer), 0);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  }
  // Flags go only with the locale's own format.
  const CURRENCYFMT good = PatternFormat(0, 0);
  // The flag itself is valid, as the call with a null format below shows; only combining it with
  // an explicit format is refused.
  EXPECT_EQ(GetCurrencyFormat(LCID_EN_US, LOCALE_NOUSEROVERRIDE, "1", &good, &out, kBuffer), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_FLAGS);
  // 0x4 is refused even with the locale's own format.
  EXPECT_EQ(GetNumberFormat(LCID_EN_US, 0x4, "1", nullptr, &out, kBuffer), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_FLAGS);
  EXPECT_GT(GetNumberFormat(LCID_EN_US, LOCALE_NOUSEROVERRIDE, "1", nullptr, &out, kBuffer), 0);
  EXPECT_EQ(GetCurrencyFormat(0x0411, 0, "1", nullptr, &out, kBuffer), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(GetCurrencyFormat(LCID_EN_US, 0, nullptr, nullptr, &out, kBuffer), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

TEST(CurrencyFormatTest, BufferCountsCharactersWithTerminator) {
  std::string out = "old";
  // "¥1,234.56": nine characters (ten bytes) and the terminator.
  EXPECT_EQ(GetCurrencyFormat(LCID_ZH_CN, 0, "1234.56", nullptr, nullptr, 0), 10);
  EXPECT_EQ(GetCurrencyFormat(LCID_ZH_CN, 0, "1234.56", nullptr, &out, 0), 10);
  EXPECT_EQ(out, "old");  // asking for the size writes nothing
  // Nine characters fit but the terminator doesn't, so the call fails and empties `out`, unlike
  // the size query above.
  EXPECT_EQ(GetCurrencyFormat(LCID_ZH_CN, 0, "1234.56", nullptr, &out, 9), 0);
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  EXPECT_EQ(out, "");
  EXPECT_EQ(GetCurrencyFormat(LCID_ZH_CN, 0, "1234.56", nullptr, &out, 10), 10);
  EXPECT_EQ(out, "¥1,234.56");
  // A refused value is refused whatever the buffer.
  EXPECT_EQ(GetCurrencyFormat(LCID_ZH_CN, 0, "x", nullptr, nullptr, 0), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

// The value points into the very string that receives the result, so it must be read completely
// before anything is written. "($1,234.50)" is 11 characters and the terminator, hence 12.
TEST(CurrencyFormatTest, ValueMayBeTheResultsOwnText) {
  std::string text = "-1234.5";
  EXPECT_EQ(GetCurrencyFormat(LCID_EN_US, 0, text.c_str(), nullptr, &text, kBuffer), 12);
  EXPECT_EQ(text, "($1,234.50)");
  text = "1234567.891";
  EXPECT_EQ(GetNumberFormat(LCID_DE_DE, 0, text.c_str(), nullptr, &text, kBuffer), 13);
  EXPECT_EQ(text, "1.234.567,89");
}

TEST(CurrencyFormatTest, UserDefaultAliasFollowsTheUserLocale) {
  std::string out;
  ASSERT_TRUE(SetUserDefaultLocale(LCID_DE_DE));
  GetCurrencyFormat(LOCALE_USER_DEFAULT_ID, 0, "-5", nullptr, &out, kBuffer);
  EXPECT_EQ(out, "-5,00 €");
  // Also puts back the default that other tests expect, as no fixture does it here. The system
  // alias is seen to follow the user's locale as well.
  ASSERT_TRUE(SetUserDefaultLocale(LCID_ZH_CN));
  GetCurrencyFormat(LOCALE_SYSTEM_DEFAULT_ID, 0, "-5", nullptr, &out, kBuffer);
  EXPECT_EQ(out, "¥-5.00");
}

}  // namespace
