// Shared by the tests of the text conversions: a user-default locale per
// case, a fixed current date, and the serial numbers written out by hand.
#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/com/variant.h"
#include "platform/tlx/current_time.h"
#include "platform/win/locale.h"

namespace locale_text {

// Serials of days used in the tables (days since 1899-12-30).
constexpr double k1970_01_01 = 25569;
constexpr double k2026_01_01 = 46023;

// A serial with a time of day, computed as the tests see it.
inline double Serial(double days, int hour = 0, int minute = 0, int second = 0) {
  return days + (hour * 3600 + minute * 60 + second) / 86400.0;
}

// Sets the locale for each case and fixes today as 2026-06-15 09:00, so
// that dates written without a year fall in 2026.
class LocaleTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TLX_SetCurrentTimeSource([] { return Serial(k2026_01_01 + 165, 9); });
  }
  void TearDown() override {
    TLX_SetCurrentTimeSource({});
    SetUserDefaultLocale(LCID_ZH_CN);
  }
  static void Use(LCID locale) { ASSERT_TRUE(SetUserDefaultLocale(locale)); }
};

// The text converted to `vt` by the standard conversion: the value, or
// nothing with the failing HRESULT in `hr`.
inline std::optional<Variant> Convert(const std::string& text, VARTYPE vt, HRESULT* hr) {
  const Variant source{text};
  Variant out;
  *hr = VariantChangeType(&out, &source, 0, vt);
  if (FAILED(*hr)) return std::nullopt;
  return out;
}

// A value converted to text by the standard conversion.
inline std::string ToText(const VARIANT& value) {
  Variant out;
  const HRESULT hr = VariantChangeType(&out, &value, 0, VT_BSTR);
  EXPECT_EQ(hr, S_OK);
  return SUCCEEDED(hr) ? BstrToString(out.bstrVal) : "(failed)";
}

}  // namespace locale_text
