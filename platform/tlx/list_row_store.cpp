#include "platform/tlx/list_row_store.h"

#include <algorithm>

uint32_t* ListRowStore::Take(size_t words) {
  // A chunk the rest of which is too small is left as it is: the rows are
  // short beside a chunk, so little is left unused.
  while (current_ < chunks_.size()) {
    Chunk& chunk = chunks_[current_];
    if (chunk.size - used_ >= words) {
      uint32_t* room = chunk.words.get() + used_;
      used_ += words;
      return room;
    }
    ++current_;
    used_ = 0;
  }
  const size_t grown = chunks_.empty() ? kFirstChunkWords
                                       : std::min(chunks_.back().size * 2, kLargestChunkWords);
  const size_t size = std::max(grown, words);
  chunks_.push_back(Chunk{std::make_unique_for_overwrite<uint32_t[]>(size), size});
  current_ = chunks_.size() - 1;
  used_ = words;
  return chunks_.back().words.get();
}

void ListRowStore::Reuse() {
  current_ = 0;
  used_ = 0;
}

void ListRowStore::FreeUnused() {
  const size_t inUse = current_ < chunks_.size() && used_ > 0 ? current_ + 1 : current_;
  chunks_.resize(std::min(inUse, chunks_.size()));
  chunks_.shrink_to_fit();
}
