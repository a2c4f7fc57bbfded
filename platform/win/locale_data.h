// The locales this system knows, and helpers shared by the locale functions
// (not part of the layer's public interface).
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win/locale.h"
#include "platform/win/short_copy.h"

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

// The order of year, month and day in a locale's short date.
enum class DateOrder { kYearMonthDay, kMonthDayYear, kDayMonthYear };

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
  DateOrder dateOrder = DateOrder::kYearMonthDay;  // that of `shortDate`
  Picture longDate;
  // The words the long date writes between its elements ("年", "月", "日").
  std::vector<std::string> longDateWords;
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

using short_copy::CopyBytes;

// A text built on the stack. The locale functions' results are short, so
// this spares them a string's out-of-line appends; a text that outgrows the
// stack room carries on in a string.
class TextBuffer {
 public:
  TextBuffer() = default;
  TextBuffer(const TextBuffer&) = delete;
  TextBuffer& operator=(const TextBuffer&) = delete;

  void Append(std::string_view s) {
    if (!spilled_ && s.size() <= sizeof local_ - size_) {
      CopyBytes(local_ + size_, s);
      size_ += s.size();
    } else {
      Spill(s);
    }
  }
  void Append(char c) { Append(std::string_view(&c, 1)); }
  // `value` in decimal with at least `width` digits, zeros in front.
  void AppendPadded(uint64_t value, size_t width) {
    // The parts of dates and times, written in place.
    if (value < 10000 && width <= 4 && !spilled_ && size_ + 4 <= sizeof local_) {
      const size_t digits = value >= 1000 ? 4 : value >= 100 ? 3 : value >= 10 ? 2 : 1;
      const size_t count = digits > width ? digits : width;
      for (size_t i = count; i-- > 0; value /= 10) {
        local_[size_ + i] = static_cast<char>('0' + value % 10);
      }
      size_ += count;
    } else {
      AppendPaddedLong(value, width);
    }
  }

  bool Empty() const { return View().empty(); }
  std::string_view View() const {
    return spilled_ ? std::string_view(long_) : std::string_view(local_, size_);
  }

 private:
  void AppendPaddedLong(uint64_t value, size_t width);
  void Spill(std::string_view s);

  char local_[256];
  size_t size_ = 0;
  bool spilled_ = false;
  std::string long_;  // the whole text once it no longer fits in `local_`
};

// Hands a result back under the buffer rules of the locale functions:
// `cchMax` counts characters including the terminator, 0 asks for the size.
// Answers the characters including the terminator, or 0 with the error set
// (`*out` emptied when the room is too small). `text` must not lie in `*out`.
int ReturnText(std::string_view text, std::string* out, int cchMax);

// Fails with `error` set: the functions' common way out.
int Fail(DWORD error);

// Appends the expansion of a prepared date picture (elements d, M, y) or
// time picture (h, H, m, s, t) for `st`, which must be valid for it.
void AppendDatePicture(const LocaleFormats& locale, const SYSTEMTIME& st, const Picture& picture,
                       TextBuffer* out);
void AppendTimePicture(const LocaleFormats& locale, const SYSTEMTIME& st, const Picture& picture,
                       TextBuffer* out);

}  // namespace win_detail
