// The standard conversion of dates and numbers to text under each locale,
// and the texts it writes read back to the same value.
#include <vector>

#include "tests/platform/com/locale_text_fixture.h"

namespace {

using locale_text::k1970_01_01;
using locale_text::Serial;
using locale_text::ToText;

// Each row carries its own locale, so one table can show the same value in several.
struct TextCase {
  LCID locale;
  Variant value;
  const char* text;
};

// Builds a single-precision value by hand. The type tag matters: a double goes into a Variant as
// VT_R8 and is written with up to fifteen digits, while VT_R4 gets seven.
VARIANT Float(float f) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_R4;
  v.fltVal = f;
  return v;
}

class ValueToTextTest : public locale_text::LocaleTextTest {
 protected:
  void Check(const std::vector<TextCase>& cases) {
    for (const TextCase& c : cases) {
      // Set per row, since neighbouring rows use different locales.
      Use(c.locale);
      EXPECT_EQ(ToText(c.value), c.text) << "locale " << c.locale;
    }
  }
};

// Day 0 stands for no date, so what is left is the time, 0.75 * 24 = 18 hours or 6 PM. Serial 1
// already is a date, and as its time is midnight the time is left out.
TEST_F(ValueToTextTest, DatesBelowOneAreTheirTimeAlone) {
  Check({
      {LCID_EN_US, Variant::Date(0), "12:00:00 AM"},
      {LCID_ZH_CN, Variant::Date(0), "0:00:00"},
      {LCID_DE_DE, Variant::Date(0), "00:00:00"},
      {LCID_EN_US, Variant::Date(0.75), "6:00:00 PM"},
      {LCID_EN_US, Variant::Date(1), "12/31/1899"},
  });
}

// In a negative serial the fraction still counts forward from the start of the day. -657403.5 has
// the whole part -657403, which is 31 days after -657434 and thus 1 February, and .5 adds twelve
// hours. Plain arithmetic on the number would end up at noon of the day before.
TEST_F(ValueToTextTest, TheEarliestYearIsNotPadded) {
  Check({
      {LCID_EN_US, Variant::Date(-657434), "1/1/100"},
      {LCID_ZH_CN, Variant::Date(-657434), "100/1/1"},
      {LCID_DE_DE, Variant::Date(-657434), "01.01.100"},
      {LCID_EN_US, Variant::Date(-657403.5), "2/1/100 12:00:00 PM"},  // noon, counted forward
      {LCID_EN_US, Variant::Date(k1970_01_01), "1/1/1970"},
  });
}

// The limit is fifteen digits, before the point or after it. 1e-15 needs exactly fifteen decimals
// and is written out; 1.5e-15 would need sixteen and gets an exponent, as does 1e15 with its
// sixteen digits. Leading zeros count too, so 5.67891234567891e-05 is too long although it has
// just fifteen significant digits.
TEST_F(ValueToTextTest, DoublesWithoutAnExponentWhereTheDigitsFit) {
  Check({
      {LCID_EN_US, Variant(0.000056789), "0.000056789"},
      {LCID_EN_US, Variant(-0.00005), "-0.00005"},
      {LCID_EN_US, Variant(1e-15), "0.000000000000001"},
      {LCID_EN_US, Variant(1.5e-15), "1.5E-15"},
      {LCID_EN_US, Variant(1e-16), "1E-16"},
      {LCID_EN_US, Variant(5.67891234567891e-05), "5.67891234567891E-05"},
      {LCID_EN_US, Variant(0.0001), "0.0001"},
      {LCID_EN_US, Variant(123456789012345.0), "123456789012345"},
      {LCID_EN_US, Variant(1e15), "1E+15"},
      {LCID_DE_DE, Variant(0.000056789), "0,000056789"},
  });
}

// These floats are exact in binary, so the ties are real ones: 1048576.5 goes down to the even
// 1048576 and 1048577.5 up to 1048578. 16777215 has eight digits, one too many, and 1.6777215 ties
// to 1.677722 with an exponent. Below one, seven decimals are the limit: 1e-7 is written out, 1e-8
// is not.
TEST_F(ValueToTextTest, FloatsWithSevenDigitsHalfwayToEven) {
  Check({
      {LCID_EN_US, Variant(Float(0.00005f)), "0.00005"},
      {LCID_EN_US, Variant(Float(1e-7f)), "0.0000001"},
      {LCID_EN_US, Variant(Float(1e-8f)), "1E-08"},
      {LCID_EN_US, Variant(Float(1048576.5f)), "1048576"},
      {LCID_EN_US, Variant(Float(1048577.5f)), "1048578"},
      {LCID_EN_US, Variant(Float(123456.75f)), "123456.8"},
      {LCID_EN_US, Variant(Float(123456.25f)), "123456.2"},
      {LCID_EN_US, Variant(Float(16777215.0f)), "1.677722E+07"},
      {LCID_DE_DE, Variant(Float(0.5f)), "0,5"},
  });
}

