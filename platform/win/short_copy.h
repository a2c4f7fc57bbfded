// Copying the short texts that numbers, dates and currency are made of:
// mostly a few bytes, too few to be worth a call to memcpy.
#pragma once
#include <cstdint>
#include <cstring>
#include <string_view>

namespace short_copy {

// Copies n bytes, sizeof(Word) <= n <= 2 * sizeof(Word), as two moves of a
// Word that may overlap.
template <class Word>
void CopyEnds(char* to, const char* from, size_t n) {
  Word first;
  Word last;
  std::memcpy(&first, from, sizeof first);
  std::memcpy(&last, from + n - sizeof last, sizeof last);
  std::memcpy(to, &first, sizeof first);
  std::memcpy(to + n - sizeof last, &last, sizeof last);
}

// Copies `from` to `to`.
inline void CopyBytes(char* to, std::string_view from) {
  const size_t n = from.size();
  if (n > 16) {
    std::memcpy(to, from.data(), n);
  } else if (n >= 8) {
    CopyEnds<uint64_t>(to, from.data(), n);
  } else if (n >= 4) {
    CopyEnds<uint32_t>(to, from.data(), n);
  } else if (n >= 2) {
    CopyEnds<uint16_t>(to, from.data(), n);
  } else if (n == 1) {
    *to = from[0];
  }
}

}  // namespace short_copy
