#include "hostapp/app/text_cells.h"

#include <iterator>

namespace hostapp {

namespace {

struct Range {
  char32_t first, last;
};

// Wide and full-width blocks (after the East Asian Width property, W and F).
constexpr Range kWide[] = {
    {0x1100, 0x115F},   {0x2E80, 0x303E},   {0x3041, 0x33FF},   {0x3400, 0x4DBF},
    {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},   {0xA960, 0xA97F},   {0xAC00, 0xD7A3},
    {0xF900, 0xFAFF},   {0xFE10, 0xFE19},   {0xFE30, 0xFE6F},   {0xFF00, 0xFF60},
    {0xFFE0, 0xFFE6},   {0x1F300, 0x1F64F}, {0x1F900, 0x1F9FF}, {0x20000, 0x2FFFD},
    {0x30000, 0x3FFFD},
};

// Combining marks that draw over the character before them.
constexpr Range kZeroWidth[] = {
    {0x0300, 0x036F}, {0x200B, 0x200F}, {0x20D0, 0x20FF}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F},
};

bool In(const Range* ranges, size_t count, char32_t c) {
  for (size_t i = 0; i < count; ++i)
    if (c >= ranges[i].first && c <= ranges[i].last) return true;
  return false;
}

// The code point at `i`, moving `i` past it; a byte that starts no valid
// sequence stands for itself.
char32_t NextCodePoint(std::string_view s, size_t* i) {
  unsigned char lead = static_cast<unsigned char>(s[*i]);
  size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3
                                  : (lead >> 3) == 0x1E ? 4 : 0;
  if (length <= 1 || *i + length > s.size()) {
    ++*i;
    return lead;
  }
  char32_t c = lead & (0x7F >> length);
  for (size_t k = 1; k < length; ++k) {
    unsigned char next = static_cast<unsigned char>(s[*i + k]);
    if ((next & 0xC0) != 0x80) {
      ++*i;
      return lead;
    }
    c = (c << 6) | (next & 0x3F);
  }
  *i += length;
  return c;
}

}  // namespace

size_t TextCells(std::string_view utf8) {
  size_t cells = 0;
  for (size_t i = 0; i < utf8.size();) {
    char32_t c = NextCodePoint(utf8, &i);
    if (In(kZeroWidth, std::size(kZeroWidth), c)) continue;
    cells += In(kWide, std::size(kWide), c) ? 2 : 1;
  }
  return cells;
}

std::string PadToCells(std::string_view utf8, size_t cells, bool alignRight) {
  size_t have = TextCells(utf8);
  std::string padding(have < cells ? cells - have : 0, ' ');
  return alignRight ? padding + std::string(utf8) : std::string(utf8) + padding;
}

}  // namespace hostapp
