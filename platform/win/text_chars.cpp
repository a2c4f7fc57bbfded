// UTF-8 decoding and letter case for the controls.
#include "platform/win/text_chars.h"

#include <algorithm>

namespace win_detail {

namespace {

// Takes the place of whatever cannot be decoded or encoded, so both directions yield a result for
// bad input instead of failing.
constexpr char32_t kReplacement = 0xFFFD;

// Bytes following a lead byte, or -1 for a byte that cannot lead.
int TrailCount(unsigned char lead) {
  if (lead < 0x80) return 0;
  // 0xC0 and 0xC1 are left out because they could only begin over-long forms of ASCII characters.
  if (lead >= 0xC2 && lead <= 0xDF) return 1;
  if (lead >= 0xE0 && lead <= 0xEF) return 2;
  // Leads above 0xF4 would encode values beyond 0x10FFFF.
  if (lead >= 0xF0 && lead <= 0xF4) return 3;
  return -1;
}

// Expects a valid character; EncodeUtf8 sees to that. The size of the value picks the length: 0xE9
// takes two bytes, 0xC3 0xA9.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Both ends are inclusive. The small letters are found by shifting the range, so each pair of
// alphabets needs one entry.
struct CaseRange {
  char32_t upperFirst, upperLast;
  char32_t distance;  // lower = upper + distance
};

// Ranges whose capitals and small letters lie at one fixed distance.
constexpr CaseRange kCaseRanges[] = {
    {U'A', U'Z', 0x20},     {0x00C0, 0x00D6, 0x20},  // Latin-1 without ×
    {0x00D8, 0x00DE, 0x20}, {0x0391, 0x03A1, 0x20},  // Greek, without the gap
    {0x03A3, 0x03AB, 0x20}, {0x0410, 0x042F, 0x20},  // Cyrillic А..Я
    {0x0400, 0x040F, 0x50}, {0xFF21, 0xFF3A, 0x20},  // Ѐ..Џ, full-width Ａ..Ｚ
};

int CompareFolded(std::u32string_view a, std::u32string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const char32_t x = ToLowerChar(a[i]);
    const char32_t y = ToLowerChar(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  // When one text begins with the other, the shorter comes first.
  return a.size() < b.size() ? -1 : 1;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view utf8) {
  // The smallest value each length may carry: shorter forms are over-long.
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  std::u32string out;
  // Each character uses up at least one byte, so this is enough room for the result.
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int trail = TrailCount(lead);
    if (trail == 0) {
      out += static_cast<char32_t>(lead);
      ++i;
      continue;
    }
    // The index of the last trail byte must lie inside the text, so a sequence cut off at the end
    // is malformed.
    bool ok = trail > 0 && i + static_cast<size_t>(trail) < utf8.size();
    // Keeps the payload bits of the lead byte: the mask is 0x1F, 0x0F or 0x07 for one, two or
    // three trail bytes.
    char32_t c = ok ? static_cast<char32_t>(lead & (0x3F >> trail)) : 0;
    for (int k = 1; ok && k <= trail; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + static_cast<size_t>(k)]);
      ok = (next & 0xC0) == 0x80;
      c = (c << 6) | (next & 0x3F);
    }
    // The test of ok must come first, since trail may be -1 and would index outside the table.
    if (!ok || c < kSmallest[trail] || !IsValidCharacter(c)) {
      out += kReplacement;
      // Only one byte is skipped, so a good character inside a broken sequence survives: E2 82 41
      // gives two replacements and then "A".
      ++i;
      continue;
    }
    out += c;
    i += static_cast<size_t>(trail) + 1;
  }
  return out;
}

std::string EncodeUtf8(std::u32string_view chars) {
  std::string out;
  out.reserve(chars.size());
  for (char32_t c : chars) AppendUtf8(out, IsValidCharacter(c) ? c : kReplacement);
  return out;
}

bool IsValidCharacter(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

char32_t ToUpperChar(char32_t c) {
  for (const CaseRange& r : kCaseRanges) {
    // Tests the shifted range: 0x0451 lies within 0x0450 to 0x045F and becomes 0x0401.
    if (c >= r.upperFirst + r.distance && c <= r.upperLast + r.distance) return c - r.distance;
  }
  return c;
}

char32_t ToLowerChar(char32_t c) {
  for (const CaseRange& r : kCaseRanges) {
    if (c >= r.upperFirst && c <= r.upperLast) return c + r.distance;
  }
  return c;
}

int CompareNoCase(std::u32string_view a, std::u32string_view b) {
  const int folded = CompareFolded(a, b);
  if (folded != 0) return folded;
  // Texts that differ only in case are still ordered, "A" before "a", so 0 means identical.
  return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

// Uses the folded comparison directly, because CompareNoCase does not return 0 for "A" and "a".
bool EqualNoCase(std::u32string_view a, std::u32string_view b) { return CompareFolded(a, b) == 0; }

bool StartsWithNoCase(std::u32string_view text, std::u32string_view prefix) {
  // The size is tested first, so a text shorter than the prefix never matches; an empty prefix
  // always does.
  return text.size() >= prefix.size() && CompareFolded(text.substr(0, prefix.size()), prefix) == 0;
}

}  // namespace win_detail
