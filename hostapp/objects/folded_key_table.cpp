#include "hostapp/objects/folded_key_table.h"

#include <functional>

namespace hostapp {

size_t FoldedKeyTable::SlotOf(std::string_view folded, uint64_t hash) const {
  const size_t mask = slots_.size() - 1;
  for (size_t i = size_t(hash) & mask;; i = (i + 1) & mask) {
    const Slot& slot = slots_[i];
    if (slot.position == kFree || (slot.hash == hash && TextOf(slot) == folded)) return i;
  }
}

void FoldedKeyTable::Grow() {
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(old.empty() ? 16 : old.size() * 2, Slot{});
  const size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.position == kFree) continue;
    size_t i = size_t(slot.hash) & mask;
    while (slots_[i].position != kFree) i = (i + 1) & mask;
    slots_[i] = slot;
  }
}

bool FoldedKeyTable::Insert(std::string_view folded, size_t position) {
  if ((count_ + 1) * 2 > slots_.size()) Grow();
  const uint64_t hash = std::hash<std::string_view>{}(folded);
  const size_t i = SlotOf(folded, hash);
  if (slots_[i].position != kFree) return false;
  slots_[i] = Slot{hash, uint32_t(texts_.size()), uint32_t(folded.size()), position};
  texts_.append(folded);
  ++count_;
  return true;
}

bool FoldedKeyTable::Find(std::string_view folded, size_t* position) const {
  if (slots_.empty()) return false;
  const Slot& slot = slots_[SlotOf(folded, std::hash<std::string_view>{}(folded))];
  if (slot.position == kFree) return false;
  *position = slot.position;
  return true;
}

}  // namespace hostapp
