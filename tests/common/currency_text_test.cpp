#include "common/currency_text.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/com/variant.h"
#include "platform/win/locale.h"
#include "tests/common/param_name.h"

namespace {

struct CurrencyCase {
  LCID locale;
  const char* input;
  const char* expected;
};

void PrintTo(const CurrencyCase& c, std::ostream* os) {
  *os << param_name::LocaleName(c.locale) << " \"" << c.input << "\"";
}

class CurrencyTextTest : public ::testing::TestWithParam<CurrencyCase> {
 protected:
  void TearDown() override { SetUserDefaultLocale(LCID_ZH_CN); }
};

TEST_P(CurrencyTextTest, FormatsInTheUserLocale) {
  const CurrencyCase& c = GetParam();
  ASSERT_TRUE(SetUserDefaultLocale(c.locale));
  EXPECT_EQ(FormatCurrencyText(c.input), c.expected) << "input \"" << c.input << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Locales, CurrencyTextTest,
    ::testing::Values(
        // A comma for thousands and a point for decimals.
        CurrencyCase{LCID_ZH_CN, " 1,234.56", "¥1,234.56"},
        CurrencyCase{LCID_ZH_CN, "1234.5", "¥1,234.50"},
        CurrencyCase{LCID_ZH_CN, "-1234.56", "¥-1,234.56"}, CurrencyCase{LCID_ZH_CN, "0", "¥0.00"},
        CurrencyCase{LCID_EN_US, "\t1,234.56", "$1,234.56"},
        // A point for thousands and a comma for decimals: the local way.
        CurrencyCase{LCID_DE_DE, "1.234,56", "1.234,56 €"},
        CurrencyCase{LCID_DE_DE, "1234,5", "1.234,50 €"},
        // Trailing blanks stay and make the text no number; so do letters.
        CurrencyCase{LCID_ZH_CN, "12 ", ""}, CurrencyCase{LCID_ZH_CN, "abc", ""},
        CurrencyCase{LCID_ZH_CN, "", ""}, CurrencyCase{LCID_DE_DE, "12.5.3,x", ""}),
    [](const auto& info) {
      return param_name::LocaleName(info.param.locale) + "_" + param_name::Spelt(info.param.input);
    });

TEST(CurrencyText, StaysWithinItsRoom) {
  SetUserDefaultLocale(LCID_ZH_CN);
  // Formats to far more than 127 characters: no text at all.
  EXPECT_EQ(FormatCurrencyText(std::string(120, '9')), "");
  EXPECT_FALSE(FormatCurrencyText(std::string(60, '9')).empty());
}

TEST(CurrencyText, LongInputsLoseTheirSeparators) {
  SetUserDefaultLocale(LCID_ZH_CN);
  // 139 characters that read as seventy ones.
  std::string input = "1";
  for (int i = 0; i < 69; ++i) input += ",1";
  std::string expected;
  ASSERT_GT(GetCurrencyFormat(LCID_ZH_CN, 0, std::string(70, '1').c_str(), nullptr, &expected, 128),
            0);
  EXPECT_EQ(FormatCurrencyText(input), expected);
  EXPECT_EQ(FormatCurrencyText(input + ".5"), expected.substr(0, expected.size() - 3) + ".50");
}

}  // namespace

// An amount's currency text is the text of its locale text, read back; made
// straight from the amount where that reading gives the plain decimal, and
// the long way where the separators say it would not.
TEST(CurrencyText, AnAmountFormatsAsItsLocaleText) {
  const int64_t amounts[] = {0,         5000,     12345000,    -12345678,
                             1,         -1,       99999999999, 1000000000000000000LL,
                             INT64_MIN, INT64_MAX};
  for (LCID locale : {LCID_ZH_CN, LCID_EN_US, LCID_DE_DE}) {
    ASSERT_TRUE(SetUserDefaultLocale(locale));
    CurrencySeparators separators = ReadCurrencySeparators();
    EXPECT_TRUE(separators.amountTextReadsPlain) << locale;
    for (int64_t units : amounts) {
      const CY amount{units};
      const Variant value(amount);
      std::string text;
      ASSERT_EQ(VariantToText(&value, 0, &text), S_OK);
      const std::string expected = FormatCurrencyText(text, separators);
      EXPECT_EQ(FormatCurrencyAmount(amount, separators), expected) << locale << " " << units;
      separators.amountTextReadsPlain = false;
      EXPECT_EQ(FormatCurrencyAmount(amount, separators), expected) << locale << " " << units;
      separators.amountTextReadsPlain = true;
    }
  }
  SetUserDefaultLocale(LCID_ZH_CN);
  EXPECT_EQ(FormatCurrencyAmount(CY{12345000}, ReadCurrencySeparators()), "¥1,234.50");
}
