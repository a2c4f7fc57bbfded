// The values of the three known locales.
#include "platform/win/locale_data.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <utility>

namespace win_detail {
namespace {

// Eight bytes of a text, the first in the lowest bits.
uint64_t Load8(const char* p) {
  // Copied rather than read through a cast pointer, since `p` may be unaligned. The caller must
  // have eight readable bytes there.
  uint64_t word;
  std::memcpy(&word, p, sizeof word);
  // Keeps the first byte lowest on either byte order; CountCharacters shifts by that order to drop
  // leading bytes.
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  return word;
}

// The continuation bytes among eight: their top bit set, the next clear.
int ContinuationBytes(uint64_t word) {
  constexpr uint64_t kTopBits = 0x8080808080808080u;
  constexpr uint64_t kOnes = 0x0101010101010101u;
  // The left shift lines up each byte's second bit with its top bit; what crosses into the next
  // byte lands in its lowest bit and is masked off. The bytes E5 B9 B4 (one character) give the
  // marks 0, 1, 1.
  const uint64_t marks = (word & ~(word << 1) & kTopBits) >> 7;
  // The sum is at most 8, so no byte of the product carries into the next.
  return static_cast<int>((marks * kOnes) >> 56);  // the marks summed in the top byte
}

using Names7 = std::array<const char*, 7>;
using Names12 = std::array<const char*, 12>;

struct NameTables {
  Names7 days;  // Monday first, as the locale types count them
  Names7 abbrevDays;
  Names12 months;
  Names12 abbrevMonths;
};

// Relies on each family of names having consecutive type numbers: the day names run from 0x2A to
// 0x30, and the short ones start at 0x31. The names are copied into the map's strings.
void AddNames(LocaleData& locale, const NameTables& names) {
  for (LCTYPE i = 0; i < 7; ++i) {
    locale.values[LOCALE_SDAYNAME1 + i] = names.days[i];
    locale.values[LOCALE_SABBREVDAYNAME1 + i] = names.abbrevDays[i];
  }
  for (LCTYPE i = 0; i < 12; ++i) {
    locale.values[LOCALE_SMONTHNAME1 + i] = names.months[i];
    locale.values[LOCALE_SABBREVMONTHNAME1 + i] = names.abbrevMonths[i];
  }
}

// Characters other than digits are skipped, and a type without a value reads as 0, because Get
// answers an empty text for it.
UINT LocaleNumber(const LocaleData& locale, LCTYPE type) {
  UINT n = 0;
  for (char c : locale.Get(type)) {
    if (c >= '0' && c <= '9') n = n * 10 + static_cast<UINT>(c - '0');
  }
  return n;
}

// The locale's form of a grouping: "3;0" repeats the 3, "3" does not.
void ReadGrouping(const std::string& text, NumberLayout* layout) {
  // Each digit is a group size of its own, so "3;2;0" yields 3 and 2 with the 2 repeating. A size
  // of ten or more cannot be expressed.
  for (char c : text) {
    if (c >= '0' && c <= '9') layout->groupSizes.push_back(c - '0');
  }
  if (!layout->groupSizes.empty() && layout->groupSizes.back() == 0) {
    // The closing 0 is only a marker; left in the list it would count as a group of no digits.
    layout->groupSizes.pop_back();
    layout->repeatLastGroup = true;
  }
}

NumberLayout ReadLayout(const LocaleData& locale, LCTYPE digits, LCTYPE grouping, LCTYPE decimal,
                        LCTYPE thousand) {
  NumberLayout layout;
  layout.digits = LocaleNumber(locale, digits);
  // Plain and monetary numbers share this one value, so it is not among the types passed in.
  layout.leadingZero = LocaleNumber(locale, LOCALE_ILZERO) != 0;
  ReadGrouping(locale.Get(grouping), &layout);
  layout.decimalSep = locale.Get(decimal);
  layout.thousandSep = locale.Get(thousand);
  return layout;
}

// The order in which a short date picture writes year, month and day.
DateOrder OrderOf(const Picture& picture) {
  std::string order;
  for (const PicturePiece& piece : picture) {
    const char c = piece.element;
    // Only the first appearance of a letter counts, and text pieces carry element 0, so they drop
    // out. "dd.MM.yyyy" comes out as "dMy".
    if ((c == 'y' || c == 'M' || c == 'd') && order.find(c) == std::string::npos) order += c;
  }
  if (order == "Mdy") return DateOrder::kMonthDayYear;
  if (order == "dMy") return DateOrder::kDayMonthYear;
  // Also the answer for a picture that lacks one of the three elements or has them in some other
  // order.
  return DateOrder::kYearMonthDay;
}

// The words a date picture writes between its elements ("年" of
// "yyyy'年'M'月'd'日'"), without the blanks, commas and date separator that
// are read as separators anyway.
std::vector<std::string> WordsOf(const Picture& picture, std::string_view dateSeparator) {
  std::vector<std::string> words;
  for (const PicturePiece& piece : picture) {
    if (piece.element != 0) continue;
    std::string word;
    for (char c : piece.text) {
      // Going byte by byte does not split a multi-byte character here: its bytes all have the top
      // bit set, while the blank, the comma and the locales' separators are ASCII. In the German
      // long date ". " is dropped whole, since the dot is the date separator there.
      if (c != ' ' && c != ',' && dateSeparator.find(c) == std::string_view::npos) word += c;
    }
    if (!word.empty() && std::find(words.begin(), words.end(), word) == words.end())
      words.push_back(std::move(word));
  }
  return words;
}

// The locale with its formats worked out from its values.
LocaleData Prepared(LocaleData locale) {
  // `f` refers into the parameter, which is moved out on return. The values must be complete by
  // now, names included: a type added to them later would not show up in the formats.
  LocaleFormats& f = locale.formats;
  f.number =
      ReadLayout(locale, LOCALE_IDIGITS, LOCALE_SGROUPING, LOCALE_SDECIMAL, LOCALE_STHOUSAND);
  f.negativeNumberOrder = LocaleNumber(locale, LOCALE_INEGNUMBER);
  f.currency = ReadLayout(locale, LOCALE_ICURRDIGITS, LOCALE_SMONGROUPING, LOCALE_SMONDECIMALSEP,
                          LOCALE_SMONTHOUSANDSEP);
  f.negativeCurrencyOrder = LocaleNumber(locale, LOCALE_INEGCURR);
  f.positiveCurrencyOrder = LocaleNumber(locale, LOCALE_ICURRENCY);
  f.currencySymbol = locale.Get(LOCALE_SCURRENCY);
  f.negativeSign = locale.Get(LOCALE_SNEGATIVESIGN);
  f.dateSeparator = locale.Get(LOCALE_SDATE);
  f.shortDate = SplitDatePicture(locale.Get(LOCALE_SSHORTDATE));
  // Works from the pieces split just above, so the two lines must stay in this order.
  f.dateOrder = OrderOf(f.shortDate);
  f.longDate = SplitDatePicture(locale.Get(LOCALE_SLONGDATE));
  // Needs both the long date's pieces and the date separator to be set already.
  f.longDateWords = WordsOf(f.longDate, f.dateSeparator);
  f.time = SplitTimePicture(locale.Get(LOCALE_STIMEFORMAT));
  f.am = locale.Get(LOCALE_S1159);
  f.pm = locale.Get(LOCALE_S2359);
  for (LCTYPE i = 0; i < 7; ++i) {
    f.dayNames[i] = locale.Get(LOCALE_SDAYNAME1 + i);
    f.abbrevDayNames[i] = locale.Get(LOCALE_SABBREVDAYNAME1 + i);
  }
  for (LCTYPE i = 0; i < 12; ++i) {
    f.monthNames[i] = locale.Get(LOCALE_SMONTHNAME1 + i);
    f.abbrevMonthNames[i] = locale.Get(LOCALE_SABBREVMONTHNAME1 + i);
  }
  return locale;
}

LocaleData ChineseChina() {
  // The trailing empty braces leave the formats at their defaults until Prepared fills them at the
  // end.
  LocaleData l{LCID_ZH_CN,
               {{LOCALE_SCURRENCY, "¥"},         {LOCALE_ICURRENCY, "0"},
                {LOCALE_INEGCURR, "2"},          {LOCALE_ICURRDIGITS, "2"},
                {LOCALE_SMONDECIMALSEP, "."},    {LOCALE_SMONTHOUSANDSEP, ","},
                {LOCALE_SMONGROUPING, "3;0"},    {LOCALE_SDECIMAL, "."},
                {LOCALE_STHOUSAND, ","},         {LOCALE_SGROUPING, "3;0"},
                {LOCALE_IDIGITS, "2"},           {LOCALE_ILZERO, "1"},
                {LOCALE_INEGNUMBER, "1"},        {LOCALE_SPOSITIVESIGN, ""},
                {LOCALE_SNEGATIVESIGN, "-"},     {LOCALE_SDATE, "/"},
                {LOCALE_SSHORTDATE, "yyyy/M/d"}, {LOCALE_SLONGDATE, "yyyy'年'M'月'd'日'"},
                {LOCALE_STIMEFORMAT, "H:mm:ss"}, {LOCALE_S1159, "上午"},
                {LOCALE_S2359, "下午"}},
               {}};
  // Has to run before Prepared, which copies the names into the formats.
  AddNames(
      l, {{"星期一", "星期二", "星期三", "星期四", "星期五", "星期六", "星期日"},
          {"周一", "周二", "周三", "周四", "周五", "周六", "周日"},
          {"一月", "二月", "三月", "四月", "五月", "六月", "七月", "八月", "九月", "十月", "十一月",
           "十二月"},
          {"1月", "2月", "3月", "4月", "5月", "6月", "7月", "8月", "9月", "10月", "11月", "12月"}});
  return Prepared(std::move(l));
}

// The short date puts the month first, which OrderOf turns into kMonthDayYear; the date reader
// then takes 3/4 as March 4.
LocaleData EnglishUnitedStates() {
  LocaleData l{LCID_EN_US,
               {{LOCALE_SCURRENCY, "$"},
                {LOCALE_ICURRENCY, "0"},
                {LOCALE_INEGCURR, "0"},
                {LOCALE_ICURRDIGITS, "2"},
                {LOCALE_SMONDECIMALSEP, "."},
                {LOCALE_SMONTHOUSANDSEP, ","},
                {LOCALE_SMONGROUPING, "3;0"},
                {LOCALE_SDECIMAL, "."},
                {LOCALE_STHOUSAND, ","},
                {LOCALE_SGROUPING, "3;0"},
                {LOCALE_IDIGITS, "2"},
                {LOCALE_ILZERO, "1"},
                {LOCALE_INEGNUMBER, "1"},
                {LOCALE_SPOSITIVESIGN, ""},
                {LOCALE_SNEGATIVESIGN, "-"},
                {LOCALE_SDATE, "/"},
                {LOCALE_SSHORTDATE, "M/d/yyyy"},
                {LOCALE_SLONGDATE, "dddd, MMMM d, yyyy"},
                {LOCALE_STIMEFORMAT, "h:mm:ss tt"},
                {LOCALE_S1159, "AM"},
                {LOCALE_S2359, "PM"}},
               {}};
  AddNames(l,
           {{"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"},
            {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"},
            {"January", "February", "March", "April", "May", "June", "July", "August", "September",
             "October", "November", "December"},
            {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"}});
  return Prepared(std::move(l));
}

// Comma and dot trade places compared with the other two locales, and the currency orders put the
// symbol behind the amount: 1.234,50 € and -1.234,50 €.
LocaleData GermanGermany() {
  LocaleData l{LCID_DE_DE,
               {{LOCALE_SCURRENCY, "€"},
                {LOCALE_ICURRENCY, "3"},
                {LOCALE_INEGCURR, "8"},
                {LOCALE_ICURRDIGITS, "2"},
                {LOCALE_SMONDECIMALSEP, ","},
                {LOCALE_SMONTHOUSANDSEP, "."},
                {LOCALE_SMONGROUPING, "3;0"},
                {LOCALE_SDECIMAL, ","},
                {LOCALE_STHOUSAND, "."},
                {LOCALE_SGROUPING, "3;0"},
                {LOCALE_IDIGITS, "2"},
                {LOCALE_ILZERO, "1"},
                {LOCALE_INEGNUMBER, "1"},
                {LOCALE_SPOSITIVESIGN, ""},
                {LOCALE_SNEGATIVESIGN, "-"},
                {LOCALE_SDATE, "."},
                {LOCALE_SSHORTDATE, "dd.MM.yyyy"},
                {LOCALE_SLONGDATE, "dddd, d. MMMM yyyy"},
                {LOCALE_STIMEFORMAT, "HH:mm:ss"},
                {LOCALE_S1159, "AM"},
                {LOCALE_S2359, "PM"}},
               {}};
  AddNames(l,
           {{"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"},
            {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"},
            {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September",
             "Oktober", "November", "Dezember"},
            {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"}});
  return Prepared(std::move(l));
}

// Built on the first call and constant from then on, so the pointers FindLocale hands out stay
// good until the program's static objects are destroyed.
const std::array<LocaleData, 3>& KnownLocales() {
  static const std::array<LocaleData, 3> locales{ChineseChina(), EnglishUnitedStates(),
                                                 GermanGermany()};
  return locales;
}

}  // namespace

// The shared empty string gives callers a valid reference for a missing type, but also means that
// they cannot tell a missing value from an empty one.
const std::string& LocaleData::Get(LCTYPE type) const {
  static const std::string none;
  auto found = values.find(type);
  return found == values.end() ? none : found->second;
}

const LocaleData* FindLocale(LCID lcid) {
  constexpr LCID kNeutral = 0;
  // The locale found this way carries its real identifier, not the alias; SetUserDefaultLocale
  // compares the two to turn aliases down.
  if (lcid == LOCALE_USER_DEFAULT_ID || lcid == LOCALE_SYSTEM_DEFAULT_ID || lcid == kNeutral) {
    lcid = GetUserDefaultLCID();
  }
  for (const LocaleData& locale : KnownLocales()) {
    if (locale.lcid == lcid) return &locale;
  }
  return nullptr;
}

// Looks up the default on each call, so a change shows at the next one, while a reference kept
// from before still points to the former locale's formats.
const LocaleFormats& UserFormats() {
  static const LocaleFormats none;
  const LocaleData* locale = FindLocale(LOCALE_USER_DEFAULT_ID);
  return locale ? locale->formats : none;
}

int CountCharacters(std::string_view text) {
  // Every byte but the continuation bytes (10xxxxxx) starts a character.
  const size_t size = text.size();
  // An eight-byte load would read beyond the end of a text this short.
  if (size < 8) {
    int count = 0;
    for (unsigned char c : text) count += (c & 0xC0) != 0x80;
    return count;
  }
  // Eight bytes at a time, the last eight again for the rest of them, with
  // those counted already shifted out.
  const char* p = text.data();
  int continuations = 0;
  size_t at = 0;
  for (; at + 8 <= size; at += 8) continuations += ContinuationBytes(Load8(p + at));
  // For 11 bytes the loop covers 0 to 7; this load takes 3 to 10 and shifts out 40 bits, leaving 8
  // to 10. At least one byte is left over here, so the shift is at most 56 bits, and the zeros
  // shifted in do not count as continuation bytes.
  if (at < size) continuations += ContinuationBytes(Load8(p + size - 8) >> (8 * (8 - (size - at))));
  return static_cast<int>(size) - continuations;
}

// The constant 0 lets a caller record the error and return in a single statement.
int Fail(DWORD error) {
  SetLastError(error);
  return 0;
}

int ReturnText(std::string_view text, std::string* out, int cchMax) {
  // A null `out` is accepted only when the size is asked for, as nothing is written then.
  if (cchMax < 0 || (cchMax > 0 && !out)) return Fail(ERROR_INVALID_PARAMETER);
  // The terminator is counted but not stored in the string. "年" needs 2, although it takes three
  // bytes.
  const int needed = CountCharacters(text) + 1;
  if (cchMax == 0) return needed;
  // An exact fit still succeeds: a text of four characters goes into a `cchMax` of 5.
  if (needed > cchMax) {
    out->clear();
    return Fail(ERROR_INSUFFICIENT_BUFFER);
  }
  out->assign(text.data(), text.size());
  return needed;
}

void TextBuffer::AppendPaddedLong(uint64_t value, size_t width) {
  // The largest 64-bit value has 20 digits, so the conversion cannot run out of room.
  char digits[20];
  const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  const size_t n = static_cast<size_t>(end - digits);
  // 42 with width 6 gets four zeros; a width no larger than the digit count adds none. Going
  // through Append lets the text spill at any point.
  for (; width > n; --width) Append('0');
  Append(std::string_view(digits, n));
}

// Append comes here when the piece does not fit, and for each later piece once the text has
// spilled. From then on `size_` and `local_` are stale and View reads `long_` alone.
void TextBuffer::Spill(std::string_view s) {
  if (!spilled_) {
    // Reserving room for both parts first spares a second allocation when `s` is appended.
    long_.reserve(size_ + s.size());
    long_.assign(local_, size_);
    spilled_ = true;
  }
  long_.append(s);
}

}  // namespace win_detail
