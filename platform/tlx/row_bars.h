// Finding the list's value separator "|" in a row's text or in a value.
// Values are mostly short, so the search reads eight bytes at a time in
// place instead of calling the library's search for each value.
#pragma once
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

// The position of the first "|" in `text` at or after `from`, or npos.
inline size_t FindBar(std::string_view text, size_t from = 0) {
  constexpr uint64_t kOnes = 0x0101010101010101ull;
  constexpr uint64_t kHighs = 0x8080808080808080ull;
  constexpr uint64_t kBars = kOnes * uint64_t('|');
  size_t i = from;
  if constexpr (std::endian::native == std::endian::little) {
    for (; i + 8 <= text.size(); i += 8) {
      uint64_t word;
      std::memcpy(&word, text.data() + i, 8);
      // A byte that is "|" becomes zero; the lowest byte found zero is the
      // first "|" (the test can only misfire on bytes above a true zero).
      const uint64_t x = word ^ kBars;
      const uint64_t zeros = (x - kOnes) & ~x & kHighs;
      if (zeros) return i + size_t(std::countr_zero(zeros) / 8);
    }
  }
  for (; i < text.size(); ++i)
    if (text[i] == '|') return i;
  return std::string_view::npos;
}
