#include "platform/tlx/row_bars.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The search reads whole words where it can: a bar in every position of a
// word, in the tail after the last word, next to bytes that differ from "|"
// by one bit or borrow in the word test, and searches from inside the text.
TEST(FindBar, FindsTheFirstBarFromAnyPosition) {
  struct Case {
    std::string text;
    size_t from;
    size_t expected;
  };
  const size_t none = std::string_view::npos;
  const Case cases[] = {
      {"", 0, none},
      {"|", 0, 0},
      {"abc", 0, none},
      {"abcdefgh", 0, none},
      {"abcdefg|", 0, 7},
      {"|bcdefgh", 0, 0},
      {"abcdefghijk|", 0, 11},
      {"abcdefgh|ijkl|", 9, 13},
      {"abcdefgh|", 9, none},
      {std::string("}}}}}}}}{{{{{{{{") + "\x7D\x7C", 0, 17},
      {std::string("\xFC\xFC\xFC\xFC\xFC\xFC\xFC\xFC") + "|", 0, 8},
      {std::string("\x01\x7D\x00\x7C", 4) + "xxxx", 0, 3},
      {"合同|王 明|", 0, 6},
      {"合同|王 明|", 7, 14},
      {"ab|", 3, none},
  };
  for (const Case& c : cases) EXPECT_EQ(FindBar(c.text, c.from), c.expected) << c.text;
  // Every position of a long text.
  for (size_t at = 0; at < 40; ++at) {
    std::string text(40, 'x');
    text[at] = '|';
    EXPECT_EQ(FindBar(text), at);
    EXPECT_EQ(FindBar(text, at + 1), none);
  }
}

// Texts of every length up to past two blocks, a bar at every position and
// the search started from every position: the last, overlapping block must
// neither find a bar before the start nor miss one after it.
TEST(FindBar, EveryLengthPositionAndStart) {
  const size_t none = std::string_view::npos;
  for (size_t size = 1; size <= 40; ++size) {
    for (size_t at = 0; at < size; ++at) {
      std::string text(size, '}');
      text[at] = '|';
      for (size_t from = 0; from <= size; ++from)
        ASSERT_EQ(FindBar(text, from), from <= at ? at : none)
            << "size " << size << ", bar at " << at << ", from " << from;
    }
  }
}

}  // namespace
