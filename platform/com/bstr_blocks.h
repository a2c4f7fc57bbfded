// Texts kept in BSTR form (a byte count, the text, a null) one after
// another in large blocks, for a holder of many texts that frees them all
// at once: a collection's rows cost one allocation per block instead of one
// per row. The BSTRs given out are lent: they are never to be freed.
#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "platform/com/bstr.h"

class PLATFORM_API BstrBlocks {
 public:
  // A copy of `text`, valid as long as the blocks are.
  BSTR Keep(std::string_view text);
  // Gives back the room of `kept`, when it is the last text kept, for a
  // holder that found it did not need the copy after all; else does nothing.
  void TakeBack(BSTR kept);

 private:
  std::vector<std::unique_ptr<char[]>> blocks_;
  size_t used_ = 0;  // of the last block
  size_t size_ = 0;  // of the last block
  size_t last_ = 0;  // the room of the last text kept, while it can be taken back
};

