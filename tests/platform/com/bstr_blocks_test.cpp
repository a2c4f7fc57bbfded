#include "platform/com/bstr_blocks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A text given back leaves its room to the next one, and only the last text
// kept can be given back: one kept earlier stays as it was.
TEST(BstrBlocks, OnlyTheLastTextIsTakenBack) {
  BstrBlocks blocks;
  BSTR first = blocks.Keep("first row");
  BSTR second = blocks.Keep("second row");
  blocks.TakeBack(first);
  BSTR third = blocks.Keep("third");
  EXPECT_NE(third, first);
  EXPECT_EQ(std::string(first, SysStringLen(first)), "first row");
  EXPECT_EQ(std::string(second, SysStringLen(second)), "second row");

  blocks.TakeBack(third);
  blocks.TakeBack(third);  // a second time gives back nothing more
  BSTR fourth = blocks.Keep("fourth row");
  EXPECT_EQ(fourth, third);
  EXPECT_EQ(std::string(fourth, SysStringLen(fourth)), "fourth row");
  EXPECT_EQ(std::string(second, SysStringLen(second)), "second row");
  BSTR fifth = blocks.Keep("fifth");
  EXPECT_NE(fifth, fourth);
  EXPECT_EQ(std::string(fourth, SysStringLen(fourth)), "fourth row");
}

}  // namespace
