// The keys of a collection: texts folded to lower case, each with the
// position of its item. The texts stand one after another in large blocks
// that never move, their entries one after another in the order added, and
// a compact open-addressing table of slots finds them, so that adding a key
// costs no allocation of its own and touches one slot at random
// (collections hold many thousands of rows).
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hostapp {

class FoldedKeyTable {
 public:
  // Adds `folded` for the item at `position`; false when the key is held
  // (or the table cannot hold more).
  bool Insert(std::string_view folded, size_t position);
  // The position of the item held under `folded`, or false.
  bool Find(std::string_view folded, size_t* position) const;
  // The same as Insert, for a key whose tag the caller has from Prefetch.
  bool Insert(std::string_view folded, uint32_t tag, size_t position);
  // Asks for the slot where `folded` would be looked for to be brought
  // into the cache, for a caller that has other work to do before it
  // inserts the key; gives the key's tag.
  uint32_t Prefetch(std::string_view folded) const;

 private:
  struct Entry {
    const char* text;  // in one of blocks_
    uint32_t length;
    uint32_t position;
  };
  // Eight bytes, so that the table stays small enough to be mostly cached.
  // The slot of a key is the top bits of its tag, so that the table grows
  // by one pass over its slots without looking at an entry or a text.
  struct Slot {
    uint32_t tag;    // the key's hash, high half
    uint32_t entry;  // one past the index in entries_; 0 for a free slot
  };

  // The slot holding `folded`, or the free slot where it would go.
  size_t SlotOf(std::string_view folded, uint32_t tag) const;
  size_t HomeOf(uint32_t tag) const { return size_t(tag) >> shift_; }
  std::string_view TextOf(const Entry& entry) const {
    return std::string_view(entry.text, entry.length);
  }
  const char* KeepText(std::string_view folded);
  void Grow();

  std::vector<std::unique_ptr<char[]>> blocks_;
  size_t blockUsed_ = 0;
  size_t blockSize_ = 0;
  std::vector<Entry> entries_;
  std::vector<Slot> slots_;  // a power of two in size, at most half used
  unsigned shift_ = 32;      // 32 less the bits of a slot index
};

}  // namespace hostapp
