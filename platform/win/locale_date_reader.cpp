// The text is first cut into tokens (numbers, month names, designators and
// separators); the numbers that form a time are then taken out, and what is
// left must be one date of two or three parts.
#include "platform/win/locale_date_reader.h"

#include <array>
#include <cstddef>
#include <utility>

namespace win_detail {
namespace {

constexpr std::string_view kNoBreakSpace = "\xC2\xA0";
// More tokens than any date and time have.
constexpr size_t kMaxTokens = 24;
constexpr int kMaxNumberDigits = 4;

enum class Kind { kNumber, kMonth, kAm, kPm, kColon, kHard, kSoft };

struct Token {
  Kind kind;
  int value = 0;       // a number's value; a month's number 1..12
  int digits = 0;      // a number's digit count
  char separator = 0;  // a hard separator's character
};

class Tokens {
 public:
  bool Push(Token t) {
    // Blanks and commas next to each other, or next to a hard separator,
    // are one separator.
    if (t.kind == Kind::kSoft && count_ > 0 &&
        (Last().kind == Kind::kSoft || Last().kind == Kind::kHard)) {
      return true;
    }
    if (t.kind == Kind::kHard && count_ > 0) {
      if (Last().kind == Kind::kHard) return false;  // "1//2"
      if (Last().kind == Kind::kSoft) --count_;
    }
    if (count_ == kMaxTokens) return false;
    items_[count_++] = t;
    return true;
  }
  size_t Size() const { return count_; }
  const Token& operator[](size_t i) const { return items_[i]; }
  Kind KindAt(size_t i) const { return i < count_ ? items_[i].kind : Kind::kSoft; }
  bool Has(size_t i) const { return i < count_; }

 private:
  const Token& Last() const { return items_[count_ - 1]; }

