// Sorting the list's rows on one column, by the column's type digit, with
// each row's key made once and kept beside the row.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

#include "platform/tlx/locale_parse.h"
#include "platform/tlx/qobjlist.h"
#include "platform/win/ansi_order.h"

namespace {

// The distinct texts whose code-page-936 keys one making of keys remembers:
// a column's values repeat (phases, states, names), and converting a text
// costs far more than finding it again.
constexpr size_t kRememberedTexts = 1024;

bool IsAscii(std::string_view text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

unsigned char FoldedIf(bool fold, char c) {
  const auto u = static_cast<unsigned char>(c);
  return fold && unsigned(u - 'A') < 26u ? static_cast<unsigned char>(u + 32) : u;
}

// Byte order (bytes unsigned), the ASCII letters of a side that `fold`s
// taken in lower case.
int CompareBytes(std::string_view a, bool foldA, std::string_view b, bool foldB) {
  const size_t n = std::min(a.size(), b.size());
  if (!foldA && !foldB) {
    const int c = n ? std::memcmp(a.data(), b.data(), n) : 0;
    if (c != 0) return c < 0 ? -1 : 1;
  } else {
    for (size_t i = 0; i < n; ++i) {
      const unsigned char ca = FoldedIf(foldA, a[i]);
      const unsigned char cb = FoldedIf(foldB, b[i]);
      if (ca != cb) return ca < cb ? -1 : 1;
    }
  }
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

// The bytes of a text that its sort entry holds.
constexpr size_t kPrefixBytes = 8;

// Amounts and dates as unsigned numbers in the same order.
uint64_t OrderedAmount(int64_t amount) { return uint64_t(amount) ^ (uint64_t(1) << 63); }
uint64_t OrderedDate(double date) {
  // -0 and 0 are the same date.
  const uint64_t bits = std::bit_cast<uint64_t>(date == 0 ? 0.0 : date);
  return bits >> 63 ? ~bits : bits | (uint64_t(1) << 63);
}

// The first bytes of a text, the first the highest, zeros past its end.
uint64_t TextPrefix(std::string_view text, bool fold) {
  uint64_t prefix = 0;
  for (size_t i = 0; i < kPrefixBytes; ++i)
    prefix = prefix << 8 | (i < text.size() ? FoldedIf(fold, text[i]) : 0u);
  return prefix;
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

void CQObjList::DropKeys() {
  keys_.clear();
  keyTexts_.clear();
  keysColumn_ = -1;
}

CQObjList::RowKey CQObjList::KeyFromText(std::string_view value, char typeDigit) {
  RowKey key;
  if (value.empty()) return key;
  if (typeDigit == ListSortKey::kAmountColumn) {
    CY amount{};
    if (ParseLocaleCurrency(value, &amount)) key = {uint64_t(amount.int64), RowKey::Kind::kAmount};
  } else if (typeDigit == ListSortKey::kDateColumn) {
    DATE date = 0;
    if (ParseLocaleDate(value, &date)) key = {std::bit_cast<uint64_t>(date), RowKey::Kind::kDate};
  } else if (IsAscii(value)) {
    // An ASCII text is its own key in code page 936: it is compared in
    // place, its letters folded.
    key.kind = RowKey::Kind::kAsciiText;
  } else {
    // Folded before the conversion, as a trail byte may look like a capital.
    std::string folded(value);
    for (char& c : folded) c = char(FoldedIf(true, c));
    const std::string ansi = AnsiSortKey(folded);
    if (keyTexts_.size() > std::numeric_limits<uint32_t>::max() - ansi.size())
      throw std::length_error("CQObjList: sort keys too long");
    key = {uint64_t(keyTexts_.size()) << 32 | uint64_t(ansi.size()), RowKey::Kind::kAnsiText};
    keyTexts_ += ansi;
  }
  return key;
}

CQObjList::RowKey CQObjList::KeyGiven(const ListSortKey& given, std::string_view value,
                                      char typeDigit) {
  // An empty value sorts first whatever the owner made of it.
  if (value.empty()) return RowKey{};
  if (!given.Fits(typeDigit)) return KeyFromText(value, typeDigit);
  switch (given.kind()) {
    case ListSortKey::Kind::kNone:
      return RowKey{};
    case ListSortKey::Kind::kAmount:
      return {uint64_t(given.amount()), RowKey::Kind::kAmount};
    case ListSortKey::Kind::kDate:
      // A date that is no number has no place among the others.
      if (std::isnan(given.date())) return KeyFromText(value, typeDigit);
      return {std::bit_cast<uint64_t>(given.date()), RowKey::Kind::kDate};
    default:
      return KeyFromText(value, typeDigit);
  }
}

std::string_view CQObjList::KeyText(const RowKey& key, const RowText& text) const {
  if (key.kind == RowKey::Kind::kAsciiText) return text.Value(size_t(keysColumn_));
  if (key.kind == RowKey::Kind::kAnsiText)
    return std::string_view(keyTexts_).substr(size_t(key.bits >> 32), size_t(key.bits & 0xFFFFFFFFu));
  return {};
}

int CQObjList::CompareKeys(const RowKey& a, std::string_view aText, const RowKey& b,
                           std::string_view bText) {
  const bool aPresent = a.kind != RowKey::Kind::kNone;
  const bool bPresent = b.kind != RowKey::Kind::kNone;
  if (aPresent != bPresent) return aPresent ? 1 : -1;
  if (!aPresent) return 0;
  if (a.kind == RowKey::Kind::kAmount) {
    const auto x = int64_t(a.bits), y = int64_t(b.bits);
    return x < y ? -1 : x > y ? 1 : 0;
  }
  if (a.kind == RowKey::Kind::kDate) {
    const double x = std::bit_cast<double>(a.bits), y = std::bit_cast<double>(b.bits);
    return x < y ? -1 : x > y ? 1 : 0;
  }
  return CompareBytes(aText, a.kind == RowKey::Kind::kAsciiText, bText,
                      b.kind == RowKey::Kind::kAsciiText);
}

void CQObjList::MakeKeys(size_t column) {
  if (HasKeys(column)) return;
  DropKeys();
  const char typeDigit = columns_[column].Flag(8);
  keys_.reserve(rows_.size());
  const bool textColumn =
      typeDigit != ListSortKey::kAmountColumn && typeDigit != ListSortKey::kDateColumn;
  std::unordered_map<std::string_view, RowKey> remembered;
  for (const Row& row : rows_) {
    const std::string_view value = row.text.Value(column);
    if (textColumn && !value.empty() && !IsAscii(value)) {
      // The rows' texts stay while the keys are made: their values serve
      // as the remembered texts.
      if (const auto found = remembered.find(value); found != remembered.end()) {
        keys_.push_back(found->second);
        continue;
      }
      keys_.push_back(KeyFromText(value, typeDigit));
      if (remembered.size() < kRememberedTexts) remembered.emplace(value, keys_.back());
      continue;
    }
    keys_.push_back(KeyFromText(value, typeDigit));
  }
  keysColumn_ = int(column);
}

int CQObjList::InsertRow(Row row, const ListSortKey& sortKey, int position) {
  const int count = GetRowCount();
  const bool placed = position == -1 && autoSort_ && sortColumn_ >= 0;
  // The keys are kept from the first row given with one, or once a row is
  // put at its sorted place.
  if (sortColumn_ >= 0 && (placed || sortKey.kind() != ListSortKey::Kind::kFromText))
    MakeKeys(size_t(sortColumn_));
  RowKey key;
  if (keysColumn_ >= 0) {
    const size_t column = size_t(keysColumn_);
    const char typeDigit = columns_[column].Flag(8);
    const std::string_view value = row.text.Value(column);
    key = keysColumn_ == sortColumn_ ? KeyGiven(sortKey, value, typeDigit)
                                     : KeyFromText(value, typeDigit);
  }
  if (position == -1) {
    position = count;
    if (placed) {
      // After the rows it does not sort before, so that equal rows keep
      // the order in which they came.
      const std::string_view text = KeyText(key, row.text);
      position = 0;
      while (position < count) {
        const size_t at = size_t(position);
        const int order = CompareKeys(key, text, keys_[at], KeyText(keys_[at], rows_[at].text));
        if (sortDescending_ ? order > 0 : order < 0) break;
        ++position;
      }
    }
  }
  if (position == count) {
    rows_.push_back(std::move(row));
    if (keysColumn_ >= 0) keys_.push_back(key);
  } else {
    rows_.insert(rows_.begin() + position, std::move(row));
    if (keysColumn_ >= 0) keys_.insert(keys_.begin() + position, key);
  }
  if (currentRow_ >= position) ++currentRow_;
  Repaint();
  return position;
}

void CQObjList::SortRows() {
  if (sortColumn_ < 0 || rows_.size() < 2) return;
  MakeKeys(size_t(sortColumn_));
  if (rows_.size() > std::numeric_limits<uint32_t>::max())
    throw std::length_error("CQObjList: too many rows to sort");
  const char typeDigit = columns_[size_t(sortColumn_)].Flag(8);
  const bool texts =
      typeDigit != ListSortKey::kAmountColumn && typeDigit != ListSortKey::kDateColumn;
  // Each row's key as one number that orders it (a text by its first eight
  // bytes), next to the row's index, so that the sort moves small entries
  // and compares numbers; only texts that begin alike are compared whole.
  struct Entry {
    uint64_t order;
    uint32_t row;
    bool present;
    uint8_t size;  // a text's size, up to kPrefixBytes + 1
  };
  std::vector<Entry> entries;
  entries.reserve(rows_.size());
  for (size_t i = 0; i < rows_.size(); ++i) {
    const RowKey& key = keys_[i];
    Entry entry{0, uint32_t(i), key.kind != RowKey::Kind::kNone, 0};
    if (key.kind == RowKey::Kind::kAmount) {
      entry.order = OrderedAmount(int64_t(key.bits));
    } else if (key.kind == RowKey::Kind::kDate) {
      entry.order = OrderedDate(std::bit_cast<double>(key.bits));
    } else if (entry.present) {
      const std::string_view text = KeyText(key, rows_[i].text);
      entry.order = TextPrefix(text, key.kind == RowKey::Kind::kAsciiText);
      entry.size = uint8_t(std::min(text.size(), kPrefixBytes + 1));
    }
    entries.push_back(entry);
  }
  const auto compare = [&](const Entry& a, const Entry& b) {
    if (a.present != b.present) return a.present ? 1 : -1;
    if (!a.present) return 0;
    if (a.order != b.order) return a.order < b.order ? -1 : 1;
    if (!texts) return 0;
    if (a.size <= kPrefixBytes && b.size <= kPrefixBytes)
      return a.size < b.size ? -1 : a.size > b.size ? 1 : 0;
    const RowKey& x = keys_[a.row];
    const RowKey& y = keys_[b.row];
    return CompareKeys(x, KeyText(x, rows_[a.row].text), y, KeyText(y, rows_[b.row].text));
  };
  std::stable_sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
    const int c = compare(a, b);
    return sortDescending_ ? c > 0 : c < 0;
  });
  std::vector<Row> sorted;
  sorted.reserve(rows_.size());
  std::vector<RowKey> sortedKeys;
  sortedKeys.reserve(keys_.size());
  int current = -1;
  for (size_t i = 0; i < entries.size(); ++i) {
    const uint32_t row = entries[i].row;
    if (int(row) == currentRow_) current = int(i);
    sorted.push_back(std::move(rows_[row]));
    sortedKeys.push_back(keys_[row]);
  }
  rows_ = std::move(sorted);
  keys_ = std::move(sortedKeys);
  // The current row stays the same record.
  currentRow_ = current;
  ScrollIntoView(currentRow_);
}
