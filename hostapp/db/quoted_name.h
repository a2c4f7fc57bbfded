// A table or column name as SQLite reads it: in double quotes, with a double
// quote inside doubled, so that no name can end the quoting.
#pragma once
#include <string>
#include <string_view>

namespace hostapp {

inline std::string QuotedName(std::string_view name) {
  std::string out = "\"";
  for (char c : name) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

}  // namespace hostapp
