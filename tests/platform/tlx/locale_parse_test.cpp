// Reading back the amounts and dates the user's locale writes.
#include "platform/tlx/locale_parse.h"

#include <gtest/gtest.h>

#include "platform/com/variant.h"
#include "platform/win/locale.h"

namespace {

class LocaleParseTest : public ::testing::Test {
 protected:
  // The default locale outlives a single test, so it is put back here even when a failed ASSERT
  // leaves a test early under another locale.
  void TearDown() override { SetUserDefaultLocale(LCID_ZH_CN); }
};

// Ten-thousandths, or "no" when the text does not read.
std::string Amount(const char* text) {
  // A CY counts ten-thousandths in a 64-bit integer. Writing it back as plain text, with a point
  // and no grouping, lets one expected form serve every locale.
  CY amount{};
  if (!ParseLocaleCurrency(text, &amount)) return "no";
  return CurrencyToPlainText(amount);
}

TEST_F(LocaleParseTest, AmountsAsEachLocaleWritesThem) {
  struct Case {
    LCID locale;
    const char* text;
    const char* amount;
  };
  // The fifth decimal is rounded into the fourth: "12.34567" is 123456.7 ten-thousandths, kept as
  // 123457 and written "12.3457". The twenty nines at the end exceed what 64 bits of
  // ten-thousandths can hold (about 922 trillion), so that text must fail rather than wrap.
  // "$0.00" reads under en-US but not under the other two locales, where the dollar is not the
  // currency sign.
  const Case cases[] = {
      {LCID_ZH_CN, "¥1,234.50", "1234.5"},
      {LCID_ZH_CN, "¥-1,234.56", "-1234.56"},
      {LCID_ZH_CN, " 1234.5 ", "1234.5"},
      {LCID_ZH_CN, "-0.25", "-0.25"},
      {LCID_ZH_CN, "(¥12.00)", "-12"},
      {LCID_ZH_CN, ".5", "0.5"},
      {LCID_ZH_CN, "12.", "12"},
      {LCID_ZH_CN, "12.34567", "12.3457"},
      {LCID_EN_US, "($1,234.56)", "-1234.56"},
      {LCID_EN_US, "$0.00", "0"},
      {LCID_DE_DE, "1.234,56 €", "1234.56"},
      {LCID_DE_DE, "-1.234,56 €", "-1234.56"},
      {LCID_DE_DE, "1234,5", "1234.5"},
      {LCID_DE_DE, "1.234.567,89 €", "1234567.89"},
      {LCID_DE_DE, "€ 1.234,5", "1234.5"},
      {LCID_DE_DE, "(1.234,56 €)", "-1234.56"},
      {LCID_DE_DE, "1.234,56- €", "-1234.56"},
      {LCID_DE_DE, "-,5", "-0.5"},
      {LCID_DE_DE, "1.234,", "1234"},
      {LCID_DE_DE, "12.34", "1234"},  // a point is only ever a thousands separator
      {LCID_EN_US, "-$.5", "-0.5"},
      {LCID_EN_US, "1,234,567.891", "1234567.891"},
      // Not amounts.
      {LCID_ZH_CN, "", "no"},
      {LCID_ZH_CN, "¥", "no"},
      {LCID_ZH_CN, "abc", "no"},
      {LCID_ZH_CN, "1,2.3.4", "no"},
      {LCID_ZH_CN, "12-3", "no"},
      {LCID_ZH_CN, "--12", "no"},
      {LCID_ZH_CN, ",123", "no"},
      {LCID_ZH_CN, "1 2", "no"},
      {LCID_ZH_CN, "$0.00", "no"},
      {LCID_DE_DE, "$0.00", "no"},
      {LCID_DE_DE, "1,234.56", "no"},
      {LCID_DE_DE, "1.,5", "no"},
      {LCID_DE_DE, "1.234,5.6", "no"},
      {LCID_DE_DE, "1.234 ,56", "no"},
      {LCID_ZH_CN, "99999999999999999999", "no"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(SetUserDefaultLocale(c.locale));
    // An EXPECT here lets the remaining cases run after a mismatch; the ASSERT on the locale stops
    // the test, since later results would mean nothing under the wrong one.
    EXPECT_EQ(Amount(c.text), c.amount) << c.text << " in " << c.locale;
  }
}

TEST_F(LocaleParseTest, EveryCurrencyTextTheLocaleWritesReadsBack) {
  for (LCID locale : {LCID_ZH_CN, LCID_EN_US, LCID_DE_DE}) {
    ASSERT_TRUE(SetUserDefaultLocale(locale));
    for (const char* value : {"0", "1234.5", "-1234.56", "1000000", "-0.01"}) {
      std::string text;
      // The value goes in as plain decimal text, and with no format given the locale's own sign,
      // grouping and decimal mark are used. A result of 0 means failure, hence the strict
      // comparison.
      ASSERT_GT(GetCurrencyFormat(LOCALE_USER_DEFAULT_ID, 0, value, nullptr, &text, 128), 0);
      CY amount{};
      CY expected{};
      // The expected amount comes from the plain value and not from the formatted text, so an
      // error in writing cannot cancel one in reading. "-0.01" must come back as exactly -100
      // ten-thousandths.
      ASSERT_TRUE(CurrencyFromPlainText(value, &expected));
      EXPECT_TRUE(ParseLocaleCurrency(text, &amount)) << text;
      EXPECT_EQ(amount.int64, expected.int64) << text;
    }
  }
}

// The date as "y-m-d h:m:s", or "no".
std::string DateText(const char* text) {
  DATE date = 0;
  if (!ParseLocaleDate(text, &date)) return "no";
  SYSTEMTIME st{};
  // "bad" keeps a date that parsed but cannot be converted apart from "no", a text that did not
  // parse.
  if (!VariantTimeToSystemTime(date, &st)) return "bad";
  char out[64];
  // The fields are written without leading zeros, so 9:30:05 is expected as "9:30:5".
  std::snprintf(out, sizeof out, "%d-%d-%d %d:%d:%d", st.wYear, st.wMonth, st.wDay, st.wHour,
                st.wMinute, st.wSecond);
  return out;
}

TEST_F(LocaleParseTest, DatesInTheOrderOfTheLocalesShortDate) {
  struct Case {
    LCID locale;
    const char* text;
    const char* date;
  };
  // The locale's order is tried, but a number that cannot be a month moves to the day:
  // "02.13.2026" under de-DE is 13 February, and "31/3/2026" under en-US is 31 March. Two-digit
  // years fall in either century, 26 in 2026 and 45 in 1945. A time alone sits on day zero,
  // 1899-12-30, and 12:05 AM is hour 0. Separators may not be mixed within one date, as in
  // "2026/3-31".
  const Case cases[] = {
      {LCID_ZH_CN, "2026/3/31", "2026-3-31 0:0:0"},
      {LCID_ZH_CN, "2026/3/31 9:30:05", "2026-3-31 9:30:5"},
      {LCID_ZH_CN, "2026-03-31", "2026-3-31 0:0:0"},
      {LCID_EN_US, "3/31/2026", "2026-3-31 0:0:0"},
      {LCID_EN_US, "3/31/2026 9:30:00 PM", "2026-3-31 21:30:0"},
      {LCID_EN_US, "3/31/2026 12:05 AM", "2026-3-31 0:5:0"},
      {LCID_EN_US, "2026/3/31", "2026-3-31 0:0:0"},
      {LCID_EN_US, "3/31/26", "2026-3-31 0:0:0"},
      {LCID_EN_US, "3/31/45", "1945-3-31 0:0:0"},
      {LCID_DE_DE, "31.03.2026", "2026-3-31 0:0:0"},
      {LCID_DE_DE, "31.03.2026 14:00:00", "2026-3-31 14:0:0"},
      // The standard conversion's other forms.
      {LCID_EN_US, "2 Jan 2026", "2026-1-2 0:0:0"},
      {LCID_EN_US, "13-1-2026", "2026-1-13 0:0:0"},
      {LCID_EN_US, "31/3/2026", "2026-3-31 0:0:0"},
      {LCID_DE_DE, "Dienstag, 31. März 2026", "2026-3-31 0:0:0"},
      {LCID_ZH_CN, "2026年3月31日", "2026-3-31 0:0:0"},
      {LCID_EN_US, "3:5 pm", "1899-12-30 15:5:0"},
      {LCID_DE_DE, "02.13.2026", "2026-2-13 0:0:0"},
      {LCID_ZH_CN, "2026/3", "2026-3-1 0:0:0"},
      // Not dates.
      {LCID_EN_US, "02.01.1970", "no"},
      {LCID_ZH_CN, "2026/2/30", "no"},
      {LCID_ZH_CN, "2026/13/1", "no"},
      {LCID_ZH_CN, "2026/3/31 25:00", "no"},
      {LCID_ZH_CN, "2026/3-31", "no"},
      {LCID_ZH_CN, "someday", "no"},
      {LCID_ZH_CN, "", "no"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(SetUserDefaultLocale(c.locale));
    EXPECT_EQ(DateText(c.text), c.date) << c.text << " in " << c.locale;
  }
}

TEST_F(LocaleParseTest, EveryDateTextOfTheStandardConversionReadsBack) {
  // The third field is the day of the week, which the conversion does not use; the 31 after it is
  // the day of the month.
  SYSTEMTIME st{2026, 3, 0, 31, 21, 30, 5, 0};
  DATE stamp = 0;
  ASSERT_TRUE(SystemTimeToVariantTime(&st, &stamp));
  for (LCID locale : {LCID_ZH_CN, LCID_EN_US, LCID_DE_DE}) {
    ASSERT_TRUE(SetUserDefaultLocale(locale));
    // Cutting off the fraction gives midnight of the same day, so each locale is tried with a time
    // of day and without one.
    for (DATE value : {stamp, double(int(stamp))}) {
      std::string text;
      ASSERT_TRUE(Variant::Date(value).ToString(&text));
      DATE read = 0;
      EXPECT_TRUE(ParseLocaleDate(text, &read)) << text;
      // 21:30:05 is 77405/86400 of a day, which has no exact binary form, so the comparison allows
      // for the last bits.
      EXPECT_DOUBLE_EQ(read, value) << text;
    }
  }
}

}  // namespace
