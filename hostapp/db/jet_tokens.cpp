// A tokenizer for the Jet SQL dialect: names, [bracketed names], numbers,
// '...' and "..." strings, {guid {...}} literals, #date# literals and
// operators. Anything else is refused with its offset.
#include "hostapp/db/jet_tokens.h"

#include <charconv>

#include "hostapp/db/date_serial.h"
#include "platform/com/guid.h"

namespace hostapp {
namespace {

// The set is fixed, so it does not change with the locale as the C library's isspace can.
bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Bytes from 0x80 up count as letters, which keeps names in UTF-8 whole. The cast matters where
// char is signed: such bytes would be negative and fail the comparison.
bool IsWordStart(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
         static_cast<unsigned char>(c) >= 0x80;
}
bool IsWordPart(char c) { return IsWordStart(c) || IsDigit(c); }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; }

std::string At(size_t offset) { return " at offset " + std::to_string(offset); }

// Reads a run of 1..maxDigits digits into *value.
bool ReadNumberField(std::string_view s, size_t* pos, size_t minDigits, size_t maxDigits,
                     int* value) {
  // The position moves even when the read fails, so the date and time readers pass a copy and
  // store it back only on success. With at most four digits the value cannot overflow.
  size_t start = *pos;
  int v = 0;
  while (*pos < s.size() && IsDigit(s[*pos]) && *pos - start < maxDigits)
    v = v * 10 + (s[(*pos)++] - '0');
  if (*pos - start < minDigits) return false;
  // With a limit of 2, "123" is refused here rather than read as 12 with a 3 left over.
  if (*pos < s.size() && IsDigit(s[*pos])) return false;  // too many digits
  *value = v;
  return true;
}

void SkipBlanks(std::string_view s, size_t* pos) {
  while (*pos < s.size() && s[*pos] == ' ') ++*pos;
}

// "m/d/yyyy", "yyyy/m/d", "yyyy-m-d" (also "m-d-yyyy").
bool ReadDatePart(std::string_view s, size_t* pos, DateParts* parts) {
  int a, b, c;
  size_t p = *pos;
  size_t firstStart = p;
  if (!ReadNumberField(s, &p, 1, 4, &a)) return false;
  size_t firstDigits = p - firstStart;
  if (p >= s.size() || (s[p] != '/' && s[p] != '-')) return false;
  // The second separator must equal the first, so 2024-3/5 is refused.
  const char sep = s[p++];
  if (!ReadNumberField(s, &p, 1, 2, &b)) return false;
  if (p >= s.size() || s[p] != sep) return false;
  ++p;
  size_t thirdStart = p;
  if (!ReadNumberField(s, &p, 1, 4, &c)) return false;
  size_t thirdDigits = p - thirdStart;
  // The digit counts decide the order: 2024-3-5 is year first, 3/5/2024 is month first, both 5
  // March 2024. A two-digit year as in 3/5/24 fits neither case and is refused instead of being
  // guessed.
  if (firstDigits == 4 && thirdDigits <= 2) {
    parts->year = a, parts->month = b, parts->day = c;
  } else if (firstDigits <= 2 && thirdDigits == 4) {
    parts->month = a, parts->day = b, parts->year = c;
  } else {
    return false;
  }
  *pos = p;
  return true;
}

// "h:mm" or "h:mm:ss", with an optional AM or PM.
bool ReadTimePart(std::string_view s, size_t* pos, DateParts* parts) {
  size_t p = *pos;
  int h, m, sec = 0;
  if (!ReadNumberField(s, &p, 1, 2, &h)) return false;
  if (p >= s.size() || s[p] != ':') return false;
  ++p;
  // Minutes and seconds need exactly two digits, so 9:05 is read and 9:5 is not.
  if (!ReadNumberField(s, &p, 2, 2, &m)) return false;
  if (p < s.size() && s[p] == ':') {
    ++p;
    if (!ReadNumberField(s, &p, 2, 2, &sec)) return false;
  }
  // The blanks are skipped on a second position, so that without AM or PM the time ends right
  // after its last digit.
  size_t q = p;
  SkipBlanks(s, &q);
  const bool meridiem = q + 2 <= s.size() && (Lower(s[q]) == 'a' || Lower(s[q]) == 'p') &&
                        Lower(s[q + 1]) == 'm' && (q + 2 == s.size() || s[q + 2] == ' ');
  if (meridiem) {
    if (h < 1 || h > 12) return false;
    const bool pm = Lower(s[q]) == 'p';
    // The remainder turns 12 into 0 before the afternoon is added: 12 AM gives 0, 12 PM gives 12
    // and 3 PM gives 15.
    h = h % 12 + (pm ? 12 : 0);
    p = q + 2;
  }
  parts->hour = h, parts->minute = m, parts->second = sec;
  *pos = p;
  return true;
}

// The text between the # signs: a date, a time, or a date and a time.
bool ParseDateLiteral(std::string_view s, double* serial) {
  size_t pos = 0;
  SkipBlanks(s, &pos);
  DateParts parts;
  // 30 December 1899 is day zero of Jet dates, so a literal with only a time becomes a fraction of
  // a day, noon being 0.5.
  parts.year = 1899, parts.month = 12, parts.day = 30;
  bool any = false;
  size_t save = pos;
  // For 9:30 the date reader stops at the colon and leaves the position alone, so the same text is
  // then tried as a time.
  if (ReadDatePart(s, &pos, &parts)) {
    any = true;
    SkipBlanks(s, &pos);
  } else {
    pos = save;
    parts.year = 1899, parts.month = 12, parts.day = 30;
  }
  // Text left after a date must be a time; anything else makes the whole literal bad.
  if (pos < s.size()) {
    if (!ReadTimePart(s, &pos, &parts)) return false;
    any = true;
    SkipBlanks(s, &pos);
  }
  // An empty literal ## has neither part and fails here, as does text left over after the time.
  if (!any || pos != s.size()) return false;
  return DateFromParts(parts, serial);
}

// to_chars ignores the locale, so the decimal point is never a comma, and it writes the shortest
// text that reads back as the same double.
std::string SerialText(double serial) {
  char buf[40];
  auto r = std::to_chars(buf, buf + sizeof buf, serial);
  return std::string(buf, r.ptr);
}

// Each reader starts at pos_, moves it past its token and lets Emit cut out the text in between.
// Blanks are tokens as well, so the texts of all tokens joined give back the input, which lets
// Translate keep the spacing.
class Tokenizer {
 public:
  Tokenizer(std::string_view s, std::vector<JetToken>* out, std::string* error)
      : s_(s), out_(out), error_(error) {}

