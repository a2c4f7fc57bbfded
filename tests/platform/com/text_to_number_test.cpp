// The standard conversion of a text to a double and to currency under each
// locale: the number forms it reads, and what it refuses.
#include <cmath>
#include <limits>
#include <vector>

#include "tests/platform/com/locale_text_fixture.h"

namespace {

constexpr double kRefused = std::numeric_limits<double>::quiet_NaN();
constexpr double kOverflow = std::numeric_limits<double>::infinity();

struct NumberCase {
  const char* text;
  double value;  // kRefused: DISP_E_TYPEMISMATCH; kOverflow: DISP_E_OVERFLOW
};

class TextToNumberTest : public locale_text::LocaleTextTest {
 protected:
  // Each text to a double and, where it fits, to currency (the amounts in
  // the tables are exact in both).
  void Check(LCID locale, const std::vector<NumberCase>& cases) {
    Use(locale);
    for (const NumberCase& c : cases) {
      for (VARTYPE vt : {VT_R8, VT_CY}) {
        HRESULT hr = S_OK;
        const auto read = locale_text::Convert(c.text, vt, &hr);
        const char* as = vt == VT_R8 ? " as a double" : " as currency";
        if (std::isnan(c.value)) {
          EXPECT_EQ(hr, DISP_E_TYPEMISMATCH) << '"' << c.text << '"' << as;
        } else if (std::isinf(c.value)) {
          EXPECT_EQ(hr, DISP_E_OVERFLOW) << '"' << c.text << '"' << as;
        } else {
          ASSERT_EQ(hr, S_OK) << '"' << c.text << '"' << as;
          const double value = vt == VT_R8 ? read->dblVal : CurrencyToDouble(read->cyVal);
          EXPECT_EQ(value, c.value) << '"' << c.text << '"' << as;
        }
      }
    }
  }
};

TEST_F(TextToNumberTest, UnitedStates) {
  Check(LCID_EN_US, {
                        {"1,000", 1000},
                        {"1,234,567.25", 1234567.25},
                        {"1,5", 15},
                        {"$1,234.5", 1234.5},
                        {"11 $", 11},
                        {"$ 11", 11},
                        {"-$5", -5},
                        {"$-5", -5},
                        {"(0)", 0},
                        {"(12.5)", -12.5},
                        {"($12.5)", -12.5},
                        {"0-", 0},
                        {"5-", -5},
                        {"5 +", 5},
                        {"\xC2\xA0"
                         "5",
                         5},
                        {"5\xC2\xA0", 5},
                        {"&H10", 16},
                        {"&hff", 255},
                        {"&O17", 15},
                        {" &H7FFFFFFF ", 2147483647},
                        {"1.5e3", 1500},
                        {".5", 0.5},
                        // Not numbers.
                        {"abc", kRefused},
                        {"", kRefused},
                        {"$", kRefused},
                        {",1", kRefused},
                        {"1,", kRefused},
                        {"1,,2", kRefused},
                        {"1.2.3", kRefused},
                        {"1.2,3", kRefused},
                        {"12 34", kRefused},
                        {"$$5", kRefused},
                        {"€5", kRefused},
                        {"(5", kRefused},
                        {"5)", kRefused},
                        {"(-5)", kRefused},
                        {"--5", kRefused},
                        {"-5-", kRefused},
                        {"5 $ $", kRefused},
                        {"&H", kRefused},
                        {"&H1G", kRefused},
                        {"&O8", kRefused},
                        {"-&H1", kRefused},
                        {"&X1", kRefused},
                        {"1e", kRefused},
                        {"&H10000000000000000", kOverflow},
                    });
}

TEST_F(TextToNumberTest, Germany) {
  Check(LCID_DE_DE, {
                        {"1,5", 1.5},
                        {"1.000,5", 1000.5},
                        {"1.000.000", 1000000},
                        {"-1.234,5 €", -1234.5},
                        {"€11", 11},
                        {"11 €", 11},
                        {"1,5-", -1.5},
                        {"(1,5)", -1.5},
                        {"1,234,5", kRefused},
                        {"1.000,5,5", kRefused},
                        {"$5", kRefused},
                    });
}

TEST_F(TextToNumberTest, China) {
  Check(LCID_ZH_CN, {
                        {"1,000", 1000},
                        {"¥1,234.5", 1234.5},
                        {"¥-1,234.5", -1234.5},
                        {"1,234.5 ¥", 1234.5},
                        {"(0)", 0},
                        {"0-", 0},
                        {"\xC2\xA0"
                         "1,000",
                         1000},
                        {"&O777", 511},
                        {"$5", kRefused},
                    });
}

// The integer types keep the plain syntax: no separators, symbols or
// trailing signs.
TEST_F(TextToNumberTest, IntegersKeepThePlainSyntax) {
  Use(LCID_EN_US);
  for (const char* text : {"1,000", "$5", "5-", "(5)", "&H10"}) {
    HRESULT hr = S_OK;
    EXPECT_FALSE(locale_text::Convert(text, VT_I4, &hr)) << text;
    EXPECT_EQ(hr, DISP_E_TYPEMISMATCH) << text;
  }
}

}  // namespace
