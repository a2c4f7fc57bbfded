#include "hostapp/objects/folded_key_table.h"

#include <cstring>
#include <limits>

namespace hostapp {
namespace {

uint32_t TagOf(uint64_t hash) { return uint32_t(hash >> 32); }

uint64_t Word(const char* p) {
  uint64_t word;
  std::memcpy(&word, p, sizeof word);
  return word;
}

// A key's hash: its eight-byte words (the last one overlapping the one
// before) each mixed in by a multiply, then both halves stirred into each
// other, since the low half picks the slot and the high half is the tag.
// Keys are mostly GUID texts that differ only in a few of their last digits.
uint64_t HashOf(std::string_view text) {
  constexpr uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
  const char* p = text.data();
  const size_t n = text.size();
  uint64_t h = n * kMultiplier;
  const auto mix = [&h](uint64_t word) {
    h = (h ^ word) * kMultiplier;
    h ^= h >> 29;
  };
  if (n >= 8) {
    size_t i = 0;
    for (; i + 8 < n; i += 8) mix(Word(p + i));
    mix(Word(p + n - 8));
  } else {
    uint64_t word = 0;
    for (size_t i = 0; i < n; ++i) word |= uint64_t(static_cast<unsigned char>(p[i])) << (8 * i);
    mix(word);
  }
  h ^= h >> 32;
  h *= 0xD6E8FEB86659FD93ull;
  return h ^ (h >> 32);
}

}  // namespace

size_t FoldedKeyTable::SlotOf(std::string_view folded, uint32_t tag) const {
  const size_t mask = slots_.size() - 1;
  for (size_t i = HomeOf(tag);; i = (i + 1) & mask) {
    const Slot& slot = slots_[i];
    if (slot.entry == 0) return i;
    if (slot.tag == tag && TextOf(entries_[slot.entry - 1]) == folded) return i;
  }
}

uint32_t FoldedKeyTable::Prefetch(std::string_view folded) const {
  const uint32_t tag = TagOf(HashOf(folded));
  if (!slots_.empty()) __builtin_prefetch(&slots_[HomeOf(tag)], 1);
  return tag;
}

const char* FoldedKeyTable::KeepText(std::string_view folded) {
  constexpr size_t kBlock = 256 * 1024;
  if (blockSize_ - blockUsed_ < folded.size()) {
    blockSize_ = folded.size() > kBlock ? folded.size() : kBlock;
    blocks_.push_back(std::make_unique_for_overwrite<char[]>(blockSize_));
    blockUsed_ = 0;
  }
  char* text = blocks_.empty() ? nullptr : blocks_.back().get() + blockUsed_;
  if (!folded.empty()) std::memcpy(text, folded.data(), folded.size());
  blockUsed_ += folded.size();
  return text;
}

void FoldedKeyTable::Grow() {
  std::vector<Slot> held(slots_.empty() ? 16 : slots_.size() * 2, Slot{0, 0});
  const unsigned shift = slots_.empty() ? 28 : shift_ - 1;
  const size_t mask = held.size() - 1;
  // Each key moves by its tag alone. Taken in the order of the old slots,
  // the new ones are written almost in order too.
  for (const Slot& slot : slots_) {
    if (slot.entry == 0) continue;
    size_t i = size_t(slot.tag) >> shift;
    while (held[i].entry != 0) i = (i + 1) & mask;
    held[i] = slot;
  }
  slots_ = std::move(held);
  shift_ = shift;
}

bool FoldedKeyTable::Insert(std::string_view folded, size_t position) {
  return Insert(folded, TagOf(HashOf(folded)), position);
}

bool FoldedKeyTable::Insert(std::string_view folded, uint32_t tag, size_t position) {
  constexpr size_t kMost = std::numeric_limits<uint32_t>::max();
  // The slots, twice the entries, are indexed by at most 32 bits of tag.
  if (entries_.size() >= kMost / 2 - 1 || folded.size() > kMost || position > kMost) return false;
  if ((entries_.size() + 1) * 2 > slots_.size()) Grow();
  const size_t i = SlotOf(folded, tag);
  if (slots_[i].entry != 0) return false;
  entries_.push_back(Entry{KeepText(folded), uint32_t(folded.size()), uint32_t(position)});
  slots_[i] = Slot{tag, uint32_t(entries_.size())};
  return true;
}

bool FoldedKeyTable::Find(std::string_view folded, size_t* position) const {
  if (slots_.empty()) return false;
  const Slot& slot = slots_[SlotOf(folded, TagOf(HashOf(folded)))];
  if (slot.entry == 0) return false;
  *position = entries_[slot.entry - 1].position;
  return true;
}

}  // namespace hostapp
