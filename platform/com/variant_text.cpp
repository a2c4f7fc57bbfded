// Number and date texts for VARIANT conversions.
#include "platform/com/variant_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

#include "platform/com/hresult.h"
#include "platform/com/variant.h"
#include "platform/tlx/current_time.h"
#include "platform/win/locale.h"
#include "platform/win/locale_data.h"
#include "platform/win/locale_date_reader.h"
#include "platform/win/locale_number_reader.h"

namespace variant_text {
namespace {

using win_detail::NumberParts;

// Serials of the years 100 to 9999. Before day 0 the fraction counts forward
// from midnight, so all of (-657435, -657434] still falls on 100-01-01.
constexpr double kBeforeFirstDate = -657435.0;
constexpr double kAfterLastDate = 2958466.0;  // 10000-01-01

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The user-default locale's decimal separator, "." when it has none.
std::string_view DecimalSeparator() {
  const std::string& sep = win_detail::UserFormats().number.decimalSep;
  return sep.empty() ? std::string_view(".") : std::string_view(sep);
}

// A number's parts as a double.
HRESULT PartsToDouble(const NumberParts& parts, double* out) {
  if (parts.based) {
    *out = static_cast<double>(parts.basedValue);
    return S_OK;
  }
  const std::string plain = parts.WithExponent();
  double v = 0;
  auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), v);
  if (ec == std::errc::result_out_of_range) {
    // Too small a magnitude reads as zero; too large is an overflow.
    if ((parts.hasExponent && parts.exponentSign < 0) || parts.IntegerPartIsZero()) {
      *out = 0;
      return S_OK;
    }
    return DISP_E_OVERFLOW;
  }
  if (ec != std::errc() || end != plain.data() + plain.size()) return DISP_E_TYPEMISMATCH;
  *out = v;
  return S_OK;
}

// The whole number a number without exponent rounds to, decided on its
// decimal digits so that no tie is lost in a double; false past 64 bits.
bool WholeOfDigits(const NumberParts& parts, int64_t* out) {
  const std::string_view digits = parts.intDigits;
  const size_t first = std::min(digits.find_first_not_of('0'), digits.size());
  constexpr size_t kMaxDigits = 18;  // below 10^18, far inside 64 bits
  if (digits.size() - first > kMaxDigits) return false;
  int64_t value = 0;
  for (size_t i = first; i < digits.size(); ++i) value = value * 10 + (digits[i] - '0');
  const std::string_view frac = parts.fracDigits;
  if (!frac.empty()) {
    const bool pastHalf = frac[0] > '5' || (frac[0] == '5' && frac.find_first_not_of('0', 1) !=
                                                                  std::string_view::npos);
    const bool tie = frac[0] == '5' && !pastHalf;
    if (pastHalf || (tie && value % 2 != 0)) ++value;
  }
  *out = parts.negative ? -value : value;
  return true;
}

// Reads a number text as the user's locale writes it.
HRESULT ReadLocaleParts(std::string_view text, NumberParts* parts) {
  switch (win_detail::ReadLocaleNumber(text, win_detail::UserFormats(), parts)) {
    case win_detail::NumberRead::kRead:
      return S_OK;
    case win_detail::NumberRead::kTooLarge:
      return DISP_E_OVERFLOW;
    default:
      return DISP_E_TYPEMISMATCH;
  }
}

// The year of the platform's current date, for a date written without one.
int ThisYear() {
  SYSTEMTIME now{};
  return VariantTimeToSystemTime(TLX_GetCurrentTime(), &now) ? now.wYear : 2000;
}

// Rewrites a small number that to_chars gave with an exponent ("5.6789e-05")
// in place without one ("0.000056789") when its digits then take at most
// `places` places after the point; answers the new length.
size_t WithoutSmallExponent(char* buf, size_t length, int places) {
  const char* e = static_cast<const char*>(std::memchr(buf, 'e', length));
  if (!e || e[1] != '-') return length;
  int exponent = 0;
  for (const char* p = e + 2; p != buf + length; ++p) exponent = exponent * 10 + (*p - '0');
  const bool negative = buf[0] == '-';
  char digits[32];
  size_t count = 0;
  for (const char* p = buf + negative; p != e; ++p) {
    if (IsDigit(*p) && count < sizeof digits) digits[count++] = *p;
  }
  const size_t zeros = size_t(exponent) - 1;
  if (zeros + count > size_t(places)) return length;
  char* out = buf;
  if (negative) *out++ = '-';
  *out++ = '0';
  *out++ = '.';
  out = std::fill_n(out, zeros, '0');
  out = std::copy_n(digits, count, out);
  return size_t(out - buf);
}

