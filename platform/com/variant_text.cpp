// Number and date texts for VARIANT conversions.
#include "platform/com/variant_text.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/com/hresult.h"
#include "platform/com/variant.h"
#include "platform/win/locale.h"
#include "platform/win/locale_data.h"

namespace variant_text {
namespace {

// Serials of the years 100 to 9999. Before day 0 the fraction counts forward
// from midnight, so all of (-657435, -657434] still falls on 100-01-01.
constexpr double kBeforeFirstDate = -657435.0;
constexpr double kAfterLastDate = 2958466.0;  // 10000-01-01

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The user-default locale's decimal separator, "." when it has none.
std::string_view DecimalSeparator() {
  const std::string& sep = win_detail::UserFormats().number.decimalSep;
  return sep.empty() ? std::string_view(".") : std::string_view(sep);
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// The parts of a number text, in plain ASCII.
struct NumberParts {
  bool negative = false;
  std::string intDigits;
  std::string fracDigits;
  bool hasExponent = false;
  int exponentSign = 1;
  std::string exponentDigits;

  std::string Plain() const {
    std::string s = negative ? "-" : "";
    s += intDigits.empty() ? "0" : intDigits;
    if (!fracDigits.empty()) s += "." + fracDigits;
    return s;
  }
  std::string WithExponent() const {
    std::string s = Plain();
    if (hasExponent) s += (exponentSign < 0 ? "e-" : "e") + exponentDigits;
    return s;
  }
  bool IntegerPartIsZero() const { return intDigits.find_first_not_of('0') == std::string::npos; }
};

bool SplitNumber(std::string_view text, NumberParts* parts) {
  std::string_view s = Trim(text);
  const std::string_view localeSep = DecimalSeparator();
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    parts->negative = s[i] == '-';
    ++i;
  }
  while (i < s.size() && IsDigit(s[i])) parts->intDigits += s[i++];
  if (i < s.size()) {
    size_t sepLength = 0;
    if (s[i] == '.')
      sepLength = 1;
    else if (!localeSep.empty() && s.substr(i, localeSep.size()) == localeSep)
      sepLength = localeSep.size();
    if (sepLength) {
      i += sepLength;
      while (i < s.size() && IsDigit(s[i])) parts->fracDigits += s[i++];
    }
  }
  if (parts->intDigits.empty() && parts->fracDigits.empty()) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    parts->hasExponent = true;
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
      parts->exponentSign = s[i] == '-' ? -1 : 1;
      ++i;
    }
    while (i < s.size() && IsDigit(s[i])) parts->exponentDigits += s[i++];
    if (parts->exponentDigits.empty()) return false;
  }
  return i == s.size();
}

// Reads an unsigned decimal field of 1..maxDigits digits at s[*i].
bool ReadField(std::string_view s, size_t* i, int maxDigits, int* value, int* digits) {
  int v = 0, n = 0;
  while (*i < s.size() && IsDigit(s[*i]) && n < maxDigits) {
    v = v * 10 + (s[*i] - '0');
    ++*i;
    ++n;
  }
  if (n == 0 || (*i < s.size() && IsDigit(s[*i]))) return false;
  *value = v;
  if (digits) *digits = n;
  return true;
}

// "H:MM" or "H:MM:SS" filling the whole text.
bool ParseTime(std::string_view s, int* h, int* m, int* sec) {
  size_t i = 0;
  *sec = 0;
  if (!ReadField(s, &i, 2, h, nullptr) || i >= s.size() || s[i] != ':') return false;
  ++i;
  int digits = 0;
  if (!ReadField(s, &i, 2, m, &digits) || digits != 2) return false;
  if (i < s.size()) {
    if (s[i] != ':') return false;
    ++i;
    if (!ReadField(s, &i, 2, sec, &digits) || digits != 2) return false;
  }
  return i == s.size() && *h <= 23 && *m <= 59 && *sec <= 59;
}