  bool Run() {
    int depth = 0;
    while (pos_ < s_.size()) {
      const size_t start = pos_;
      const char c = s_[pos_];
      bool ok;
      if (IsSpace(c)) {
        while (pos_ < s_.size() && IsSpace(s_[pos_])) ++pos_;
        ok = Emit(JetTokenKind::kSpace, start, "");
      } else if (IsWordStart(c)) {
        while (pos_ < s_.size() && IsWordPart(s_[pos_])) ++pos_;
        // Words are tried before numbers, so A1 is one word, while 1A goes to Number and is
        // refused.
        ok = Emit(JetTokenKind::kWord, start, "");
      } else if (IsDigit(c) ||
                 (c == '.' && pos_ + 1 < s_.size() && IsDigit(s_[pos_ + 1]) && !AfterName())) {
        ok = Number();
      } else if (c == '\'' || c == '"') {
        ok = String(c);
      } else if (c == '[') {
        ok = Bracketed();
      } else if (c == '{') {
        ok = Guid();
      } else if (c == '#') {
        ok = Date();
      } else if (c == ';') {
        ++pos_;
        ok = Emit(JetTokenKind::kSemicolon, start, "");
      } else {
        ok = Operator(&depth);
      }
      if (!ok) return false;
    }
    // Operator catches a closing parenthesis too many at once; one that is never closed shows only
    // at the end of the text.
    if (depth != 0) return Fail("unbalanced parentheses: " + std::to_string(depth) + " not closed");
    return true;
  }