  std::array<Token, kMaxTokens> items_{};
  size_t count_ = 0;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char Fold(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// The length of the blank at the start of `s`; 0 for none.
size_t BlankAt(std::string_view s) {
  if (s.empty()) return 0;
  if (s[0] == ' ' || s[0] == '\t' || s[0] == '\r' || s[0] == '\n') return 1;
  return s.starts_with(kNoBreakSpace) ? kNoBreakSpace.size() : 0;
}

// The length of `word` when `s` starts with it as a whole word (ASCII
// letters compared in any case); 0 otherwise.
size_t WordAt(std::string_view s, std::string_view word) {
  if (word.empty() || s.size() < word.size()) return 0;
  for (size_t i = 0; i < word.size(); ++i) {
    if (Fold(s[i]) != Fold(word[i])) return 0;
  }
  if (s.size() > word.size() && IsAsciiLetter(word.back()) && IsAsciiLetter(s[word.size()])) {
    return 0;
  }
  return word.size();
}

// The longest day name, month name or designator `s` starts with, as a
// token.
size_t NamedTokenAt(std::string_view s, const LocaleFormats& locale, Token* token) {
  size_t best = 0;
  const auto consider = [&](std::string_view word, Kind kind, int value) {
    const size_t n = WordAt(s, word);
    if (n > best) {
      best = n;
      *token = Token{kind, value};
    }
  };
  // A day's name says nothing the date does not: it reads as a blank.
  for (size_t d = 0; d < 7; ++d) {
    consider(locale.dayNames[d], Kind::kSoft, 0);
    consider(locale.abbrevDayNames[d], Kind::kSoft, 0);
  }
  // So do the words a long date writes between its numbers.
  for (const std::string& word : locale.longDateWords) consider(word, Kind::kSoft, 0);
  for (int m = 0; m < 12; ++m) {
    consider(locale.monthNames[size_t(m)], Kind::kMonth, m + 1);
    consider(locale.abbrevMonthNames[size_t(m)], Kind::kMonth, m + 1);
  }
  for (std::string_view am :
       {std::string_view(locale.am), std::string_view("AM"), std::string_view("A")}) {
    consider(am, Kind::kAm, 0);
  }
  for (std::string_view pm :
       {std::string_view(locale.pm), std::string_view("PM"), std::string_view("P")}) {
    consider(pm, Kind::kPm, 0);
  }
  return best;
}

bool IsHardSeparator(char c, const LocaleFormats& locale) {
  if (c == '/' || c == '-') return true;
  return locale.dateSeparator.size() == 1 && c == locale.dateSeparator[0];
}

bool Tokenize(std::string_view s, const LocaleFormats& locale, Tokens* tokens) {
  size_t i = 0;
  while (i < s.size()) {
    const std::string_view rest = s.substr(i);
    if (size_t n = BlankAt(rest); n > 0) {
      if (!tokens->Push({Kind::kSoft})) return false;
      i += n;
    } else if (rest[0] == ',') {
      if (!tokens->Push({Kind::kSoft})) return false;
      ++i;
    } else if (IsDigit(rest[0])) {
      Token number{Kind::kNumber};
      while (i < s.size() && IsDigit(s[i])) {
        if (++number.digits > kMaxNumberDigits) return false;
        number.value = number.value * 10 + (s[i++] - '0');
      }
      if (!tokens->Push(number)) return false;
    } else if (rest[0] == ':') {
      if (!tokens->Push({Kind::kColon})) return false;
      ++i;
    } else if (IsHardSeparator(rest[0], locale)) {
      if (!tokens->Push({Kind::kHard, 0, 0, rest[0]})) return false;
      ++i;
    } else {
      Token named{Kind::kSoft};
      const size_t n = NamedTokenAt(rest, locale, &named);
      if (n == 0 || !tokens->Push(named)) return false;
      i += n;
    }
  }
  return true;
}

bool IsDesignator(Kind k) { return k == Kind::kAm || k == Kind::kPm; }

// The index of the designator right after index `i` (a blank between
// allowed), or 0 when there is none.
size_t DesignatorAfter(const Tokens& t, size_t i) {
  if (IsDesignator(t.KindAt(i + 1))) return i + 1;
  if (t.KindAt(i + 1) == Kind::kSoft && IsDesignator(t.KindAt(i + 2))) return i + 2;
  return 0;
}

// The time of day in the text.
struct Clock {
  bool present = false;
  int hour = 0;
  int minute = 0;
  int second = 0;
  Kind designator = Kind::kSoft;  // kAm, kPm or kSoft for none
  size_t end = 0;                 // index of its last token
};

// Reads "h:m" or "h:m:s" starting at index `i`; answers the index of its
// last token, or 0 when it is no clock.
size_t ReadClock(const Tokens& t, size_t i, Clock* clock) {
  const auto twoDigits = [&](size_t k) { return t.KindAt(k) == Kind::kNumber && t[k].digits <= 2; };
  if (!twoDigits(i) || t.KindAt(i + 1) != Kind::kColon || !twoDigits(i + 2)) return 0;
  clock->hour = t[i].value;
  clock->minute = t[i + 2].value;
  size_t last = i + 2;
  if (t.KindAt(i + 3) == Kind::kColon) {
    if (!twoDigits(i + 4)) return 0;
    clock->second = t[i + 4].value;
    last = i + 4;
  }
  return last;
}

// Whether the clock's values make a time of day; applies the designator.
bool SettleClock(Clock* clock) {
  if (clock->minute > 59 || clock->second > 59) return false;
  if (clock->designator == Kind::kSoft) return clock->hour <= 23;
  if (clock->hour > 12) return false;
  if (clock->designator == Kind::kAm) {
    if (clock->hour == 12) clock->hour = 0;
  } else if (clock->hour < 12) {
    clock->hour += 12;
  }
  return true;
}

// The parts of the date in the text, in their order.
struct DateParts {
  std::array<Token, 3> items{};
  size_t count = 0;
  size_t lastIndex = 0;  // token index of the last part
  char hardSeparator = 0;
  bool softSeparator = false;
};

// Whether the number at index `i` begins a time rather than a date part.
bool StartsClock(const Tokens& t, size_t i) {
  if (t.KindAt(i + 1) == Kind::kColon) return true;
  const size_t designator = DesignatorAfter(t, i);
  if (designator == 0) return false;
  // A designator before a clock is that clock's: "2 PM 1:20" is day 2.
  size_t next = designator + 1;
  if (t.KindAt(next) == Kind::kSoft) ++next;
  return !(t.KindAt(next) == Kind::kNumber && t.KindAt(next + 1) == Kind::kColon);
}

bool AddDatePart(const Tokens& t, size_t i, DateParts* date) {
  if (date->count == 3) return false;
  if (date->count > 0) {
    // Exactly one separator since the last part: the date is all of a piece.
    if (i != date->lastIndex + 2) return false;
    const Token& between = t[i - 1];
    if (between.kind == Kind::kHard) {
      if (date->hardSeparator && date->hardSeparator != between.separator) return false;
      date->hardSeparator = between.separator;
    } else if (between.kind == Kind::kSoft) {
      date->softSeparator = true;
    } else {
      return false;
    }
  }
  date->items[date->count++] = t[i];
  date->lastIndex = i;
  return true;
}

// Splits the tokens into a date and a time.
bool Split(const Tokens& t, DateParts* date, Clock* clock) {
  Kind pending = Kind::kSoft;  // a designator written before the time
  size_t pendingAt = 0;
  for (size_t i = 0; i < t.Size(); ++i) {
    const Token& token = t[i];
    switch (token.kind) {
      case Kind::kSoft:
        break;
      case Kind::kHard:
        // Only between two date parts; the part after it is checked as it
        // is added.
        if (date->count == 0 || date->lastIndex != i - 1 || !t.Has(i + 1) ||
            (t[i + 1].kind == Kind::kNumber && StartsClock(t, i + 1))) {
          return false;
        }
        break;
      case Kind::kColon:
        return false;
      case Kind::kAm:
      case Kind::kPm:
        if (clock->present && clock->designator == Kind::kSoft &&
            DesignatorAfter(t, clock->end) == i) {
          clock->designator = token.kind;
        } else if (!clock->present && pending == Kind::kSoft) {
          pending = token.kind;
          pendingAt = i;
        } else {
          return false;
        }
        break;
      case Kind::kNumber:
        if (StartsClock(t, i)) {
          if (clock->present) return false;
          clock->present = true;
          if (t.KindAt(i + 1) == Kind::kColon) {
            clock->end = ReadClock(t, i, clock);
            if (clock->end == 0) return false;
          } else {
            clock->hour = t[i].value;  // an hour alone, a designator after it
            if (t[i].digits > 2) return false;
            clock->end = i;
          }
          if (pending != Kind::kSoft) {
            if (i != pendingAt + 1 &&
                !(i == pendingAt + 2 && t.KindAt(pendingAt + 1) == Kind::kSoft))
              return false;
            clock->designator = pending;
            pending = Kind::kSoft;
            if (DesignatorAfter(t, clock->end) != 0) return false;
          }
          i = clock->end;
        } else if (!AddDatePart(t, i, date)) {
          return false;
        }
        break;
      case Kind::kMonth:
        if (!AddDatePart(t, i, date)) return false;
        break;
    }
  }
  if (pending != Kind::kSoft) return false;
  return !clock->present || SettleClock(clock);
}

// A year as written: one or two digits fall in 1930..2029.
int FullYear(const Token& year) {
  if (year.digits > 2) return year.value;
  return year.value + (year.value < 30 ? 2000 : 1900);
}

bool IsYearLike(const Token& t) { return t.digits > 2; }

// The day of a date with a month name: one number is the day (this year),
// two are the day and the year, the year first when it cannot be a day.
bool ResolveNamedMonth(const DateParts& date, YearSource thisYear, SYSTEMTIME* st) {
  std::array<Token, 2> numbers{};
  size_t n = 0;
  for (size_t k = 0; k < date.count; ++k) {
    const Token& item = date.items[k];
    if (item.kind == Kind::kMonth) {
      st->wMonth = WORD(item.value);
    } else {
      numbers[n++] = item;
    }
  }
  if (n == 1) {
    if (IsYearLike(numbers[0])) {  // a month of a year: its first day
      st->wDay = 1;
      st->wYear = WORD(numbers[0].value);
      return true;
    }
    if (numbers[0].value > 31) return false;
    st->wDay = WORD(numbers[0].value);
    st->wYear = WORD(thisYear());
    return true;
  }
  const bool yearFirst = IsYearLike(numbers[0]) || numbers[0].value > 31;
  const Token& day = yearFirst ? numbers[1] : numbers[0];
  const Token& year = yearFirst ? numbers[0] : numbers[1];
  if (IsYearLike(day)) return false;
  st->wDay = WORD(day.value);
  st->wYear = WORD(FullYear(year));
  return true;
}

// The year, month and day of a date of numbers.
bool ResolveNumbers(const DateParts& date, const LocaleFormats& locale, YearSource thisYear,
                    SYSTEMTIME* st) {
  const Token* year = nullptr;
  const Token* month = nullptr;
  const Token* day = nullptr;
  const Token& a = date.items[0];
  const Token& b = date.items[1];
  if (date.count == 3) {
    const Token& c = date.items[2];
    if (IsYearLike(b)) return false;
    if (IsYearLike(a)) {
      if (IsYearLike(c)) return false;
      year = &a, month = &b, day = &c;
    } else if (locale.dateOrder == DateOrder::kYearMonthDay && !IsYearLike(c)) {
      year = &a, month = &b, day = &c;
    } else if (locale.dateOrder == DateOrder::kDayMonthYear) {
      day = &a, month = &b, year = &c;
    } else {
      month = &a, day = &b, year = &c;  // also a year-first locale's date with the year last
    }
  } else if (IsYearLike(a) || IsYearLike(b)) {
    // A year and a month ("2003/05", "5-2003"): the month's first day.
    if (IsYearLike(a) && IsYearLike(b)) return false;
    year = IsYearLike(a) ? &a : &b;
    const Token& m = IsYearLike(a) ? b : a;
    if (m.value < 1 || m.value > 12) return false;
    st->wYear = WORD(year->value);
    st->wMonth = WORD(m.value);
    st->wDay = 1;
    return true;
  } else {
    if (locale.dateOrder == DateOrder::kDayMonthYear) {
      day = &a, month = &b;
    } else {
      month = &a, day = &b;
    }
  }
  int m = month->value;
  int d = day->value;
  // A month that cannot be one is the day, and the day the month, except
  // after a year written first (no date is written year, day, month).
  const bool yearFirst = year == &a;
  if (m > 12 && d >= 1 && d <= 12 && !yearFirst) std::swap(m, d);
  st->wMonth = WORD(m);
  st->wDay = WORD(d);
  st->wYear = WORD(year ? FullYear(*year) : thisYear());
  return true;
}

}  // namespace

bool ReadDateText(std::string_view text, const LocaleFormats& locale, YearSource thisYear,
                  DATE* out) {
  Tokens tokens;
  if (!Tokenize(text, locale, &tokens)) return false;
  DateParts date;
  Clock clock;
  if (!Split(tokens, &date, &clock)) return false;
  SYSTEMTIME st{};
  if (date.count == 0) {
    if (!clock.present) return false;
    st.wYear = 1899, st.wMonth = 12, st.wDay = 30;  // a time alone lies on day 0
  } else {
    size_t months = 0;
    for (size_t k = 0; k < date.count; ++k) months += date.items[k].kind == Kind::kMonth;
    if (date.count < 2 || months > 1) return false;
    // Only a date with a month name mixes separators ("2. Januar 1970").
    if (date.hardSeparator && date.softSeparator && months == 0) return false;
    const bool resolved = months == 1 ? ResolveNamedMonth(date, thisYear, &st)
                                      : ResolveNumbers(date, locale, thisYear, &st);
    if (!resolved) return false;
  }
  st.wHour = WORD(clock.hour);
  st.wMinute = WORD(clock.minute);
  st.wSecond = WORD(clock.second);
  return SystemTimeToVariantTime(&st, out);
}

}  // namespace win_detail