// "yyyy/m/d", "yyyy-m-d", "m/d/yyyy" or "m-d-yyyy" filling the whole text.
bool ParseDate(std::string_view s, int* y, int* mo, int* d) {
  int f[3], digits[3];
  size_t i = 0;
  char sep = 0;
  for (int k = 0; k < 3; ++k) {
    if (k > 0) {
      if (i >= s.size()) return false;
      if (k == 1) sep = s[i];
      if ((sep != '/' && sep != '-') || s[i] != sep) return false;
      ++i;
    }
    if (!ReadField(s, &i, 4, &f[k], &digits[k])) return false;
  }
  if (i != s.size()) return false;
  if (digits[0] == 4 && digits[1] <= 2 && digits[2] <= 2) {
    *y = f[0], *mo = f[1], *d = f[2];
  } else if (digits[2] == 4 && digits[0] <= 2 && digits[1] <= 2) {
    *mo = f[0], *d = f[1], *y = f[2];
  } else {
    return false;
  }
  if (*y < 100 || *mo < 1 || *mo > 12 || *d < 1) return false;
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (*y % 4 == 0 && *y % 100 != 0) || *y % 400 == 0;
  int monthDays = kDays[*mo - 1] + (*mo == 2 && leap ? 1 : 0);
  return *d <= monthDays;
}

}  // namespace

std::string UserDecimalSeparator() { return std::string(DecimalSeparator()); }

HRESULT TextToDouble(std::string_view text, double* out) {
  NumberParts parts;
  if (!SplitNumber(text, &parts)) return DISP_E_TYPEMISMATCH;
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

HRESULT TextToCurrency(std::string_view text, CY* out) {
  NumberParts parts;
  if (!SplitNumber(text, &parts)) return DISP_E_TYPEMISMATCH;
  if (parts.hasExponent) {
    double d = 0;
    HRESULT hr = TextToDouble(text, &d);
    if (FAILED(hr)) return hr;
    if (!CurrencyInRange(d)) return DISP_E_OVERFLOW;
    *out = CurrencyFromDouble(d);
    return S_OK;
  }
  // The syntax is already sound, so a refusal can only be the range.
  return CurrencyFromPlainText(parts.Plain(), out) ? S_OK : DISP_E_OVERFLOW;
}

HRESULT TextToDate(std::string_view text, DATE* out) {
  std::string_view s = Trim(text);
  size_t blank = s.find_first_of(" \t");
  std::string_view datePart = s.substr(0, blank);
  std::string_view timePart =
      blank == std::string_view::npos ? std::string_view() : Trim(s.substr(blank));
  SYSTEMTIME st{};
  int h = 0, m = 0, sec = 0;
  int y = 0, mo = 0, d = 0;
  if (ParseDate(datePart, &y, &mo, &d)) {
    if (!timePart.empty() && !ParseTime(timePart, &h, &m, &sec)) return DISP_E_TYPEMISMATCH;
  } else if (timePart.empty() && ParseTime(datePart, &h, &m, &sec)) {
    y = 1899, mo = 12, d = 30;  // a time alone lies on day 0
  } else {
    return DISP_E_TYPEMISMATCH;
  }
  st.wYear = WORD(y);
  st.wMonth = WORD(mo);
  st.wDay = WORD(d);
  st.wHour = WORD(h);
  st.wMinute = WORD(m);
  st.wSecond = WORD(sec);
  DATE value = 0;
  if (!SystemTimeToVariantTime(&st, &value)) return DISP_E_TYPEMISMATCH;
  *out = value;
  return S_OK;
}

std::string DoubleToText(double d, int significantDigits) {
  if (d == 0) return "0";  // also for -0
  char buf[64];
  auto [end, ec] =
      std::to_chars(buf, buf + sizeof buf, d, std::chars_format::general, significantDigits);
  if (ec != std::errc()) return "0";
  const std::string_view sep = DecimalSeparator();
  std::string result;
  result.reserve(size_t(end - buf) + sep.size());
  for (const char* c = buf; c != end; ++c) {
    if (*c == '.')
      result += sep;
    else
      result += char(std::toupper(static_cast<unsigned char>(*c)));
  }
  return result;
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
  if (hasDate || !hasTime) win_detail::AppendDatePicture(formats, st, formats.shortDate, &text);
  if (hasTime) {
    win_detail::TextBuffer time;
    win_detail::AppendTimePicture(formats, st, formats.time, &time);
    if (!text.Empty() && !time.Empty()) text.Append(' ');
    text.Append(time.View());
  }
  out->assign(text.View());
  return true;
}

bool DateInRange(double d) { return d > kBeforeFirstDate && d < kAfterLastDate; }

bool CurrencyInRange(double d) {
  // Compared after scaling: near the limit doubles are coarser than 0.0001.
  constexpr double kTwoTo63 = 9223372036854775808.0;
  const double scaled = d * 10000.0;
  return scaled >= -kTwoTo63 && scaled < kTwoTo63;
}

}  // namespace variant_text
