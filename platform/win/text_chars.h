// UTF-8 texts as sequences of characters (code points), for the controls
// that count, insert and compare characters (not part of the layer's public
// interface).
#pragma once
#include <string>
#include <string_view>

namespace win_detail {

// The characters of a UTF-8 text; a malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view chars);
// True for a code point that can be written in UTF-8 (not a surrogate).
bool IsValidCharacter(char32_t c);

// Letter case for the scripts whose case pairs sit at a fixed distance
// (Basic Latin, Latin-1, Greek, Cyrillic, full-width Latin); other
// characters are left as they are.
char32_t ToUpperChar(char32_t c);
char32_t ToLowerChar(char32_t c);

// Compares without regard to letter case; ties broken by the code points, so
// that the order is total. Negative, zero or positive.
int CompareNoCase(std::u32string_view a, std::u32string_view b);
bool EqualNoCase(std::u32string_view a, std::u32string_view b);
bool StartsWithNoCase(std::u32string_view text, std::u32string_view prefix);

}  // namespace win_detail