// A date picture whose full years are written as the year's digits alone
// ("100", where the picture pads to four digits).
win_detail::Picture WithYearUnpadded(const win_detail::Picture& picture, WORD year) {
  win_detail::Picture unpadded = picture;
  for (win_detail::PicturePiece& piece : unpadded) {
    if (piece.element == 'y' && piece.count > 2) piece = {'\0', 0, std::to_string(year)};
  }
  return unpadded;
}

}  // namespace

std::string UserDecimalSeparator() { return std::string(DecimalSeparator()); }

HRESULT TextToDouble(std::string_view text, double* out) {
  NumberParts parts;
  const HRESULT hr = ReadLocaleParts(text, &parts);
  return FAILED(hr) ? hr : PartsToDouble(parts, out);
}

HRESULT TextToWhole(std::string_view text, int64_t min, int64_t max, int64_t* out) {
  NumberParts parts;
  HRESULT hr = ReadLocaleParts(text, &parts);
  if (FAILED(hr)) return hr;
  if (parts.based) {
    uint64_t value = parts.basedValue;
    // The digits of a signed type's full width are its bits.
    const uint64_t allBits = uint64_t(max) * 2 + 1;
    if (min < 0 && value > uint64_t(max) && value <= allBits) {
      *out = int64_t(value) - int64_t(allBits) - 1;
      return S_OK;
    }
    if (value > uint64_t(max)) return DISP_E_OVERFLOW;
    *out = int64_t(value);
    return S_OK;
  }
  int64_t whole = 0;
  if (parts.hasExponent) {
    double d = 0;
    hr = PartsToDouble(parts, &d);
    if (FAILED(hr)) return hr;
    d = RoundHalfEven(d);
    if (!(d >= double(min) && d <= double(max))) return DISP_E_OVERFLOW;
    whole = int64_t(d);
  } else if (!WholeOfDigits(parts, &whole)) {
    return DISP_E_OVERFLOW;
  }
  if (whole < min || whole > max) return DISP_E_OVERFLOW;
  *out = whole;
  return S_OK;
}

HRESULT TextToCurrency(std::string_view text, CY* out) {
  NumberParts parts;
  HRESULT hr = ReadLocaleParts(text, &parts);
  if (FAILED(hr)) return hr;
  if (parts.based) {
    constexpr uint64_t kMaxWhole = uint64_t(INT64_MAX) / 10000;
    if (parts.basedValue > kMaxWhole) return DISP_E_OVERFLOW;
    out->int64 = int64_t(parts.basedValue) * 10000;
    return S_OK;
  }
  if (parts.hasExponent) {
    double d = 0;
    hr = PartsToDouble(parts, &d);
    if (FAILED(hr)) return hr;
    if (!CurrencyInRange(d)) return DISP_E_OVERFLOW;
    *out = CurrencyFromDouble(d);
    return S_OK;
  }
  // The syntax is already sound, so a refusal can only be the range.
  return CurrencyFromPlainText(parts.Plain(), out) ? S_OK : DISP_E_OVERFLOW;
}

HRESULT TextToDate(std::string_view text, DATE* out) {
  DATE value = 0;
  if (!win_detail::ReadDateText(text, win_detail::UserFormats(), ThisYear, &value))
    return DISP_E_TYPEMISMATCH;
  *out = value;
  return S_OK;
}

