// The keys of a collection: texts folded to lower case, each with the
// position of its item. The texts stand one after another in one buffer,
// their entries one after another in the order added, and a compact
// open-addressing table of slots finds them, so that adding a key costs no
// allocation of its own and touches one slot at random (collections hold
// many thousands of rows).
#pragma once
#include <cstdint>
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

 private:
  struct Entry {
    uint32_t offset;  // of the text in texts_
    uint32_t length;
    uint32_t position;
    uint32_t hashLow;  // the key's hash, low half: its slot when the table grows
  };
  // Eight bytes, so that the table stays small enough to be mostly cached.
  struct Slot {
    uint32_t tag;    // the key's hash, high half
    uint32_t entry;  // one past the index in entries_; 0 for a free slot
  };

  // The slot holding `folded`, or the free slot where it would go.
  size_t SlotOf(std::string_view folded, uint64_t hash) const;
  std::string_view TextOf(const Entry& entry) const {
    return std::string_view(texts_).substr(entry.offset, entry.length);
  }
  void Grow();

  std::string texts_;
  std::vector<Entry> entries_;
  std::vector<Slot> slots_;  // a power of two in size, at most half used
};

}  // namespace hostapp
