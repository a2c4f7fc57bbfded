/*
 * Answers an open column chooser from script lines, working directly on the caller's ColumnChoice.
 * `show` and refused lines leave the frame open; `pick` and `answer cancel` set done_, and only
 * `pick` sets confirmed_. The script counts items from 1, while choice_.chosen holds positions in
 * offered from 0.
 */
#include "hostapp/app/column_chooser_frame.h"

#include <algorithm>

#include "hostapp/app/script_line.h"

namespace hostapp {

namespace {

// An item number as typed (from 1); 0 when it is none.
size_t ItemNumber(const std::string& text) {
  // Five digits at most keep the sum from overflowing; a longer number counts as none.
  if (text.empty() || text.size() > 5) return 0;
  size_t n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + size_t(c - '0');
  }
  return n;
}

}  // namespace

bool ColumnChooserFrame::TakeLine(const Words& words, std::string* error) {
  if (words[0] == "show" && words.size() == 1) {
    for (size_t i = 0; i < choice_.offered.size(); ++i) {
      const bool chosen = std::find(choice_.chosen.begin(), choice_.chosen.end(), int(i)) !=
                          choice_.chosen.end();
      print_("column: " + std::to_string(i + 1) + " " + choice_.offered[i].caption + "|" +
             choice_.offered[i].field + (chosen ? " chosen" : ""));
    }
    return true;
  }
  if (words[0] == "pick" && words.size() >= 2) {
    // Gathered apart, so a bad or repeated item leaves choice_.chosen as it was. `pick 3 1` stores
    // 2, 0.
    std::vector<int> picked;
    for (size_t w = 1; w < words.size(); ++w) {
      const size_t n = ItemNumber(words[w]);
      if (n == 0 || n > choice_.offered.size()) {
        *error = "the " + Describe() + " offers no item " + words[w] + " (1 to " +
                 std::to_string(choice_.offered.size()) + ")";
        return false;
      }
      if (std::find(picked.begin(), picked.end(), int(n - 1)) != picked.end()) {
        *error = "item " + words[w] + " is picked twice";
        return false;
      }
      picked.push_back(int(n - 1));
    }
    choice_.chosen = std::move(picked);
    confirmed_ = done_ = true;
    return true;
  }
  if (words.size() == 2 && words[0] == "answer" && words[1] == "cancel") {
    done_ = true;
    return true;
  }
  *error = "\"" + JoinWords(words, 0) + "\" does not fit the open " + Describe() +
           " (show, pick N..., answer cancel)";
  return false;
}

// Closes the frame as a cancel, leaving choice_.chosen untouched.
std::string ColumnChooserFrame::GiveUp() {
  done_ = true;
  confirmed_ = false;
  return "answered cancel";
}

}  // namespace hostapp