std::string DoubleToText(double d, int significantDigits) {
  if (d == 0) return "0";  // also for -0
  char buf[64];
  auto [end, ec] =
      std::to_chars(buf, buf + sizeof buf, d, std::chars_format::general, significantDigits);
  if (ec != std::errc()) return "0";
  // Only a magnitude below 0.0001 can come with a negative exponent.
  if (std::fabs(d) < 1e-4)
    end = buf + WithoutSmallExponent(buf, size_t(end - buf), significantDigits);
  // The text with the locale's separator for the point and "E" for the
  // exponent's "e", built on the stack and handed over at once.
  const std::string_view sep = DecimalSeparator();
  char text[96];
  char* out = text;
  for (const char* c = buf; c != end; ++c) {
    if (*c == '.') {
      win_detail::CopyBytes(out, sep);
      out += sep.size();
    } else {
      *out++ = *c == 'e' ? 'E' : *c;
    }
  }
  return std::string(text, size_t(out - text));
}

std::string CurrencyToText(CY c) { return CurrencyTextWith(c, DecimalSeparator()); }

std::string CurrencyTextWith(CY c, std::string_view decimalSeparator) {
  const bool negative = c.int64 < 0;
  // The magnitude as unsigned, so that the most negative value works too.
  const uint64_t magnitude = negative ? uint64_t(0) - uint64_t(c.int64) : uint64_t(c.int64);
  char whole[20];
  const char* wholeEnd = std::to_chars(whole, whole + sizeof whole, magnitude / 10000).ptr;
  const std::string_view wholeDigits(whole, size_t(wholeEnd - whole));
  // The four decimals without their trailing zeros.
  const unsigned frac = unsigned(magnitude % 10000);
  const char decimals[4] = {char('0' + frac / 1000), char('0' + frac / 100 % 10),
                            char('0' + frac / 10 % 10), char('0' + frac % 10)};
  const size_t decimalCount = frac == 0          ? 0
                              : frac % 10 != 0   ? 4
                              : frac % 100 != 0  ? 3
                              : frac % 1000 != 0 ? 2
                                                 : 1;
  const std::string_view sep = decimalCount ? decimalSeparator : std::string_view();
  // Sized at once and filled in place.
  std::string text(size_t(negative) + wholeDigits.size() + sep.size() + decimalCount, '\0');
  char* p = text.data();
  if (negative) *p++ = '-';
  win_detail::CopyBytes(p, wholeDigits);
  p += wholeDigits.size();
  win_detail::CopyBytes(p, sep);
  p += sep.size();
  win_detail::CopyBytes(p, std::string_view(decimals, decimalCount));
  return text;
}

bool DateToText(DATE d, std::string* out) {
  if (!DateInRange(d)) return false;
  SYSTEMTIME st{};
  if (!VariantTimeToSystemTime(d, &st)) return false;
  const bool hasTime = st.wHour || st.wMinute || st.wSecond;
  const bool hasDate = !(st.wYear == 1899 && st.wMonth == 12 && st.wDay == 30);
  // The user locale's short date and time pictures, expanded as
  // GetDateFormat and GetTimeFormat expand them. They take any valid
  // SYSTEMTIME and their results are far below the 255 characters that
  // those calls would be given room for here.
  const win_detail::LocaleFormats& formats = win_detail::UserFormats();
  win_detail::TextBuffer text;
  if (hasDate) {
    if (st.wYear < 1000) {
      win_detail::AppendDatePicture(formats, st, WithYearUnpadded(formats.shortDate, st.wYear),
                                    &text);
    } else {
      win_detail::AppendDatePicture(formats, st, formats.shortDate, &text);
    }
  }
  if (hasTime || !hasDate) {
    win_detail::TextBuffer time;
    win_detail::AppendTimePicture(formats, st, formats.time, &time);
    if (!text.Empty() && !time.Empty()) text.Append(' ');
    text.Append(time.View());
  }
  out->assign(text.View());
  return true;
}

double RoundHalfEven(double d) {
  double f = std::floor(d);
  const double diff = d - f;
  if (diff > 0.5 || (diff == 0.5 && std::fmod(f, 2.0) != 0)) f += 1;
  return f;
}

bool DateInRange(double d) { return d > kBeforeFirstDate && d < kAfterLastDate; }

bool CurrencyInRange(double d) {
  // Compared after scaling: near the limit doubles are coarser than 0.0001.
  constexpr double kTwoTo63 = 9223372036854775808.0;
  const double scaled = d * 10000.0;
  return scaled >= -kTwoTo63 && scaled < kTwoTo63;
}

}  // namespace variant_text
