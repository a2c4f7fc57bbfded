// Giving the process heap's free room back to the system.
#include "platform/win/heap.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <memory>
#include <vector>

namespace {

TEST(HeapTest, CompactingTheProcessHeapKeepsWhatIsAllocatedAndRefusesAnotherHeap) {
  ASSERT_NE(GetProcessHeap(), nullptr);
  EXPECT_EQ(GetProcessHeap(), GetProcessHeap());
  // Many blocks freed below one that stays.
  std::vector<std::unique_ptr<char[]>> blocks;
  for (int i = 0; i < 256; ++i) blocks.push_back(std::make_unique<char[]>(16 * 1024));
  auto kept = std::make_unique<char[]>(64);
  kept[0] = 'k';
  blocks.clear();
  EXPECT_GT(HeapCompact(GetProcessHeap(), 0), 0u);
  EXPECT_EQ(kept[0], 'k');
  int other = 0;
  EXPECT_EQ(HeapCompact(&other, 0), 0u);
}

// A large block freed in the middle of a load is taken again by the same
// load: it stays in the heap, free, rather than going back to the system
// (and being faulted in again) before HeapCompact is asked.
TEST(HeapTest, ALargeFreedBlockStaysInTheHeapUntilCompacted) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer has a heap of its own";
#else
  constexpr size_t kBlock = 8 << 20;
  const struct mallinfo2 before = mallinfo2();
  auto block = std::make_unique<char[]>(kBlock);
  block[kBlock - 1] = 'x';
  const struct mallinfo2 held = mallinfo2();
  // From the heap, not mapped on its own.
  EXPECT_EQ(held.hblkhd, before.hblkhd);
  block.reset();
  const struct mallinfo2 freed = mallinfo2();
  EXPECT_EQ(freed.arena, held.arena);
  EXPECT_GE(freed.fordblks, kBlock);
  EXPECT_GT(HeapCompact(GetProcessHeap(), 0), 0u);
#endif
}

}  // namespace
