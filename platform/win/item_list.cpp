// Items of the list controls.
#include "platform/win/item_list.h"

#include <algorithm>
#include <cstring>

#include "platform/win/text_chars.h"

namespace win_detail {

namespace {

// Keeps a control's items in one vector, with each text stored twice: as the bytes handed back to
// callers and as decoded characters for comparing. Add and Insert build their items through
// MakeItem, so both forms start out in agreement. Positions are plain vector indexes, so inserting
// or removing shifts the later ones and can invalidate pointers got from At.
ListItem MakeItem(std::string text) {
  ListItem item;
  // Decoded before the move below, which leaves `text` without dependable contents.
  item.chars = DecodeUtf8(text);
  item.text = std::move(text);
  return item;
}

}  // namespace

int ItemList::Add(std::string text, bool sorted) {
  ListItem item = MakeItem(std::move(text));
  auto at = items_.end();
  if (sorted) {
    // The binary search relies on the items being in order already. "B" added to "a", "b", "c"
    // lands at index 2, behind its equal.
    at = std::upper_bound(
        items_.begin(), items_.end(), item,
        [](const ListItem& a, const ListItem& b) { return CompareNoCase(a.chars, b.chars) < 0; });
  }
  // Taken before the insertion, which invalidates `at`.
  const auto index = static_cast<int>(at - items_.begin());
  items_.insert(at, std::move(item));
  return index;
}

int ItemList::Insert(int index, std::string text) {
  if (index == -1) index = Count();
  if (index < 0 || index > Count()) return -1;
  items_.insert(items_.begin() + index, MakeItem(std::move(text)));
  return index;
}

bool ItemList::Remove(int index) {
  if (!Valid(index)) return false;
  items_.erase(items_.begin() + index);
  return true;
}

int ItemList::Find(int after, std::string_view text, bool whole) const {
  const std::u32string wanted = DecodeUtf8(text);
  const int count = Count();
  if (count == 0) return -1;
  // With three items and `after` 1 the order is 2, 0, 1, so the item searched from is tried last.
  const int start = after < 0 || after >= count ? 0 : after + 1;
  for (int n = 0; n < count; ++n) {
    const int i = (start + n) % count;
    const std::u32string& chars = items_[i].chars;
    if (whole ? EqualNoCase(chars, wanted) : StartsWithNoCase(chars, wanted)) return i;
  }
  return -1;
}

int ItemList::FindForUser(std::string_view text) const {
  for (int i = 0; i < Count(); ++i) {
    if (items_[i].text == text) return i;
  }
  return Find(-1, text, true);
}

std::string ItemText(LPARAM lp) { return lp ? reinterpret_cast<const char*>(lp) : ""; }

LRESULT CopyItemText(const ListItem& item, LPARAM buffer) {
  char* out = reinterpret_cast<char*>(buffer);
  if (!out) return -1;
  std::memcpy(out, item.text.c_str(), item.text.size() + 1);
  return static_cast<LRESULT>(item.text.size());
}

}  // namespace win_detail
