/*
 * Keeps a pick list's strings and state and answers lookups by index or text. MakePlaceholder and
 * Adopt go through Free, so the former strings are released before the new state is set. The text
 * searches skip element 0, which leaves 0 free to mean no match.
 */
#include "criteria/pick_list.h"

#include "common/ascii_text.h"

void FreeItems(std::vector<BSTR>* items) {
  for (BSTR s : *items) SysFreeString(s);
  items->clear();
}

SHORT PickList::Count() const {
  switch (state_) {
    case kPlaceholder: return 1;
    case kLoaded: return SHORT(items_.size());
    default: return 0;
  }
}

void PickList::Free() {
  FreeItems(&items_);
  state_ = kAbsent;
}

void PickList::MakePlaceholder() {
  Free();
  state_ = kPlaceholder;
}

// Only the pointers move in, so the caller must not free these strings afterwards.
void PickList::Adopt(std::vector<BSTR> items) {
  Free();
  items_ = std::move(items);
  state_ = kLoaded;
}

BSTR PickList::At(SHORT index) const {
  if (!IsLoaded() || index < 0 || size_t(index) >= items_.size()) return nullptr;
  return items_[size_t(index)];
}

SHORT PickList::PositionOf(const std::string& text) const {
  if (!IsLoaded()) return 0;
  for (size_t i = 1; i < items_.size(); ++i)
    if (std::string_view(items_[i], SysStringLen(items_[i])) == text)
      return SHORT(i);
  return 0;
}

bool PickList::HoldsIgnoringCase(const std::string& text) const {
  if (!IsLoaded()) return false;
  for (size_t i = 1; i < items_.size(); ++i)
    if (EqualsIgnoringAsciiCase(std::string_view(items_[i], SysStringLen(items_[i])), text))
      return true;
  return false;
}
