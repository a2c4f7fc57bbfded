#include "hostapp/objects/folded_key_table.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// Keys as a list load gives them: GUID texts that differ only in their last
// digits, many thousands of them, so that the table grows many times.
std::string GuidKey(int n) {
  char text[64];
  std::snprintf(text, sizeof text, "{guid {d0000000-0000-4000-8000-%012d}}", n);
  return text;
}

TEST(FoldedKeyTable, KeepsEveryKeyAcrossItsGrowthAndRefusesOneHeld) {
  hostapp::FoldedKeyTable table;
  constexpr int kKeys = 20000;
  for (int n = 0; n < kKeys; ++n) ASSERT_TRUE(table.Insert(GuidKey(n), size_t(n) * 3)) << n;
  for (int n = 0; n < kKeys; ++n) {
    size_t position = 0;
    ASSERT_TRUE(table.Find(GuidKey(n), &position)) << n;
    EXPECT_EQ(position, size_t(n) * 3);
    EXPECT_FALSE(table.Insert(GuidKey(n), 1)) << n;
  }
  size_t position = 0;
  EXPECT_FALSE(table.Find(GuidKey(kKeys), &position));
  EXPECT_FALSE(table.Find(GuidKey(7).substr(1), &position));
  EXPECT_FALSE(table.Find(GuidKey(7) + "}", &position));
}

// Keys shorter than a word, the empty key among them, are told apart byte
// by byte.
TEST(FoldedKeyTable, ShortKeysAreToldApart) {
  hostapp::FoldedKeyTable table;
  const char* const keys[] = {"", "a", "b", "ab", "ba", "abc", "abcdefg", "abcdefh", "abcdefgh"};
  for (size_t i = 0; i < std::size(keys); ++i) ASSERT_TRUE(table.Insert(keys[i], i)) << keys[i];
  for (size_t i = 0; i < std::size(keys); ++i) {
    size_t position = 99;
    ASSERT_TRUE(table.Find(keys[i], &position)) << keys[i];
    EXPECT_EQ(position, i) << keys[i];
  }
  size_t position = 0;
  EXPECT_FALSE(table.Find("abcdef", &position));
  EXPECT_FALSE(table.Find(std::string("a\0", 2), &position));
}

}  // namespace
