// Sorting the list's rows on one column, by the column's type digit.
#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string_view>

#include "platform/tlx/locale_parse.h"
#include "platform/tlx/qobjlist.h"
#include "platform/win/ansi_order.h"

namespace {

// The type digits of the eighth flag letter.
constexpr char kAmountColumn = '3';
constexpr char kDateColumn = '4';

// What a value sorts by: values that are empty or do not read sort first.
struct SortKey {
  bool present = false;
  int64_t amount = 0;  // in ten-thousandths
  double date = 0;
  std::string text;  // texts in code page 936, ASCII letters folded
};

SortKey KeyOf(std::string_view value, char typeDigit) {
  SortKey key;
  if (value.empty()) return key;
  if (typeDigit == kAmountColumn) {
    CY amount{};
    key.present = ParseLocaleCurrency(value, &amount);
    key.amount = amount.int64;
  } else if (typeDigit == kDateColumn) {
    DATE date = 0;
    key.present = ParseLocaleDate(value, &date);
    key.date = date;
  } else {
    key.present = true;
    std::string folded(value);
    for (char& c : folded)
      if (c >= 'A' && c <= 'Z') c = char(c + 32);
    // Texts compare as the host's ANSI strings: code-page-936 bytes (folded
    // before, as a trail byte may look like a capital).
    key.text = AnsiSortKey(folded);
  }
  return key;
}

// -1, 0 or 1 as a sorts before, with or after b in ascending order.
int Compare(const SortKey& a, const SortKey& b, char typeDigit) {
  if (a.present != b.present) return a.present ? 1 : -1;
  if (!a.present) return 0;
  if (typeDigit == kAmountColumn) return a.amount < b.amount ? -1 : a.amount > b.amount ? 1 : 0;
  if (typeDigit == kDateColumn) return a.date < b.date ? -1 : a.date > b.date ? 1 : 0;
  return a.text < b.text ? -1 : a.text > b.text ? 1 : 0;
}

bool DescendingByDefault(const ListColumn& column) {
  return column.Flag(2) == 'd' || column.Flag(2) == 'D';
}

}  // namespace

BOOL CQObjList::SetListSort(int column, int direction) {
  if (column < 0 || size_t(column) >= columns_.size()) return FALSE;
  if (direction > 0) {
    sortDescending_ = false;
  } else if (direction < 0) {
    sortDescending_ = true;
  } else if (column != sortColumn_) {
    sortDescending_ = DescendingByDefault(columns_[size_t(column)]);
  }
  sortColumn_ = column;
  SortRows();
  Repaint();
  return TRUE;
}

BOOL CQObjList::Sortby(const std::string& field, int direction) {
  return SetListSort(FindColumn(field), direction);
}

bool CQObjList::SortsBefore(const Row& a, const Row& b) const {
  if (sortColumn_ < 0 || size_t(sortColumn_) >= columns_.size()) return false;
  const size_t column = size_t(sortColumn_);
  const char typeDigit = columns_[column].Flag(8);
  const int order = Compare(KeyOf(a.text.Value(column), typeDigit),
                            KeyOf(b.text.Value(column), typeDigit), typeDigit);
  return sortDescending_ ? order > 0 : order < 0;
}

void CQObjList::SortRows() {
  if (sortColumn_ < 0 || rows_.size() < 2) return;
  const size_t column = size_t(sortColumn_);
  const char typeDigit = columns_[column].Flag(8);
  std::vector<SortKey> keys;
  keys.reserve(rows_.size());
  for (const Row& row : rows_) keys.push_back(KeyOf(row.text.Value(column), typeDigit));
  std::vector<size_t> order(rows_.size());
  std::iota(order.begin(), order.end(), size_t(0));
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    const int c = Compare(keys[a], keys[b], typeDigit);
    return sortDescending_ ? c > 0 : c < 0;
  });
  std::vector<Row> sorted;
  sorted.reserve(rows_.size());
  int current = -1;
  for (size_t i = 0; i < order.size(); ++i) {
    if (int(order[i]) == currentRow_) current = int(i);
    sorted.push_back(std::move(rows_[order[i]]));
  }
  rows_ = std::move(sorted);
  // The current row stays the same record.
  currentRow_ = current;
  ScrollIntoView(currentRow_);
}