 private:
  // Returns false so that a reader can report and leave in one statement. Tokens emitted before
  // the failure stay in the output.
  bool Fail(const std::string& why) {
    if (error_) *error_ = why;
    return false;
  }
  bool Emit(JetTokenKind kind, size_t start, std::string value) {
    out_->push_back({kind, s_.substr(start, pos_ - start), std::move(value), start});
    return true;
  }
  // Whether the last significant token is a name (then ".5" is not a number).
  bool AfterName() const {
    // Just the token directly before is looked at. T.5 gives a name, a dot and 5, while the blank
    // in T .5 makes .5 a number.
    for (auto it = out_->rbegin(); it != out_->rend(); ++it) {
      if (it->kind == JetTokenKind::kSpace) return false;
      return it->kind == JetTokenKind::kWord || it->kind == JetTokenKind::kBracketed ||
             (it->kind == JetTokenKind::kOperator && it->text == ")");
    }
    return false;
  }

  bool Number() {
    const size_t start = pos_;
    while (pos_ < s_.size() && IsDigit(s_[pos_])) ++pos_;
    // The digits before the point may be missing, as in .5, and so may those after it, as in 5.
    if (pos_ < s_.size() && s_[pos_] == '.') {
      ++pos_;
      while (pos_ < s_.size() && IsDigit(s_[pos_])) ++pos_;
    }
    if (pos_ < s_.size() && (s_[pos_] == 'e' || s_[pos_] == 'E')) {
      size_t p = pos_ + 1;
      if (p < s_.size() && (s_[p] == '+' || s_[p] == '-')) ++p;
      if (p >= s_.size() || !IsDigit(s_[p])) return Fail("bad number" + At(start));
      while (p < s_.size() && IsDigit(s_[p])) ++p;
      pos_ = p;
    }
    // A number must end cleanly: 12abc and 1.2.3 are refused here instead of being split into two
    // tokens.
    if (pos_ < s_.size() && (IsWordPart(s_[pos_]) || s_[pos_] == '.'))
      return Fail("bad number" + At(start));
    return Emit(JetTokenKind::kNumber, start, "");
  }

  bool String(char quote) {
    const size_t start = pos_++;
    std::string value;
    while (true) {
      if (pos_ >= s_.size()) return Fail("unterminated string" + At(start));
      const char c = s_[pos_++];
      // pos_ has already passed the character, hence the minus one in the offset. A NUL would end
      // the translated statement early for code that reads it as a C string.
      if (c == '\0') return Fail("NUL character in string" + At(pos_ - 1));
      if (c == quote) {
        // A doubled quote stands for one quote in the value: 'it''s' gives it's. The other kind of
        // quote needs no doubling, so "it's" gives the same value.
        if (pos_ < s_.size() && s_[pos_] == quote) {
          value += quote;
          ++pos_;
          continue;
        }
        break;
      }
      value += c;
    }
    return Emit(JetTokenKind::kString, start, std::move(value));
  }

  bool Bracketed() {
    const size_t start = pos_++;
    // The first ] closes the name, as there is no way to write one inside it.
    size_t close = s_.find(']', pos_);
    if (close == std::string_view::npos) return Fail("unbalanced brackets" + At(start));
    std::string_view name = s_.substr(pos_, close - pos_);
    if (name.empty()) return Fail("empty bracketed name" + At(start));
    for (char c : name)
      if (c == '[' || c == '\0' || c == '\n' || c == '\r')
        return Fail("bad character in bracketed name" + At(start));
    pos_ = close + 1;
    return Emit(JetTokenKind::kBracketed, start, std::string(name));
  }

