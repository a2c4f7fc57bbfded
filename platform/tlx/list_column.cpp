/*
 * Splits a column definition at its first three bars and reads flags by their place. Parse checks
 * the whole definition before it writes, so a refused one leaves the output untouched, and a null
 * output makes the call a check only.
 */
#include "platform/tlx/list_column.h"

#include <charconv>

char ListColumn::Flag(int position) const {
  if (position < 1 || size_t(position) > flags.size()) return ' ';
  return flags[size_t(position) - 1];
}

bool ListColumn::Parse(std::string_view definition, ListColumn* out) {
  std::string_view parts[3];
  std::string_view rest = definition;
  for (std::string_view& part : parts) {
    const size_t bar = rest.find('|');
    if (bar == std::string_view::npos) return false;
    part = rest.substr(0, bar);
    // What remains after the third bar is the field, further bars included: "80|Name|L|a|b" gives
    // "a|b".
    rest = rest.substr(bar + 1);
  }
  const std::string_view w = parts[0];
  long long width = 0;
  auto [end, error] = std::from_chars(w.data(), w.data() + w.size(), width);
  // A width too large to be read at all is as wide as any other too wide.
  if (error == std::errc::result_out_of_range && !w.empty() && w.front() != '-') {
    width = ListColumn::kMaxWidth;
    error = std::errc();
  }
  // Comparing end with the text's end refuses trailing characters, as in "80px".
  if (w.empty() || error != std::errc() || end != w.data() + w.size() || width < 0) return false;
  if (!out) return true;
  out->width = int(width < ListColumn::kMaxWidth ? width : ListColumn::kMaxWidth);
  out->title = std::string(parts[1]);
  out->flags = std::string(parts[2]);
  out->field = std::string(rest);
  out->text = std::string(definition);
  return true;
}
