// Giving the process heap's free room back to the system.
#include "platform/win/heap.h"

#include <gtest/gtest.h>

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

}  // namespace
