// A zone's list as a user sees it, laid out as lines of text: the visible
// columns' titles, a rule, each row's visible values aligned in columns
// (amount columns to the right), then the totals box under a rule.
#pragma once
#include <string>
#include <vector>

namespace hostapp {

struct ListView {
  struct Column {
    std::string title;
    bool alignRight = false;
  };
  std::vector<Column> columns;             // the visible ones, in list order
  std::vector<std::vector<std::string>> rows;  // one value per visible column
  bool hasTotals = false;
  std::vector<std::string> totals;  // the totals box's lines, label TAB value
};

std::vector<std::string> LayOutListView(const ListView& view);

}  // namespace hostapp