// Under each locale what the conversion writes reads back through it to the
// same value.
TEST_F(ValueToTextTest, WrittenTextsReadBack) {
  // The doubles have no more than fifteen significant digits and the times are whole seconds, so
  // the text can carry the value in full. The currencies are counts of ten-thousandths: -12345678
  // is -1234.5678. The date -1.25 is 6:00 on 29 December 1899 and tests the forward-counting
  // fraction both ways.
  const std::vector<Variant> values = {
      Variant::Date(Serial(46112, 21, 30, 5)),  // a date with a time
      Variant::Date(Serial(46112, 12)),
      Variant::Date(46112),    // a date alone
      Variant::Date(-657434),  // the earliest day
      Variant::Date(Serial(2958465, 23, 59, 59)),
      Variant::Date(-1.25),
      Variant::Date(Serial(0, 6, 15)),  // a time alone
      Variant::Date(0),
      Variant(CY{-12345678}),  // currency amounts
      Variant(CY{922337203685477}),
      Variant(-1234.5678),  // doubles
      Variant(0.000056789),
      Variant(1e20),
      Variant(-2.5e-300),
  };
  for (LCID locale : {LCID_ZH_CN, LCID_EN_US, LCID_DE_DE}) {
    // Writing and reading must happen under the same locale: "0,000056789" written in German would
    // be no such number in English.
    Use(locale);
    for (const Variant& value : values) {
      const std::string text = ToText(value);
      HRESULT hr = S_OK;
      // Asks for the type the value had, as the text alone does not tell a currency from a double.
      const auto read = locale_text::Convert(text, value.vt, &hr);
      ASSERT_EQ(hr, S_OK) << '"' << text << "\" in locale " << locale;
      // Compares the union member of the type, without a tolerance. Currencies are compared as raw
      // units, so a difference of one ten-thousandth would show.
      switch (value.vt) {
        case VT_DATE:
          EXPECT_EQ(read->date, value.date) << text;
          break;
        case VT_CY:
          EXPECT_EQ(read->cyVal.int64, value.cyVal.int64) << text;
          break;
        default:
          EXPECT_EQ(read->dblVal, value.dblVal) << text;
      }
    }
  }
}

// What the locale's own date, number and currency formats write reads back
// through the standard conversion: the long and short date with the time,
// and numbers and amounts with their separators and symbol.
TEST_F(ValueToTextTest, TextsOfTheLocaleFormatsReadBack) {
  // The same moment twice: as the fields to format and as the serial expected back. The third
  // field of a SYSTEMTIME is the weekday, Sunday being 0, and must agree with the date: 31 March
  // 2026 is a Tuesday, hence 2.
  struct Day {
    SYSTEMTIME st;
    double serial;
  };
  // The second day is at midnight, so its written time must add nothing to the serial.
  const Day days[] = {
      {{2026, 3, 2, 31, 21, 30, 5, 0}, Serial(46112, 21, 30, 5)},
      {{1970, 1, 5, 2, 0, 0, 0, 0}, k1970_01_01 + 1},
      {{2024, 12, 2, 31, 9, 5, 0, 0}, Serial(45657, 9, 5)},
  };
  // The number formats take their input as plain text with a point and no separators, whatever the
  // locale; value is what must come back.
  struct Amount {
    const char* plain;
    double value;
  };
  const Amount amounts[] = {{"1000", 1000}, {"-1234567.89", -1234567.89}, {"0.5", 0.5},
                            {"12345", 12345}};
  for (LCID locale : {LCID_ZH_CN, LCID_EN_US, LCID_DE_DE}) {
    Use(locale);
    for (const Day& day : days) {
      std::string time;
      ASSERT_GT(GetTimeFormat(LOCALE_USER_DEFAULT_ID, 0, &day.st, nullptr, &time, 64), 0);
      // The time is written once and goes behind both forms of the date. The long form brings
      // names or characters, the short form just numbers and separators.
      for (DWORD form : {DATE_LONGDATE, DATE_SHORTDATE}) {
        std::string text;
        ASSERT_GT(GetDateFormat(LOCALE_USER_DEFAULT_ID, form, &day.st, nullptr, &text, 128), 0);
        text += " " + time;
        HRESULT hr = S_OK;
        const auto read = locale_text::Convert(text, VT_DATE, &hr);
        ASSERT_EQ(hr, S_OK) << '"' << text << "\" in locale " << locale;
        EXPECT_EQ(read->date, day.serial) << text;
      }
    }
    for (const Amount& amount : amounts) {
      std::string number;
      std::string currency;
      ASSERT_GT(GetNumberFormat(LOCALE_USER_DEFAULT_ID, 0, amount.plain, nullptr, &number, 64), 0);
      ASSERT_GT(GetCurrencyFormat(LOCALE_USER_DEFAULT_ID, 0, amount.plain, nullptr, &currency, 64),
                0);
      // The text with the currency symbol must read as a plain double and integer too, not just as
      // a currency.
      for (const std::string& text : {number, currency}) {
        HRESULT hr = S_OK;
        const auto asDouble = locale_text::Convert(text, VT_R8, &hr);
        ASSERT_EQ(hr, S_OK) << '"' << text << "\" in locale " << locale;
        EXPECT_EQ(asDouble->dblVal, amount.value) << text;
        const auto asCurrency = locale_text::Convert(text, VT_CY, &hr);
        ASSERT_EQ(hr, S_OK) << '"' << text << "\" in locale " << locale;
        EXPECT_EQ(CurrencyToDouble(asCurrency->cyVal), amount.value) << text;
        // Amounts with a fraction are left out, as an integer would come back rounded: -1234567.89
        // is cut to -1234567, which differs from the amount, so it is skipped.
        if (amount.value == double(int(amount.value))) {
          const auto asLong = locale_text::Convert(text, VT_I4, &hr);
          ASSERT_EQ(hr, S_OK) << '"' << text << "\" in locale " << locale;
          EXPECT_EQ(asLong->lVal, LONG(amount.value)) << text;
        }
      }
    }
  }
}

}  // namespace