  // {guid {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}}
  bool Guid() {
    const size_t start = pos_++;
    auto skip = [&] {
      while (pos_ < s_.size() && IsSpace(s_[pos_])) ++pos_;
    };
    skip();
    // pos_ is never beyond the end, so the subtraction cannot wrap, and the length test comes
    // before the four characters are read.
    if (s_.size() - pos_ < 4 || Lower(s_[pos_]) != 'g' || Lower(s_[pos_ + 1]) != 'u' ||
        Lower(s_[pos_ + 2]) != 'i' || Lower(s_[pos_ + 3]) != 'd')
      return Fail("unexpected '{'" + At(start));
    pos_ += 4;
    skip();
    if (pos_ >= s_.size() || s_[pos_] != '{') return Fail("bad GUID literal" + At(start));
    ++pos_;
    // Blanks are allowed around the word guid and before the last brace, but not within the inner
    // braces: exactly 36 characters must stand there.
    if (s_.size() - pos_ < 36) return Fail("bad GUID literal" + At(start));
    std::string_view digits = s_.substr(pos_, 36);
    GUID g;
    if (!GuidFromText(digits, &g)) return Fail("bad GUID literal" + At(start));
    pos_ += 36;
    if (pos_ >= s_.size() || s_[pos_] != '}') return Fail("bad GUID literal" + At(start));
    ++pos_;
    skip();
    if (pos_ >= s_.size() || s_[pos_] != '}') return Fail("bad GUID literal" + At(start));
    ++pos_;
    // The value is rebuilt from the parsed GUID, so literals that differ only in letter case or
    // spacing give the same string to compare.
    return Emit(JetTokenKind::kGuid, start, GuidToJetLiteral(g));
  }

  bool Date() {
    const size_t start = pos_++;
    size_t close = s_.find('#', pos_);
    if (close == std::string_view::npos) return Fail("unterminated date literal" + At(start));
    double serial;
    if (!ParseDateLiteral(s_.substr(pos_, close - pos_), &serial))
      return Fail("bad date literal" + At(start));
    pos_ = close + 1;
    // The value is the serial number as text, which Translate writes without quotes so that SQLite
    // sees a number.
    return Emit(JetTokenKind::kDate, start, SerialText(serial));
  }

  bool Operator(int* depth) {
    const size_t start = pos_;
    const char c = s_[pos_++];
    switch (c) {
      case '(':
        ++*depth;
        break;
      case ')':
        if (--*depth < 0) return Fail("unbalanced parentheses" + At(start));
        break;
      case '<':
        // Only <=, <> and >= are joined into one token. Two minus signs stay two operators, so
        // this dialect has no comments and Translate has to keep them apart.
        if (pos_ < s_.size() && (s_[pos_] == '=' || s_[pos_] == '>')) ++pos_;
        break;
      case '>':
        if (pos_ < s_.size() && s_[pos_] == '=') ++pos_;
        break;
      case ',':
      case '.':
      case '+':
      case '-':
      case '*':
      case '/':
      case '=':
      case '&':
        break;
      case ']':
        return Fail("unbalanced brackets" + At(start));
      default: {
        // Characters outside printable ASCII are shown by number, so that a control character does
        // not end up in the message.
        const unsigned char u = static_cast<unsigned char>(c);
        std::string shown =
            u >= 0x20 && u < 0x7F ? std::string("'") + c + "'" : "byte " + std::to_string(u);
        return Fail("unexpected character " + shown + At(start));
      }
    }
    return Emit(JetTokenKind::kOperator, start, "");
  }

  std::string_view s_;
  size_t pos_ = 0;
  std::vector<JetToken>* out_;
  std::string* error_;
};

}  // namespace

bool TokenizeJet(std::string_view jet, std::vector<JetToken>* tokens, std::string* error) {
  // Clearing first lets a caller reuse its vector. After a failure it holds the tokens read up to
  // that point.
  tokens->clear();
  return Tokenizer(jet, tokens, error).Run();
}

bool IsKeyword(const JetToken& token, std::string_view keyword) {
  // Only bare words qualify, so [Like] and 'Like' are never taken for the keyword.
  if (token.kind != JetTokenKind::kWord || token.text.size() != keyword.size()) return false;
  for (size_t i = 0; i < keyword.size(); ++i)
    if (Lower(token.text[i]) != Lower(keyword[i])) return false;
  return true;
}

}  // namespace hostapp
