// The locales this system knows, and helpers shared by the locale functions
// (not part of the layer's public interface).
#pragma once
#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win/locale.h"

namespace win_detail {

// One piece of a date or time picture: a run of one element letter ("yyyy"
// is 'y' four times), or text that is copied as it is (the picture's quotes
// already resolved).
struct PicturePiece {
  char element = 0;  // 0 for text
  size_t count = 0;  // how often the element letter repeats
  std::string text;
};
using Picture = std::vector<PicturePiece>;

// The pieces of a date picture (elements d, M, y) and of a time picture
// (elements h, H, m, s, t).
Picture SplitDatePicture(std::string_view picture);
Picture SplitTimePicture(std::string_view picture);

// How the locale lays out numbers of one kind (plain or monetary).
struct NumberLayout {
  UINT digits = 0;
  bool leadingZero = false;
  // Digit group sizes from the decimal separator leftwards; the last size
  // repeats when `repeatLastGroup`, otherwise the digits left form one group.
  std::vector<int> groupSizes;
  bool repeatLastGroup = false;
  std::string decimalSep;
  std::string thousandSep;
};

// A locale's values in the forms the locale functions use, worked out once
// when the locale is set up, so that no call looks them up or reads them
// from text again.
struct LocaleFormats {
  NumberLayout number;  // IDIGITS, ILZERO, SGROUPING, SDECIMAL, STHOUSAND
  UINT negativeNumberOrder = 0;
  NumberLayout currency;  // ICURRDIGITS, ILZERO, SMONGROUPING and the SMON separators
  UINT negativeCurrencyOrder = 0;
  UINT positiveCurrencyOrder = 0;
  std::string currencySymbol;
  std::string negativeSign;
  std::string dateSeparator;
  Picture shortDate;
  Picture longDate;
  Picture time;
  std::string am;
  std::string pm;
  std::array<std::string, 7> dayNames;  // Monday first
  std::array<std::string, 7> abbrevDayNames;
  std::array<std::string, 12> monthNames;
  std::array<std::string, 12> abbrevMonthNames;
};

struct LocaleData {
  LCID lcid;
  std::map<LCTYPE, std::string> values;
  LocaleFormats formats;  // prepared from `values`

  const std::string& Get(LCTYPE type) const;
};

// The locale for `lcid` (the user-default aliases resolved), or null.
const LocaleData* FindLocale(LCID lcid);

// The formats of the user-default locale.
const LocaleFormats& UserFormats();

// Characters (code points) in a UTF-8 text.
int CountCharacters(std::string_view text);

// Hands a result back under the buffer rules of the locale functions:
// `cchMax` counts characters including the terminator, 0 asks for the size.
// Answers the characters including the terminator, or 0 with the error set.
int ReturnText(const std::string& text, std::string* out, int cchMax);

// Fails with `error` set: the functions' common way out.
int Fail(DWORD error);

// Like ReturnText for a result that `build(std::string* text)` appends to an
// empty string. It is built in `out` itself when there is one, so that the
// caller's buffer is reused; `build` must therefore not read from `*out`.
template <class Build>
int ReturnBuilt(std::string* out, int cchMax, Build&& build) {
  if (cchMax < 0 || (cchMax > 0 && !out)) return Fail(ERROR_INVALID_PARAMETER);
  if (cchMax == 0) {
    std::string text;
    build(&text);
    return CountCharacters(text) + 1;
  }
  out->clear();
  build(out);
  const int needed = CountCharacters(*out) + 1;
  if (needed > cchMax) {
    out->clear();
    return Fail(ERROR_INSUFFICIENT_BUFFER);
  }
  return needed;
}

}  // namespace win_detail
