// Jet Like patterns: translation to SQL LIKE where it can express them, and
// a matcher for the rest (digits and character lists).
#include "hostapp/db/jet_like.h"

#include <cstdint>
#include <vector>

namespace hostapp {
namespace {

// One UTF-8 character (a malformed byte counts as one character).
uint32_t NextChar(std::string_view s, size_t* pos) {
  const unsigned char c = static_cast<unsigned char>(s[*pos]);
  size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
  if (*pos + len > s.size()) len = 1;
  uint32_t cp = len == 1 ? c : len == 2 ? c & 0x1F : len == 3 ? c & 0x0F : c & 0x07;
  for (size_t i = 1; i < len; ++i) {
    const unsigned char k = static_cast<unsigned char>(s[*pos + i]);
    if ((k & 0xC0) != 0x80) {  // not a continuation: take the lead byte alone
      len = 1;
      cp = c;
      break;
    }
    cp = (cp << 6) | (k & 0x3F);
  }
  *pos += len;
  return cp;
}

uint32_t Fold(uint32_t c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; }

struct Range {
  uint32_t low, high;
};

struct Element {
  enum Kind { kAnyRun, kAnyOne, kDigit, kList, kLiteral } kind = kLiteral;
  uint32_t literal = 0;
  std::string raw;  // the pattern's own bytes of a literal or one-character list
  bool negated = false;
  std::vector<Range> ranges;
};

// The text of a list between [ and ]; false when it is not closed or empty.
bool ParseList(std::string_view p, size_t* pos, Element* e, std::string* error) {
  const size_t start = *pos;  // just after '['
  size_t close = p.find(']', start);
  if (close == std::string_view::npos) {
    if (error) *error = "unclosed [ in Like pattern";
    return false;
  }
  std::string_view body = p.substr(start, close - start);
  if (body.empty()) {
    if (error) *error = "empty [] in Like pattern";
    return false;
  }
  e->kind = Element::kList;
  size_t i = 0;
  if (body.size() > 1 && body[0] == '!') {
    e->negated = true;
    i = 1;
  }
  std::vector<uint32_t> chars;
  while (i < body.size()) {
    const size_t from = i;
    chars.push_back(NextChar(body, &i));
    if (chars.size() == 1) e->raw = std::string(body.substr(from, i - from));
  }
  for (size_t k = 0; k < chars.size(); ++k) {
    if (k + 2 < chars.size() && chars[k + 1] == '-') {
      uint32_t lo = Fold(chars[k]), hi = Fold(chars[k + 2]);
      if (lo > hi) {
        if (error) *error = "descending range in Like pattern";
        return false;
      }
      e->ranges.push_back({lo, hi});
      k += 2;
    } else {
      e->ranges.push_back({Fold(chars[k]), Fold(chars[k])});
    }
  }
  *pos = close + 1;
  return true;
}

bool Parse(std::string_view p, std::vector<Element>* out, std::string* error) {
  size_t pos = 0;
  while (pos < p.size()) {
    Element e;
    e.kind = Element::kLiteral;
    const char c = p[pos];
    if (c == '*') {
      e.kind = Element::kAnyRun;
      ++pos;
    } else if (c == '?') {
      e.kind = Element::kAnyOne;
      ++pos;
    } else if (c == '#') {
      e.kind = Element::kDigit;
      ++pos;
    } else if (c == '[') {
      ++pos;
      if (!ParseList(p, &pos, &e, error)) return false;
    } else {
      const size_t from = pos;
      e.literal = NextChar(p, &pos);
      e.raw = std::string(p.substr(from, pos - from));
    }
    out->push_back(std::move(e));
  }
  return true;
}

bool MatchesOne(const Element& e, uint32_t c) {
  switch (e.kind) {
    case Element::kAnyOne:
      return true;
    case Element::kDigit:
      return c >= '0' && c <= '9';
    case Element::kLiteral:
      return Fold(e.literal) == Fold(c);
    case Element::kList: {
      const uint32_t f = Fold(c);
      bool in = false;
      for (const Range& r : e.ranges)
        if (f >= r.low && f <= r.high) in = true;
      return in != e.negated;
    }
    case Element::kAnyRun:
      break;
  }
  return false;
}

}  // namespace

bool TranslateLikePattern(std::string_view pattern, LikeTranslation* out, std::string* error) {
  std::vector<Element> elements;
  if (!Parse(pattern, &elements, error)) return false;
  *out = LikeTranslation{};
  bool escape = false;
  for (const Element& e : elements) {
    if (e.kind == Element::kDigit) return true;  // LIKE has no digit wildcard
    // A list of one character ([*], [?], [#], [[]) is that character.
    if (e.kind == Element::kList &&
        (e.negated || e.ranges.size() != 1 || e.ranges[0].low != e.ranges[0].high))
      return true;
    if ((e.kind == Element::kLiteral || e.kind == Element::kList) && (e.raw == "%" || e.raw == "_"))
      escape = true;
  }
  std::string like;
  for (const Element& e : elements) {
    if (e.kind == Element::kAnyRun) {
      like += '%';
    } else if (e.kind == Element::kAnyOne) {
      like += '_';
    } else {
      // The pattern's own bytes, so that no byte is made up on the way.
      if (escape && (e.raw == "%" || e.raw == "_" || e.raw == "\\")) like += '\\';
      like += e.raw;
    }
  }
  out->plain = true;
  out->likePattern = std::move(like);
  out->needsEscape = escape;
  return true;
}

bool JetLikeMatches(std::string_view value, std::string_view pattern) {
  std::vector<Element> p;
  if (!Parse(pattern, &p, nullptr)) return false;
  std::vector<uint32_t> v;
  for (size_t pos = 0; pos < value.size();) v.push_back(NextChar(value, &pos));
  // Greedy matching with one back-up point at the last '*'.
  size_t vi = 0, pi = 0, starP = SIZE_MAX, starV = 0;
  while (vi < v.size()) {
    if (pi < p.size() && p[pi].kind == Element::kAnyRun) {
      starP = pi++;
      starV = vi;
    } else if (pi < p.size() && MatchesOne(p[pi], v[vi])) {
      ++pi;
      ++vi;
    } else if (starP != SIZE_MAX) {
      pi = starP + 1;
      vi = ++starV;
    } else {
      return false;
    }
  }
  while (pi < p.size() && p[pi].kind == Element::kAnyRun) ++pi;
  return pi == p.size();
}

}  // namespace hostapp
