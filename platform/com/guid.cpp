// GUID texts: the registry form, the Jet SQL literal form, and parsing.
#include "platform/com/guid.h"

#include <cstdio>
#include <mutex>
#include <random>

#include "platform/com/hresult.h"

namespace {

// Turns GUIDs into text and back, and makes new random ones. GuidFromText and CLSIDFromString
// first strip whatever wrapping their form carries, then hand the bare 36 characters to ParseBare,
// which fills its output only once the whole text has been read. NewGuid is the one function that
// keeps state between calls: a generator shared by all threads behind a mutex.
constexpr size_t kBareLength = 36;

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads `digits` hex digits at `text[pos]`; false on any non-hex character.
bool ReadHex(std::string_view text, size_t pos, int digits, uint32_t* out) {
  // The caller makes sure that pos + digits lies inside the text. Up to 8 digits fit the 32-bit
  // result; "1F" gives 1 * 16 + 15 = 31.
  uint32_t v = 0;
  for (int i = 0; i < digits; ++i) {
    int d = HexValue(text[pos + i]);
    if (d < 0) return false;
    v = v * 16 + uint32_t(d);
  }
  *out = v;
  return true;
}

// Parses exactly "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX".
bool ParseBare(std::string_view s, GUID* out) {
  if (s.size() != kBareLength) return false;
  // Indexing is unchecked, so this has to follow the length test.
  if (s[8] != '-' || s[13] != '-' || s[18] != '-' || s[23] != '-') return false;
  GUID g;
  uint32_t v = 0;
  if (!ReadHex(s, 0, 8, &v)) return false;
  g.Data1 = v;
  if (!ReadHex(s, 9, 4, &v)) return false;
  g.Data2 = uint16_t(v);
  if (!ReadHex(s, 14, 4, &v)) return false;
  g.Data3 = uint16_t(v);
  // The last hyphen splits Data4: two bytes are read from positions 19 and 21, the other six from
  // 24 onwards.
  for (int i = 0; i < 2; ++i) {
    if (!ReadHex(s, 19 + 2 * i, 2, &v)) return false;
    g.Data4[i] = uint8_t(v);
  }
  for (int i = 0; i < 6; ++i) {
    if (!ReadHex(s, 24 + 2 * i, 2, &v)) return false;
    g.Data4[2 + i] = uint8_t(v);
  }
  *out = g;
  return true;
}

bool StripAffixes(std::string_view* s, std::string_view prefix, std::string_view suffix) {
  // Keeps prefix and suffix from sharing characters: a lone "{" has length 1, less than 1 + 1, and
  // is refused.
  if (s->size() < prefix.size() + suffix.size()) return false;
  if (s->substr(0, prefix.size()) != prefix) return false;
  if (s->substr(s->size() - suffix.size()) != suffix) return false;
  *s = s->substr(prefix.size(), s->size() - prefix.size() - suffix.size());
  return true;
}

std::mt19937_64 SeededEngine() {
  std::random_device rd;
  std::seed_seq seq{rd(), rd(), rd(), rd(), rd(), rd(), rd(), rd()};
  return std::mt19937_64(seq);
}

}  // namespace

std::string GuidToString(const GUID& g) {
  // The braced form takes 38 characters plus the terminating null.
  char buf[40];
  std::snprintf(buf, sizeof buf, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                unsigned(g.Data1), unsigned(g.Data2), unsigned(g.Data3), g.Data4[0], g.Data4[1],
                g.Data4[2], g.Data4[3], g.Data4[4], g.Data4[5], g.Data4[6], g.Data4[7]);
  return buf;
}

std::string GuidToJetLiteral(const GUID& g) { return "{guid " + GuidToString(g) + "}"; }

bool GuidFromText(std::string_view text, GUID* out) {
  if (!out) return false;
  std::string_view s = text;
  if (s.size() == kBareLength) return ParseBare(s, out);
  std::string_view jet = text;
  // Must come before the single-brace test, which a Jet literal passes too, leaving "guid {...}"
  // for ParseBare to refuse.
  if (StripAffixes(&jet, "{guid {", "}}")) return ParseBare(jet, out);
  if (StripAffixes(&s, "{", "}")) return ParseBare(s, out);
  return false;
}

GUID NewGuid() {
  // One generator for the process, seeded once from the system's entropy.
  static std::mutex mutex;
  static std::mt19937_64 engine = SeededEngine();
  uint64_t hi, lo;
  {
    std::lock_guard<std::mutex> lock(mutex);
    hi = engine();
    lo = engine();
  }
  GUID g;
  g.Data1 = uint32_t(hi >> 32);
  g.Data2 = uint16_t(hi >> 16);
  g.Data3 = uint16_t((hi & 0x0FFF) | 0x4000);  // version 4
  // Keeps 12 random bits and sets the top four to the version: 0xABCD becomes 0x4BCD.
  for (int i = 0; i < 8; ++i) g.Data4[i] = uint8_t(lo >> (56 - 8 * i));
  g.Data4[0] = uint8_t((g.Data4[0] & 0x3F) | 0x80);  // RFC 4122 variant
  return g;
}

HRESULT CLSIDFromString(const char* text, CLSID* out) {
  if (!out) return E_POINTER;
  if (!text) return CO_E_CLASSSTRING;
  std::string_view s(text);
  // Takes the braced form only. ParseBare leaves the output alone when it fails, hence the
  // explicit clearing below.
  if (!StripAffixes(&s, "{", "}") || !ParseBare(s, out)) {
    *out = GUID_NULL;
    return CO_E_CLASSSTRING;
  }
  return S_OK;
}
