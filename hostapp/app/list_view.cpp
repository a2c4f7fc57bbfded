/*
 * Turns a ListView into lines of text in two passes: the first finds the widest cell of each
 * column, title included, and the second pads every cell to that width. Titles, rule and rows go
 * through one lambda, so they share the same widths and gaps. The totals are measured apart from
 * the list, so their two columns need not line up with the columns above.
 */
#include "hostapp/app/list_view.h"

#include <algorithm>

#include "hostapp/app/text_cells.h"

namespace hostapp {

namespace {

constexpr const char* kGap = "  ";

std::string TrimmedRight(std::string line) {
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

std::string Trimmed(const std::string& text) {
  size_t start = text.find_first_not_of(" \t");
  if (start == std::string::npos) return std::string();
  return text.substr(start, text.find_last_not_of(" \t") - start + 1);
}

// The totals box's lines, each a label and a value apart at a tab, with the
// labels in one column and the values right-aligned in the next.
std::vector<std::string> LayOutTotals(const std::vector<std::string>& lines) {
  std::vector<std::pair<std::string, std::string>> pairs;
  size_t labelCells = 0, valueCells = 0;
  for (const std::string& line : lines) {
    size_t tab = line.find('\t');
    // With no tab, substr(0, npos) takes the whole line as the label and the value stays empty.
    std::string label = Trimmed(line.substr(0, tab));
    std::string value = tab == std::string::npos ? std::string() : Trimmed(line.substr(tab + 1));
    labelCells = std::max(labelCells, TextCells(label));
    valueCells = std::max(valueCells, TextCells(value));
    pairs.emplace_back(std::move(label), std::move(value));
  }
  std::vector<std::string> out;
  // "Net" TAB "5" and "Total" TAB "120" give cells 5 and 3 wide: "Net      5" and "Total  120".
  for (const auto& [label, value] : pairs)
    out.push_back(TrimmedRight(PadToCells(label, labelCells, false) + kGap +
                               PadToCells(value, valueCells, true)));
  return out;
}

}  // namespace

std::vector<std::string> LayOutListView(const ListView& view) {
  std::vector<size_t> cells;
  for (const ListView::Column& column : view.columns) cells.push_back(TextCells(column.title));
  // A short row leaves the widths of its missing columns alone; values past the last column are
  // neither measured nor printed.
  for (const std::vector<std::string>& row : view.rows)
    for (size_t c = 0; c < cells.size() && c < row.size(); ++c)
      cells[c] = std::max(cells[c], TextCells(row[c]));

  auto line = [&](auto textOf, bool alignByColumn) {
    std::string text;
    for (size_t c = 0; c < cells.size(); ++c) {
      if (c) text += kGap;
      text += PadToCells(textOf(c), cells[c], alignByColumn && view.columns[c].alignRight);
    }
    return TrimmedRight(std::move(text));
  };
  // Widths of 4 and 6 give "----  ------".
  std::string rule = line([&](size_t c) { return std::string(cells[c], '-'); }, false);

  std::vector<std::string> out;
  out.push_back(line([&](size_t c) { return view.columns[c].title; }, true));
  out.push_back(rule);
  for (const std::vector<std::string>& row : view.rows)
    out.push_back(line([&](size_t c) { return c < row.size() ? row[c] : std::string(); }, true));
  if (view.rows.empty()) out.push_back("(no rows)");
  if (view.hasTotals) {
    out.push_back(rule);
    for (std::string& total : LayOutTotals(view.totals)) out.push_back(std::move(total));
  }
  return out;
}

}  // namespace hostapp
