// How the record's columns are written and read back, in the user's locale.
#include "common/record_values.h"

#include <gtest/gtest.h>

#include "platform/win/locale.h"

namespace {

using namespace record_values;

// The tests switch the user's default locale as they go. SetUp gives each one the same start, and
// TearDown puts it back even when an assertion has left a test early.
class RecordValuesTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(SetUserDefaultLocale(LCID_ZH_CN)); }
  void TearDown() override { SetUserDefaultLocale(LCID_ZH_CN); }

  static DATE Day(WORD y, WORD m, WORD d, WORD h = 0, WORD min = 0) {
    // The third member of SYSTEMTIME is the day of the week, left at 0 here, so the day of the
    // month comes fourth.
    SYSTEMTIME st{y, m, 0, d, h, min, 0, 0};
    DATE date = 0;
    // EXPECT and not ASSERT, because a fatal assertion can only stand in a function that returns
    // void.
    EXPECT_TRUE(SystemTimeToVariantTime(&st, &date));
    return date;
  }
};

TEST_F(RecordValuesTest, AnEmptyTextIsWrittenAsOneBlankAndReadBackEmpty) {
  EXPECT_EQ(WriteText("").Str(), " ");
  EXPECT_EQ(WriteText("合同").Str(), "合同");
  EXPECT_EQ(WriteKey("").Str(), "") << "keys go as they are";
  struct Case {
    Variant stored;
    const char* read;
  };
  // Blanks and tabs are cut at the end only: "  a b " keeps its two leading blanks. The same rule
  // turns the single blank written for an empty text back into "".
  const Case cases[] = {{Variant(" "), ""},
                        {Variant("签约  \t"), "签约"},
                        {Variant("  a b "), "  a b"},
                        {Variant(), ""}};
  for (const Case& c : cases) {
    // Starts filled, so the rows that expect an empty text prove that it was written.
    std::string text = "x";
    ASSERT_TRUE(ReadText(c.stored, &text));
    EXPECT_EQ(text, c.read);
  }
  std::string text;
  EXPECT_FALSE(ReadText(Variant::Null(), &text)) << "a NULL text fails the load";
  EXPECT_EQ(ReadTextOrEmpty(Variant::Null()), "") << "RecSyncUID reads it as empty";
  EXPECT_EQ(ReadTextOrEmpty(Variant(" ")), "");
}

