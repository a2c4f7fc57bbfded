// Finding the list's value separator "|" in a row's text or in a value.
// Values are mostly short, so the search reads sixteen or eight bytes at a
// time in place instead of calling the library's search for each value;
// the bytes after the last whole block are read as one more block that
// ends with the text, less the bytes already searched.
#pragma once
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace row_bars_detail {

// The bars among the eight bytes at `p`, the high bit of each: a byte that
// is "|" becomes zero, and a byte is zero when neither its high bit nor its
// low seven bits plus 0x7F set the high bit. Each byte is tested on its own
// (no borrow runs into the next), so bytes before a search's start can be
// shifted out.
inline uint64_t BarBytes(const char* p) {
  constexpr uint64_t kOnes = 0x0101010101010101ull;
  constexpr uint64_t kLows = 0x7F7F7F7F7F7F7F7Full;
  constexpr uint64_t kBars = kOnes * uint64_t('|');
  uint64_t word;
  std::memcpy(&word, p, 8);
  const uint64_t x = word ^ kBars;
  return ~(((x & kLows) + kLows) | x | kLows);
}

#if defined(__SSE2__)
// The bars among the sixteen bytes at `p`, one bit each.
inline unsigned BarBits(const char* p) {
  const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  return unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8('|'))));
}
#endif

}  // namespace row_bars_detail

// The position of the first "|" in `text` at or after `from`, or npos.
inline size_t FindBar(std::string_view text, size_t from = 0) {
  using namespace row_bars_detail;
  const char* const p = text.data();
  const size_t n = text.size();
  size_t i = from;
#if defined(__SSE2__)
  if (n >= 16) {
    for (; i + 16 <= n; i += 16)
      if (const unsigned bars = BarBits(p + i)) return i + size_t(std::countr_zero(bars));
    if (i < n) {
      // The bytes before `i` in the last block were searched already.
      const unsigned bars = BarBits(p + n - 16) >> (16 - (n - i));
      if (bars) return i + size_t(std::countr_zero(bars));
    }
    return std::string_view::npos;
  }
#endif
  if constexpr (std::endian::native == std::endian::little) {
    if (n >= 8) {
      for (; i + 8 <= n; i += 8)
        if (const uint64_t bars = BarBytes(p + i)) return i + size_t(std::countr_zero(bars) / 8);
      if (i < n) {
        // The bytes before `i` in the last word are not searched again.
        const uint64_t bars = BarBytes(p + n - 8) >> (8 * (8 - (n - i)));
        if (bars) return i + size_t(std::countr_zero(bars) / 8);
      }
      return std::string_view::npos;
    }
  }
  for (; i < n; ++i)
    if (p[i] == '|') return i;
  return std::string_view::npos;
}
