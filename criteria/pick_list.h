// A pick list of a criteria field: absent, a placeholder that offers the
// field's current value alone, or loaded from the database (element 0 the
// empty text, the values after it). The object owns the strings; callers
// that are handed the array must neither change nor free it.
#pragma once
#include <string>
#include <vector>

#include "platform/com/bstr.h"

class PickList {
 public:
  PickList() = default;
  ~PickList() { Free(); }
  PickList(const PickList&) = delete;
  PickList& operator=(const PickList&) = delete;

  bool IsLoaded() const { return state_ == kLoaded; }
  bool IsPlaceholder() const { return state_ == kPlaceholder; }
  // Loaded or placeholder.
  bool Exists() const { return state_ != kAbsent; }
  // Elements, the empty one included; a placeholder has one.
  SHORT Count() const;

  // Forgets a placeholder and frees a loaded list: absent.
  void Free();
  // The placeholder stands for the field's value, read at each request:
  // it owns nothing, so no put can leave it pointing at a freed text.
  void MakePlaceholder();
  // Takes the strings of a list read from the database (the empty element
  // first) in place of the former list.
  void Adopt(std::vector<BSTR> items);

  // Element `index` of a loaded list (null otherwise or out of range).
  BSTR At(SHORT index) const;
  // The loaded list's own array; null when none is loaded.
  BSTR* Array() { return IsLoaded() && !items_.empty() ? items_.data() : nullptr; }
  // The position of the first element from 1 on that equals `text`
  // exactly; 0 when none does.
  SHORT PositionOf(const std::string& text) const;
  // Whether an element from 1 on equals `text` without regard to the case
  // of ASCII letters.
  bool HoldsIgnoringCase(const std::string& text) const;

 private:
  enum State { kAbsent, kPlaceholder, kLoaded };
  State state_ = kAbsent;
  std::vector<BSTR> items_;
};

// Frees every string of a list built aside (a read that did not finish).
void FreeItems(std::vector<BSTR>* items);