TEST_F(RecordValuesTest, AmountsAreWrittenFromTheirLocaleText) {
  struct Case {
    LCID locale;
    const char* text;
    const char* written;  // plain, or "no" when refused
  };
  // A CY counts ten-thousandths, so "¥1,234.50" is held as 12345000 and comes back as the plain
  // text "1234.5". The last row shows that "$0.00" is an exception for that text alone: under the
  // Chinese locale "$1.00" is refused for its symbol.
  const Case cases[] = {
      {LCID_ZH_CN, "¥1,234.50", "1234.5"},
      {LCID_ZH_CN, "1234.5", "1234.5"},  // the payment totals' plain text
      {LCID_ZH_CN, "", "0"},
      {LCID_ZH_CN, "  ", "0"},
      {LCID_ZH_CN, "¥-20.00", "-20"},
      {LCID_DE_DE, "1.234,50 €", "1234.5"},
      // The fallback text reads as 0 whatever the locale's symbol.
      {LCID_ZH_CN, "$0.00", "0"},
      {LCID_DE_DE, "$0.00", "0"},
      {LCID_ZH_CN, "十二", "no"},
      {LCID_ZH_CN, "$1.00", "no"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(SetUserDefaultLocale(c.locale));
    Variant value;
    const bool written = WriteAmount(c.text, &value);
    // The plain text does not depend on the locale, so one expected form serves every row; a
    // refused value is not looked at.
    EXPECT_EQ(written ? CurrencyToPlainText(value.cyVal) : "no", c.written) << c.text;
    if (written) {
      EXPECT_EQ(value.vt, VT_CY);
    }
  }
}

TEST_F(RecordValuesTest, AmountsReadBackAsLocaleCurrencyText) {
  CY amount{};
  ASSERT_TRUE(CurrencyFromPlainText("1234.5", &amount));
  std::string text;
  ASSERT_TRUE(ReadAmount(Variant(amount), &text));
  EXPECT_EQ(text, "¥1,234.50");
  ASSERT_TRUE(ReadAmount(Variant(CY{}), &text));
  EXPECT_EQ(text, "¥0.00");
  // A stored text that is no amount still loads, as the fixed "$0.00" even under the Chinese
  // locale, whereas NULL fails the read.
  ASSERT_TRUE(ReadAmount(Variant("not an amount"), &text));
  EXPECT_EQ(text, "$0.00");
  EXPECT_FALSE(ReadAmount(Variant::Null(), &text));

  // Whatever an amount shows, it can be written back.
  for (LCID locale : {LCID_ZH_CN, LCID_EN_US, LCID_DE_DE}) {
    ASSERT_TRUE(SetUserDefaultLocale(locale));
    // The second value takes the path of the fallback text, so WriteAmount has to accept "$0.00"
    // in all three locales. Reading and writing happen under the same locale.
    for (const Variant& stored : {Variant(amount), Variant("x")}) {
      ASSERT_TRUE(ReadAmount(stored, &text));
      Variant written;
      EXPECT_TRUE(WriteAmount(text, &written)) << text;
    }
  }
}

TEST_F(RecordValuesTest, RecordDatesAreDatesWithoutTimeOrNull) {
  struct Case {
    LCID locale;
    const char* text;
    DATE written;  // 0: NULL; -1: refused
  };
  // The time is dropped: "2026/3/31 9:30:00" has to give 46112, the same whole number as the date
  // alone, and not 46112.396.
  const Case cases[] = {
      {LCID_ZH_CN, "2026/3/31", Day(2026, 3, 31)},
      {LCID_ZH_CN, "2026/3/31 9:30:00", Day(2026, 3, 31)},
      {LCID_EN_US, "3/31/2026", Day(2026, 3, 31)},
      {LCID_DE_DE, "31.03.2026", Day(2026, 3, 31)},
      {LCID_ZH_CN, "", 0},
      {LCID_ZH_CN, "   ", 0},
      {LCID_ZH_CN, "明天", -1},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(SetUserDefaultLocale(c.locale));
    Variant value;
    const bool written = WriteRecordDate(c.text, &value);
    // A blank text counts as written, with NULL as its value; only the row marked -1 has to return
    // false.
    EXPECT_EQ(written, c.written != -1) << c.text;
    if (c.written == 0) {
      EXPECT_EQ(value.vt, VT_NULL) << "never a zero date: " << c.text;
    }
    if (c.written > 0) {
      EXPECT_EQ(value.vt, VT_DATE);
      EXPECT_EQ(value.date, c.written) << c.text;
    }
  }
  EXPECT_EQ(ReadRecordDate(Variant::Null()), "");
  EXPECT_EQ(ReadRecordDate(Variant::Date(Day(2026, 3, 31))), "2026/3/31");
}

TEST_F(RecordValuesTest, StampsReadBackAndAreWrittenBackInEveryLocale) {
  // Both parts are chosen to show mistakes: 5 January turns into 1 May if day and month are
  // swapped, and 21:30 turns into 9:30 if the afternoon mark is lost.
  const DATE stamp = Day(2026, 1, 5, 21, 30);
  EXPECT_EQ(WriteStampNow(stamp).date, stamp);
  for (LCID locale : {LCID_ZH_CN, LCID_EN_US, LCID_DE_DE}) {
    ASSERT_TRUE(SetUserDefaultLocale(locale));
    std::string text;
    ASSERT_TRUE(ReadStamp(Variant::Date(stamp), &text));
    Variant written;
    ASSERT_TRUE(WriteStamp(text, &written)) << text;
    EXPECT_EQ(written.vt, VT_DATE);
    // The time is a fraction of a day, here 21.5 / 24, so the way through text may differ in the
    // last bits; the comparison allows for that.
    EXPECT_DOUBLE_EQ(written.date, stamp) << text;
  }
  std::string text;
  // The two readers part on NULL: this one fails, the other answers an empty text.
  EXPECT_FALSE(ReadStamp(Variant::Null(), &text));
  EXPECT_EQ(ReadStampOrEmpty(Variant::Null()), "");
}

TEST_F(RecordValuesTest, TheRollupFlagIsTrueOnlyAsMinusOne) {
  EXPECT_EQ(WriteRollupFlag(1).vt, VT_BOOL);
  EXPECT_EQ(WriteRollupFlag(1).boolVal, VARIANT_TRUE);
  EXPECT_EQ(WriteRollupFlag(0).boolVal, VARIANT_FALSE);
  struct Case {
    Variant stored;
    int flag;
  };
  // VARIANT_TRUE is -1, so SHORT(-1) reads as set and SHORT(1) does not. The text "True" reads as
  // 0 without failing; only NULL fails.
  const Case cases[] = {{Variant::Bool(true), 1},
                        {Variant::Bool(false), 0},
                        {Variant(SHORT(1)), 0},
                        {Variant(SHORT(-1)), 1},
                        {Variant("True"), 0}};
  for (const Case& c : cases) {
    // 7 is neither answer, so the reader has to write the flag in every row.
    int flag = 7;
    ASSERT_TRUE(ReadRollupFlag(c.stored, &flag));
    EXPECT_EQ(flag, c.flag);
  }
  int flag = 0;
  EXPECT_FALSE(ReadRollupFlag(Variant::Null(), &flag));
}

TEST_F(RecordValuesTest, SecurityTypesAndTheWinProbability) {
  EXPECT_EQ(WriteSecurityType(2).vt, VT_I4);
  int type = -1;
  ASSERT_TRUE(ReadSecurityType(Variant(LONG(1)), &type));
  EXPECT_EQ(type, 1);

  Variant probability;
  ASSERT_TRUE(WriteProbWin("75", &probability));
  EXPECT_EQ(probability.vt, VT_R8);
  EXPECT_EQ(probability.dblVal, 75);
  EXPECT_FALSE(WriteProbWin("高", &probability));
  std::string text;
  ASSERT_TRUE(ReadProbWin(Variant(50.0), &text));
  EXPECT_EQ(text, "50");
  // An empty stored text reads as "100", not as "0" or "", while NULL fails the read.
  ASSERT_TRUE(ReadProbWin(Variant(""), &text));
  EXPECT_EQ(text, "100");
  EXPECT_FALSE(ReadProbWin(Variant::Null(), &text));
}

}  // namespace
