#include "hostapp/objects/folded_key_table.h"

#include <functional>
#include <limits>

namespace hostapp {
namespace {

uint32_t TagOf(uint64_t hash) { return uint32_t(hash >> 32); }

}  // namespace

size_t FoldedKeyTable::SlotOf(std::string_view folded, uint64_t hash) const {
  const size_t mask = slots_.size() - 1;
  const uint32_t tag = TagOf(hash);
  for (size_t i = size_t(hash) & mask;; i = (i + 1) & mask) {
    const Slot& slot = slots_[i];
    if (slot.entry == 0) return i;
    if (slot.tag == tag && TextOf(entries_[slot.entry - 1]) == folded) return i;
  }
}

void FoldedKeyTable::Grow() {
  slots_.assign(slots_.empty() ? 16 : slots_.size() * 2, Slot{0, 0});
  const size_t mask = slots_.size() - 1;
  // The entries keep no hash: each text is hashed again.
  for (size_t e = 0; e < entries_.size(); ++e) {
    const uint64_t hash = std::hash<std::string_view>{}(TextOf(entries_[e]));
    size_t i = size_t(hash) & mask;
    while (slots_[i].entry != 0) i = (i + 1) & mask;
    slots_[i] = Slot{TagOf(hash), uint32_t(e + 1)};
  }
}

bool FoldedKeyTable::Insert(std::string_view folded, size_t position) {
  constexpr size_t kMost = std::numeric_limits<uint32_t>::max();
  if (entries_.size() >= kMost - 1 || texts_.size() + folded.size() > kMost) return false;
  if ((entries_.size() + 1) * 2 > slots_.size()) Grow();
  const uint64_t hash = std::hash<std::string_view>{}(folded);
  const size_t i = SlotOf(folded, hash);
  if (slots_[i].entry != 0) return false;
  entries_.push_back(Entry{uint32_t(texts_.size()), uint32_t(folded.size()), position});
  slots_[i] = Slot{TagOf(hash), uint32_t(entries_.size())};
  texts_.append(folded);
  return true;
}

bool FoldedKeyTable::Find(std::string_view folded, size_t* position) const {
  if (slots_.empty()) return false;
  const Slot& slot = slots_[SlotOf(folded, std::hash<std::string_view>{}(folded))];
  if (slot.entry == 0) return false;
  *position = entries_[slot.entry - 1].position;
  return true;
}

}  // namespace hostapp
