// Comparing names (fields, database kinds) as the database does: ASCII
// letters without regard to case, every other character as it is.
#pragma once
#include <string_view>

inline bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const char x = a[i] >= 'a' && a[i] <= 'z' ? char(a[i] - 32) : a[i];
    const char y = b[i] >= 'a' && b[i] <= 'z' ? char(b[i] - 32) : b[i];
    if (x != y) return false;
  }
  return true;
}
