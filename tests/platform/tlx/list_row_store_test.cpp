// The list's row room: taken one piece after another, filled again from the
// start once the list is emptied, and given back where no row is.
#include "platform/tlx/list_row_store.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

TEST(ListRowStoreTest, PiecesDoNotOverlapAndAReloadFillsTheSameRoomAgain) {
  ListRowStore store;
  std::vector<uint32_t*> pieces;
  // Small pieces over several chunks, and one larger than any chunk.
  for (uint32_t i = 0; i < 3000; ++i) {
    const size_t words = i == 100 ? 200000 : 1 + i % 50;
    uint32_t* piece = store.Take(words);
    for (size_t w = 0; w < words; ++w) piece[w] = i;
    pieces.push_back(piece);
  }
  for (uint32_t i = 0; i < 3000; ++i) {
    const size_t words = i == 100 ? 200000 : 1 + i % 50;
    for (size_t w = 0; w < words; ++w) ASSERT_EQ(pieces[i][w], i) << "piece " << i;
  }
  store.Reuse();
  EXPECT_EQ(store.Take(1), pieces[0]);
  // The rest goes back; the piece still taken stays usable.
  store.FreeUnused();
  uint32_t* next = store.Take(4);
  std::memset(next, 0, 4 * sizeof(uint32_t));
  EXPECT_NE(next, nullptr);
  store.Reuse();
  store.FreeUnused();
  EXPECT_NE(store.Take(8), nullptr);
}

}  // namespace
