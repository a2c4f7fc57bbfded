#include "common/amount_format.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <map>
#include <string>

#include "platform/com/variant.h"
#include "platform/win/locale.h"

namespace {

// Amounts in ten-thousandths: zero, whole and fractional amounts, the
// rounding edges of two decimals (half up, half a unit less, a carry into
// the whole part and into a new digit group), amounts that round to zero
// either side, and the ends of the range.
const int64_t kAmounts[] = {0,        1,         49,        50,          99,       5000,
                            12345000, 12345678,  99999950,  9999999950,  -49,      -50,
                            -1,       -12345678, -99999950, 1000000000,  123456789012345,
                            INT64_MAX, INT64_MIN, 10000,    -10000,      9950,     -9950};

// What the locale's own call gives for the amount's plain decimal.
std::string LocaleCallText(CY amount, const CURRENCYFMT* format) {
  std::string text;
  if (GetCurrencyFormat(LOCALE_USER_DEFAULT_ID, 0, CurrencyToPlainText(amount).c_str(), format,
                        &text, 128) == 0)
    return "(failed)";
  return text;
}

std::string FormatText(const AmountFormat& format, CY amount) {
  AmountText text;
  if (!format.Format(amount, &text)) return "(not usable)";
  return std::string(text.View());
}

class AmountFormatTest : public ::testing::Test {
 protected:
  void TearDown() override { SetUserDefaultLocale(LCID_ZH_CN); }
};

TEST_F(AmountFormatTest, EachLocaleFormatsAsItsOwnCall) {
  for (LCID locale : {LCID_ZH_CN, LCID_EN_US, LCID_DE_DE}) {
    ASSERT_TRUE(SetUserDefaultLocale(locale));
    const AmountFormat format = AmountFormat::ReadUserLocale();
    ASSERT_TRUE(format.Usable()) << locale;
    for (int64_t units : kAmounts)
      EXPECT_EQ(FormatText(format, CY{units}), LocaleCallText(CY{units}, nullptr))
          << locale << " " << units;
  }
}

TEST_F(AmountFormatTest, KnownTexts) {
  SetUserDefaultLocale(LCID_ZH_CN);
  const AmountFormat chinese = AmountFormat::ReadUserLocale();
  EXPECT_EQ(FormatText(chinese, CY{12345000}), "¥1,234.50");
  EXPECT_EQ(FormatText(chinese, CY{-99999950}), "¥-10,000.00");
  EXPECT_EQ(FormatText(chinese, CY{-49}), "¥0.00");
  SetUserDefaultLocale(LCID_DE_DE);
  EXPECT_EQ(FormatText(AmountFormat::ReadUserLocale(), CY{-12345678}), "-1.234,57 €");
}

// A format given as locale values, and the same format as the structure
// the locale call takes (whose negative sign is the user locale's, "-").
struct LayoutCase {
  const char* name;
  const char* digits;
  const char* leadingZero;
  const char* grouping;      // the locale's form
  UINT groupingNumber;       // the structure's form
  const char* decimal;
  const char* thousands;
  const char* symbol;
};

const LayoutCase kLayouts[] = {
    {"threes", "2", "1", "3;0", 3, ".", ",", "$"},
    {"no decimals", "0", "1", "3;0", 3, ".", ",", "$"},
    {"three decimals", "3", "1", "3;0", 3, ",", ".", "€"},
    {"four decimals", "4", "1", "3;0", 3, ".", ",", "$"},
    {"nine decimals", "9", "0", "3;0", 3, ".", ",", "$"},
    {"no leading zero", "2", "0", "3;0", 3, ".", ",", "$"},
    {"three then twos", "2", "1", "3;2;0", 32, ".", ",", "₹"},
    {"one group of three", "2", "1", "3", 30, ".", ",", "$"},
    {"no groups", "2", "1", "0", 0, ".", ",", "$"},
    {"long separators", "2", "1", "3;0", 3, " . ", "\xC2\xA0", "CHF"},
};

TEST_F(AmountFormatTest, EveryLayoutAndPatternFormatsAsTheLocaleCall) {
  SetUserDefaultLocale(LCID_EN_US);
  for (const LayoutCase& layout : kLayouts) {
    for (UINT positive = 0; positive <= 3; ++positive) {
      for (UINT negative = 0; negative <= 15; ++negative) {
        const std::map<LCTYPE, std::string> values{
            {LOCALE_ICURRDIGITS, layout.digits},     {LOCALE_ILZERO, layout.leadingZero},
            {LOCALE_SMONGROUPING, layout.grouping},  {LOCALE_SMONDECIMALSEP, layout.decimal},
            {LOCALE_SMONTHOUSANDSEP, layout.thousands}, {LOCALE_SCURRENCY, layout.symbol},
            {LOCALE_ICURRENCY, std::to_string(positive)},
            {LOCALE_INEGCURR, std::to_string(negative)}, {LOCALE_SNEGATIVESIGN, "-"}};
        const AmountFormat format = AmountFormat::Read([&](LCTYPE type, std::string* value) {
          const auto found = values.find(type);
          if (found == values.end()) return false;
          *value = found->second;
          return true;
        });
        ASSERT_TRUE(format.Usable()) << layout.name;
        const CURRENCYFMT structure{UINT(std::stoi(layout.digits)),
                                    UINT(std::stoi(layout.leadingZero)),
                                    layout.groupingNumber,
                                    layout.decimal,
                                    layout.thousands,
                                    negative,
                                    positive,
                                    layout.symbol};
        for (int64_t units : kAmounts)
          ASSERT_EQ(FormatText(format, CY{units}), LocaleCallText(CY{units}, &structure))
              << layout.name << ", orders " << positive << "/" << negative << ", " << units;
      }
    }
  }
}

// Values of a form the format does not read leave it unusable, so that the
// amounts take the locale call instead.
TEST_F(AmountFormatTest, UnreadValuesLeaveItUnusable) {
  const struct {
    LCTYPE type;
    std::string value;
  } kCases[] = {
      {LOCALE_ICURRDIGITS, "10"},   {LOCALE_ICURRDIGITS, "2 "},  {LOCALE_ICURRDIGITS, ""},
      {LOCALE_ICURRENCY, "4"},      {LOCALE_INEGCURR, "16"},     {LOCALE_SMONGROUPING, "12;0"},
      {LOCALE_SMONGROUPING, "3;"},  {LOCALE_SMONGROUPING, "3,0"},
      {LOCALE_SCURRENCY, std::string(40, 'X')},  // too long for the text's room
  };
  for (const auto& c : kCases) {
    std::map<LCTYPE, std::string> values{
        {LOCALE_ICURRDIGITS, "2"},   {LOCALE_ILZERO, "1"},          {LOCALE_SMONGROUPING, "3;0"},
        {LOCALE_SMONDECIMALSEP, "."}, {LOCALE_SMONTHOUSANDSEP, ","}, {LOCALE_SCURRENCY, "$"},
        {LOCALE_ICURRENCY, "0"},     {LOCALE_INEGCURR, "0"},        {LOCALE_SNEGATIVESIGN, "-"}};
    values[c.type] = c.value;
    const AmountFormat format = AmountFormat::Read([&](LCTYPE type, std::string* value) {
      *value = values.at(type);
      return true;
    });
    EXPECT_FALSE(format.Usable()) << c.type << " \"" << c.value << "\"";
    AmountText text;
    EXPECT_FALSE(format.Format(CY{10000}, &text));
  }
  // A value the locale does not have.
  EXPECT_FALSE(AmountFormat::Read([](LCTYPE, std::string*) { return false; }).Usable());
}

}  // namespace
