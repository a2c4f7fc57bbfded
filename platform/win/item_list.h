// The items of a combo box or list box: texts with a data value each, kept
// in order or sorted without regard to letter case (not part of the layer's
// public interface).
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/types.h"

namespace win_detail {

struct ListItem {
  std::string text;
  std::u32string chars;  // the text's characters, for comparing
  LPARAM data = 0;
  bool selected = false;  // in a list box of several selections
};

class ItemList {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  bool Valid(int index) const { return index >= 0 && index < Count(); }
  const ListItem* At(int index) const { return Valid(index) ? &items_[index] : nullptr; }
  ListItem* At(int index) { return Valid(index) ? &items_[index] : nullptr; }

  // Adds at the end, or when `sorted` after the last item that does not
  // sort after it; answers its index.
  int Add(std::string text, bool sorted);
  // Inserts before `index` (-1: at the end); -1 when the index lies past the end.
  int Insert(int index, std::string text);
  bool Remove(int index);
  void Clear() { items_.clear(); }

  // The first item after index `after` (-1: from the top), going round,
  // whose text begins with (or with `whole`, equals) `text`, letter case
  // ignored; -1 when none.
  int Find(int after, std::string_view text, bool whole) const;
  // The first item whose text equals `text` exactly, else the first that
  // equals it without regard to letter case; -1 when none.
  int FindForUser(std::string_view text) const;

 private:
  std::vector<ListItem> items_;
};

// The item text of a message's lParam (a const char*, null as empty).
std::string ItemText(LPARAM lp);
// Copies an item's text with its terminator into the caller's buffer (which
// the caller sized from the text length); answers the bytes copied.
LRESULT CopyItemText(const ListItem& item, LPARAM buffer);

}  // namespace win_detail
