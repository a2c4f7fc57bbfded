// The room for a list's rows, carved one after another from large chunks:
// a row costs no allocation of its own, and a reload writes its rows into
// the chunks that the rows it replaces had filled, which the process
// already holds, rather than into newly allocated memory.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class ListRowStore {
 public:
  // Room for `words` words, valid until Reuse or the store goes.
  uint32_t* Take(size_t words);
  // Once no row is left (the list emptied), the chunks are filled again from
  // the first.
  void Reuse();
  // Gives back the chunks that hold no row.
  void FreeUnused();

 private:
  struct Chunk {
    std::unique_ptr<uint32_t[]> words;
    size_t size = 0;
  };
  // Chunks grow from a small first one, so that a short list stays small.
  static constexpr size_t kFirstChunkWords = 1024;
  static constexpr size_t kLargestChunkWords = 64 * 1024;

  std::vector<Chunk> chunks_;
  size_t current_ = 0;  // the chunk being filled
  size_t used_ = 0;     // of the current chunk
};
