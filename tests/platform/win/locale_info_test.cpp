/*
 * Checks the texts GetLocaleInfo gives for the Chinese, US English and German locales, how it
 * counts buffer space, and which error each bad request leaves. Plain values go through the Info
 * helper; tests that care about the returned count or the last error call GetLocaleInfo directly.
 * The user's default locale is state that outlives a test, so the fixture puts it back after each
 * one.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/win/locale.h"

namespace {

// Each test starts and ends in the default Chinese (China) locale.
class LocaleInfoTest : public ::testing::Test {
 protected:
  // There is no matching SetUp: the Chinese start rests on the process beginning there and on
  // every test restoring it here.
  void TearDown() override { SetUserDefaultLocale(LCID_ZH_CN); }

  // GetLocaleInfo returns 0 on failure, which becomes "<failed>" so that it can't pass for an
  // empty value.
  static std::string Info(LCID lcid, LCTYPE type) {
    std::string out;
    return GetLocaleInfo(lcid, type, &out, 128) ? out : "<failed>";
  }
};

TEST_F(LocaleInfoTest, StartsInChineseChina) { EXPECT_EQ(GetUserDefaultLCID(), LCID_ZH_CN); }

TEST_F(LocaleInfoTest, ValuesOfTheThreeLocales) {
  struct Case {
    LCTYPE type;
    const char* zh;
    const char* en;
    const char* de;
  };
  // The currency rows hold indexes of sign patterns: German "3" puts the symbol after the amount
  // and a space, as in "1,10 €", and "8" does the same behind a leading minus. Month names have
  // consecutive types, so LOCALE_SMONTHNAME1 + 2 is March.
  const Case cases[] = {
      {LOCALE_SCURRENCY, "¥", "$", "€"},
      {LOCALE_ICURRENCY, "0", "0", "3"},
      {LOCALE_INEGCURR, "2", "0", "8"},
      {LOCALE_ICURRDIGITS, "2", "2", "2"},
      {LOCALE_SMONDECIMALSEP, ".", ".", ","},
      {LOCALE_SMONTHOUSANDSEP, ",", ",", "."},
      {LOCALE_SMONGROUPING, "3;0", "3;0", "3;0"},
      {LOCALE_SDECIMAL, ".", ".", ","},
      {LOCALE_STHOUSAND, ",", ",", "."},
      {LOCALE_IDIGITS, "2", "2", "2"},
      {LOCALE_INEGNUMBER, "1", "1", "1"},
      {LOCALE_SSHORTDATE, "yyyy/M/d", "M/d/yyyy", "dd.MM.yyyy"},
      {LOCALE_SLONGDATE, "yyyy'年'M'月'd'日'", "dddd, MMMM d, yyyy", "dddd, d. MMMM yyyy"},
      {LOCALE_STIMEFORMAT, "H:mm:ss", "h:mm:ss tt", "HH:mm:ss"},
      {LOCALE_SDAYNAME1, "星期一", "Monday", "Montag"},
      {LOCALE_SMONTHNAME1 + 2, "三月", "March", "März"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Info(LCID_ZH_CN, c.type), c.zh) << c.type;
    EXPECT_EQ(Info(LCID_EN_US, c.type), c.en) << c.type;
    EXPECT_EQ(Info(LCID_DE_DE, c.type), c.de) << c.type;
  }
}

TEST_F(LocaleInfoTest, BufferCountsCharactersIncludingTerminator) {
  std::string out = "old";
  // The separators fit the five-character buffers their readers use.
  EXPECT_EQ(GetLocaleInfo(LCID_ZH_CN, LOCALE_SMONDECIMALSEP, &out, 5), 2);
  EXPECT_EQ(out, ".");
  EXPECT_EQ(GetLocaleInfo(LCID_ZH_CN, LOCALE_SCURRENCY, &out, 2), 2);  // one character, two bytes
  EXPECT_EQ(out, "¥");
  // "星期一": three characters in nine bytes.
  EXPECT_EQ(GetLocaleInfo(LCID_ZH_CN, LOCALE_SDAYNAME1, nullptr, 0), 4);
  EXPECT_EQ(GetLocaleInfo(LCID_ZH_CN, LOCALE_SDAYNAME1, &out, 4), 4);
  EXPECT_EQ(out, "星期一");
  // Room for three characters leaves none for the terminator. The call fails and empties `out`
  // instead of leaving the earlier text or a cut one.
  EXPECT_EQ(GetLocaleInfo(LCID_ZH_CN, LOCALE_SDAYNAME1, &out, 3), 0);
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  EXPECT_EQ(out, "");
}

TEST_F(LocaleInfoTest, BadRequestsFailWithTheirErrors) {
  struct Case {
    LCID lcid;
    LCTYPE type;
    int cchMax;
    DWORD error;
  };
  const Case cases[] = {
      {LCID_ZH_CN, 0x9999, 10, ERROR_INVALID_FLAGS},            // unknown type
      {0x0411, LOCALE_SCURRENCY, 10, ERROR_INVALID_PARAMETER},  // unknown locale
      {LCID_ZH_CN, LOCALE_SCURRENCY, -1, ERROR_INVALID_PARAMETER},
  };
  for (const Case& c : cases) {
    std::string out;
    // Two neighbouring cases expect the same error, so a code left over from the one before could
    // hide a missing SetLastError.
    SetLastError(0);
    EXPECT_EQ(GetLocaleInfo(c.lcid, c.type, &out, c.cchMax), 0);
    EXPECT_EQ(GetLastError(), c.error) << c.type;
  }
  // A null result is accepted only with size 0, where it asks for the length.
  EXPECT_EQ(GetLocaleInfo(LCID_ZH_CN, LOCALE_SCURRENCY, nullptr, 10), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

TEST_F(LocaleInfoTest, DefaultAliasesFollowTheUserLocale) {
  EXPECT_FALSE(SetUserDefaultLocale(0x0411));
  // The alias itself can't become the default, since it only stands for whichever locale is set.
  EXPECT_FALSE(SetUserDefaultLocale(LOCALE_USER_DEFAULT_ID));
  EXPECT_EQ(GetUserDefaultLCID(), LCID_ZH_CN);
  EXPECT_EQ(Info(LOCALE_USER_DEFAULT_ID, LOCALE_SCURRENCY), "¥");
  ASSERT_TRUE(SetUserDefaultLocale(LCID_DE_DE));
  EXPECT_EQ(GetUserDefaultLCID(), LCID_DE_DE);
  EXPECT_EQ(Info(LOCALE_USER_DEFAULT_ID, LOCALE_SMONDECIMALSEP), ",");
  // The system alias follows the user's locale too, and the LOCALE_NOUSEROVERRIDE bit doesn't
  // disturb the lookup of the type.
  EXPECT_EQ(Info(LOCALE_SYSTEM_DEFAULT_ID, LOCALE_SCURRENCY | LOCALE_NOUSEROVERRIDE), "€");
}

}  // namespace
