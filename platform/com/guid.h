// GUIDs: compile-time literals, the registry form "{8-4-4-4-12}" and the Jet
// SQL literal form "{guid {8-4-4-4-12}}".
#pragma once
#include <string>
#include <string_view>

#include "platform/com/types.h"

struct GUID {
  uint32_t Data1 = 0;
  uint16_t Data2 = 0;
  uint16_t Data3 = 0;
  uint8_t Data4[8] = {};

  friend constexpr bool operator==(const GUID& a, const GUID& b) {
    if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3) return false;
    for (int i = 0; i < 8; ++i)
      if (a.Data4[i] != b.Data4[i]) return false;
    return true;
  }
  friend constexpr bool operator<(const GUID& a, const GUID& b) {
    if (a.Data1 != b.Data1) return a.Data1 < b.Data1;
    if (a.Data2 != b.Data2) return a.Data2 < b.Data2;
    if (a.Data3 != b.Data3) return a.Data3 < b.Data3;
    for (int i = 0; i < 8; ++i)
      if (a.Data4[i] != b.Data4[i]) return a.Data4[i] < b.Data4[i];
    return false;
  }
};
using IID = GUID;
using CLSID = GUID;
using REFGUID = const GUID&;
using REFIID = const IID&;
using REFCLSID = const CLSID&;

constexpr GUID GUID_NULL{};

namespace guid_detail {
constexpr uint32_t Hex(char c) {
  return (c >= '0' && c <= '9')   ? uint32_t(c - '0')
         : (c >= 'a' && c <= 'f') ? uint32_t(c - 'a' + 10)
         : (c >= 'A' && c <= 'F') ? uint32_t(c - 'A' + 10)
                                  : throw "bad hex digit in GUID literal";
}
constexpr uint32_t Field(const char* s, int n) {
  uint32_t v = 0;
  for (int i = 0; i < n; ++i) v = v * 16 + Hex(s[i]);
  return v;
}
}  // namespace guid_detail

// Parses "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX" (36 characters, no braces) at
// compile time.
constexpr GUID MakeGuid(const char (&s)[37]) {
  using guid_detail::Field;
  GUID g{};
  g.Data1 = Field(s, 8);
  g.Data2 = uint16_t(Field(s + 9, 4));
  g.Data3 = uint16_t(Field(s + 14, 4));
  g.Data4[0] = uint8_t(Field(s + 19, 2));
  g.Data4[1] = uint8_t(Field(s + 21, 2));
  for (int i = 0; i < 6; ++i) g.Data4[2 + i] = uint8_t(Field(s + 24 + 2 * i, 2));
  return g;
}

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper case.
PLATFORM_API std::string GuidToString(const GUID& g);
// "{guid {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}}", upper case.
PLATFORM_API std::string GuidToJetLiteral(const GUID& g);
// Accepts the bare 36-character form, the braced registry form and the Jet
// literal form; surrounding blanks are not accepted. False on anything else.
PLATFORM_API bool GuidFromText(std::string_view text, GUID* out);
// A new random GUID (version 4).
PLATFORM_API GUID NewGuid();

PLATFORM_API HRESULT CLSIDFromString(const char* text, CLSID* out);
