// The standard conversion of a text to a double and to currency under each
// locale: the number forms it reads, and what it refuses.
#include <cmath>
#include <limits>
#include <vector>

#include "tests/platform/com/locale_text_fixture.h"

namespace {

// Both markers are values that no readable text in the tables has, so one field can hold either a
// result or the kind of failure. NaN needs std::isnan, because a comparison with it is false even
// for NaN itself.
constexpr double kRefused = std::numeric_limits<double>::quiet_NaN();
constexpr double kOverflow = std::numeric_limits<double>::infinity();

// One text with one outcome, which must hold for the double and for the currency alike; the
// failures too are expected to be the same for both types.
struct NumberCase {
  const char* text;
  double value;  // kRefused: DISP_E_TYPEMISMATCH; kOverflow: DISP_E_OVERFLOW
};

class TextToNumberTest : public locale_text::LocaleTextTest {
 protected:
  // Each text to a double and, where it fits, to currency (the amounts in
  // the tables are exact in both).
  void Check(LCID locale, const std::vector<NumberCase>& cases) {
    // The locale decides what point, comma and currency symbol mean, and Convert is not told it,
    // so it is set before the loop.
    Use(locale);
    for (const NumberCase& c : cases) {
      // Reads the text once per type, so that a form accepted for one and refused for the other
      // shows up. The type is named in the message because the text alone would not tell which
      // pass failed.
      for (VARTYPE vt : {VT_R8, VT_CY}) {
        HRESULT hr = S_OK;
        const auto read = locale_text::Convert(c.text, vt, &hr);
        const char* as = vt == VT_R8 ? " as a double" : " as currency";
        if (std::isnan(c.value)) {
          EXPECT_EQ(hr, DISP_E_TYPEMISMATCH) << '"' << c.text << '"' << as;
        } else if (std::isinf(c.value)) {
          EXPECT_EQ(hr, DISP_E_OVERFLOW) << '"' << c.text << '"' << as;
        } else {
          // Stops the table here, since the following line dereferences the result.
          ASSERT_EQ(hr, S_OK) << '"' << c.text << '"' << as;
          // A currency is an integer count of ten-thousandths, so it is scaled back to a double
          // before the comparison: 1234.5 is held as 12345000.
          const double value = vt == VT_R8 ? read->dblVal : CurrencyToDouble(read->cyVal);
          EXPECT_EQ(value, c.value) << '"' << c.text << '"' << as;
        }
      }
    }
  }
};

// A comma is skipped wherever it has a digit on both sides, not just before groups of three: "1,5"
// is 15. At either end, doubled or after the point it is refused. A number takes one sign, and
// parentheses count as a minus, so "(-5)" and "-5-" fail. The symbol may appear once and has to be
// the locale's own.
TEST_F(TextToNumberTest, UnitedStates) {
  // The &H and &O forms are read in base 16 and 8: "&O17" is 8 + 7 = 15. They take no sign, and a
  // digit outside the base spoils the text instead of ending the number. Seventeen hexadecimal
  // digits starting with 1 are 2 to the power of 64, one more than 64 bits hold, hence overflow
  // and not a type mismatch.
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

// Point and comma swap roles: "1.000,5" is 1000.5, and "1.5" is 15 just as "1,5" is in the United
// States. There can be one decimal comma, so "1,234,5" is refused, while points may repeat:
// "1.2.3" is 123.
TEST_F(TextToNumberTest, Germany) {
  Check(LCID_DE_DE, {
                        {"1,5", 1.5},
                        {"1.000,5", 1000.5},
                        {"1.000.000", 1000000},
                        // A point separates thousands, wherever it stands.
                        {"1.000", 1000},
                        {"1.5", 15},
                        {"12.34", 1234},
                        {"1.2.3", 123},
                        {"-1.000", -1000},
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

// Separators are as in the United States but the symbol is ¥, before or after the number, and the
// sign may follow it. "&O777" is 7 * 64 + 7 * 8 + 7 = 511.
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

// Unlike NumberCase it names the target type and the result code, because the same digits can fit
// one integer type and overflow another.
struct WholeCase {
  const char* text;
  VARTYPE vt;
  HRESULT hr;
  int value;  // when hr is S_OK
};

// The integer types read the same forms, rounded to the nearest whole
// number with a tie to the even one; a value past the type overflows.
void CheckWholes(const std::vector<WholeCase>& cases) {
  // Reads under whatever locale is in force, so a test has to call Use before this function.
  for (const WholeCase& c : cases) {
    HRESULT hr = S_OK;
    const auto read = locale_text::Convert(c.text, c.vt, &hr);
    // The code must match exactly; an unexpected one ends the table before a missing value could
    // be read.
    ASSERT_EQ(hr, c.hr) << '"' << c.text << "\" to type " << c.vt;
    // An expected failure has no value to compare; the 0 in such rows is a filler.
    if (FAILED(hr)) continue;
    // The type picks the member of the union that was written. Whatever is neither VT_I2 nor VT_I4
    // is read as an unsigned byte, so the tables must keep to these two and VT_UI1.
    const int value = c.vt == VT_I2 ? read->iVal : c.vt == VT_I4 ? int(read->lVal) : read->bVal;
    EXPECT_EQ(value, c.value) << '"' << c.text << "\" to type " << c.vt;
  }
}

// Rounding comes before the range check: "-32768.5" ties to the even -32768 and fits a short,
// while "32767.5" ties to 32768 and overflows. "2.5000001" is past the tie and gives 3.
TEST_F(TextToNumberTest, IntegersUnitedStates) {
  Use(LCID_EN_US);
  // Hexadecimal digits are measured against the width of the target: "&HFFFF" fills a short and is
  // -1 there, but leaves the upper half of a long empty and is 65535. "&H10000" needs a
  // seventeenth bit and overflows the short.
  CheckWholes({
      {"1,234", VT_I4, S_OK, 1234},
      {"$5", VT_I4, S_OK, 5},
      {"5-", VT_I4, S_OK, -5},
      {"(5)", VT_I2, S_OK, -5},
      {"&H10", VT_I4, S_OK, 16},
      {"1e3", VT_I4, S_OK, 1000},
      {"2.5", VT_I4, S_OK, 2},
      {"3.5", VT_I4, S_OK, 4},
      {"-2.5", VT_I4, S_OK, -2},
      {"2.5000001", VT_I4, S_OK, 3},
      {"2.4999999", VT_I4, S_OK, 2},
      {"2.5e0", VT_I4, S_OK, 2},
      {"0.5", VT_UI1, S_OK, 0},
      {"32,767", VT_I2, S_OK, 32767},
      {"-32768.5", VT_I2, S_OK, -32768},
      {"32767.5", VT_I2, DISP_E_OVERFLOW, 0},
      {"2,147,483,648", VT_I4, DISP_E_OVERFLOW, 0},
      {"99999999999999999999", VT_I4, DISP_E_OVERFLOW, 0},
      {"1e10", VT_I4, DISP_E_OVERFLOW, 0},
      {"-1", VT_UI1, DISP_E_OVERFLOW, 0},
      {"256", VT_UI1, DISP_E_OVERFLOW, 0},
      // Hexadecimal digits that fill a signed type are its bits.
      {"&HFFFF", VT_I2, S_OK, -1},
      {"&H8000", VT_I2, S_OK, -32768},
      {"&HFFFF", VT_I4, S_OK, 65535},
      {"&HFFFFFFFF", VT_I4, S_OK, -1},
      {"&HFF", VT_UI1, S_OK, 255},
      {"&H10000", VT_I2, DISP_E_OVERFLOW, 0},
      {"&H100", VT_UI1, DISP_E_OVERFLOW, 0},
      {"abc", VT_I4, DISP_E_TYPEMISMATCH, 0},
      {"1,,2", VT_I4, DISP_E_TYPEMISMATCH, 0},
      {"€5", VT_I4, DISP_E_TYPEMISMATCH, 0},
      {"", VT_I2, DISP_E_TYPEMISMATCH, 0},
  });
}

TEST_F(TextToNumberTest, IntegersGermanyAndChina) {
  // The comma is the decimal sign now, so "1,234" is a little over one and rounds to 1, and
  // "1.234,5 €" ties to the even 1234.
  Use(LCID_DE_DE);
  CheckWholes({
      {"1.234", VT_I4, S_OK, 1234},
      {"1,5", VT_I4, S_OK, 2},
      {"2,5", VT_I4, S_OK, 2},
      {"1.234,5 €", VT_I4, S_OK, 1234},
      {"1,234", VT_I4, S_OK, 1},
      {"5 $", VT_I4, DISP_E_TYPEMISMATCH, 0},
  });
  // A second locale within one test: the same comma now separates thousands, so "1,234.5" is 1234
  // as a short and too large for a byte.
  Use(LCID_ZH_CN);
  CheckWholes({
      {"¥1,234", VT_I4, S_OK, 1234},
      {"(1)", VT_I2, S_OK, -1},
      {"1,234.5", VT_I2, S_OK, 1234},
      {"1,234.5", VT_UI1, DISP_E_OVERFLOW, 0},
  });
}

// A boolean is true for any number but zero, read in the same forms.
TEST_F(TextToNumberTest, Booleans) {
  // The locale is part of the row, as the table mixes all three.
  struct Case {
    LCID locale;
    const char* text;
    HRESULT hr;
    VARIANT_BOOL value;
  };
  // Truth is decided on the number itself, before any rounding: "(0.5)" is true although it would
  // round to the integer 0. The words for true and false are read in any case and with blanks
  // around them. "1e400" overflows the double and so gives an error, not true.
  const Case cases[] = {
      {LCID_EN_US, "1,000", S_OK, VARIANT_TRUE},
      {LCID_EN_US, "$0.00", S_OK, VARIANT_FALSE},
      {LCID_EN_US, "0-", S_OK, VARIANT_FALSE},
      {LCID_EN_US, "(0.5)", S_OK, VARIANT_TRUE},
      {LCID_EN_US, "&H0", S_OK, VARIANT_FALSE},
      {LCID_EN_US, " true ", S_OK, VARIANT_TRUE},
      {LCID_EN_US, "FALSE", S_OK, VARIANT_FALSE},
      {LCID_DE_DE, "0,0", S_OK, VARIANT_FALSE},
      {LCID_DE_DE, "1.000 €", S_OK, VARIANT_TRUE},
      {LCID_ZH_CN, "¥0", S_OK, VARIANT_FALSE},
      {LCID_EN_US, "yes", DISP_E_TYPEMISMATCH, 0},
      {LCID_EN_US, "1e400", DISP_E_OVERFLOW, 0},
  };
  for (const Case& c : cases) {
    // Set anew for each row, since the previous row may have left another locale.
    Use(c.locale);
    HRESULT hr = S_OK;
    const auto read = locale_text::Convert(c.text, VT_BOOL, &hr);
    ASSERT_EQ(hr, c.hr) << '"' << c.text << '"';
    // On failure there is no boolean to read; the 0 in the failing rows is not looked at.
    if (SUCCEEDED(hr)) {
      EXPECT_EQ(read->boolVal, c.value) << '"' << c.text << '"';
    }
  }
}

}  // namespace
