// The keys of a collection: texts folded to lower case, each with the
// position of its item. The texts stand one after another in one buffer and
// an open-addressing table of slots finds them, so that adding a key costs
// no allocation of its own (collections hold many thousands of rows).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hostapp {

class FoldedKeyTable {
 public:
  // Adds `folded` for the item at `position`; false when the key is held.
  bool Insert(std::string_view folded, size_t position);
  // The position of the item held under `folded`, or false.
  bool Find(std::string_view folded, size_t* position) const;

 private:
  struct Slot {
    uint64_t hash = 0;
    uint32_t offset = 0;  // of the text in texts_
    uint32_t length = 0;
    size_t position = kFree;
  };
  static constexpr size_t kFree = SIZE_MAX;

  // The slot holding `folded`, or the free slot where it would go.
  size_t SlotOf(std::string_view folded, uint64_t hash) const;
  std::string_view TextOf(const Slot& slot) const {
    return std::string_view(texts_).substr(slot.offset, slot.length);
  }
  void Grow();

  std::string texts_;
  std::vector<Slot> slots_;  // a power of two in size, at most half used
  size_t count_ = 0;
};

}  // namespace hostapp
