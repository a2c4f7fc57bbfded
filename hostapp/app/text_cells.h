// How many terminal cells a text takes: East Asian wide and full-width
// characters (CJK ideographs, kana, hangul, full-width forms) take two, a
// combining mark none, every other character one.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace hostapp {

size_t TextCells(std::string_view utf8);

// The text padded with blanks to `cells` cells, on the right (left-aligned)
// or on the left (right-aligned); a text as wide or wider stays as it is.
std::string PadToCells(std::string_view utf8, size_t cells, bool alignRight);

}  // namespace hostapp
