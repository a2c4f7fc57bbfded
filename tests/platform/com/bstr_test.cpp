/*
 * Checks the platform's BSTR functions and the Bstr and BstrBuilder classes, where a text is a run
 * of bytes with a stored length and a zero byte after it. The leak checks read SysLiveStringCount
 * first and compare against that start value, so strings alive before the test do not matter,
 * while a leaked or doubly freed one shows as a difference. The last test is about code points and
 * not bytes.
 */
#include "platform/com/bstr.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

TEST(Bstr, KeepsByteLengthAndTerminator) {
  long live = SysLiveStringCount();
  BSTR s = SysAllocString("合同 list");
  ASSERT_NE(s, nullptr);
  // The length is in bytes: two Chinese characters of three UTF-8 bytes each and five ASCII bytes
  // make 11.
  EXPECT_EQ(SysStringLen(s), std::strlen("合同 list"));
  EXPECT_EQ(s[SysStringLen(s)], '\0');
  EXPECT_EQ(SysLiveStringCount(), live + 1);
  SysFreeString(s);
  EXPECT_EQ(SysLiveStringCount(), live);
}

TEST(Bstr, NullTextGivesNullAndNullIsEmpty) {
  long live = SysLiveStringCount();
  // A null source makes no string at all, and null can be measured and freed like any other BSTR,
  // so the count must not move.
  EXPECT_EQ(SysAllocString(nullptr), nullptr);
  EXPECT_EQ(SysStringLen(nullptr), 0u);
  SysFreeString(nullptr);
  EXPECT_EQ(SysLiveStringCount(), live);
}

TEST(Bstr, LengthFormsKeepEmbeddedNulls) {
  const char bytes[] = {'a', '\0', 'b'};
  BSTR s = SysAllocStringLen(bytes, 3);
  EXPECT_EQ(SysStringLen(s), 3u);
  // The conversion goes by the stored length. Stopping at the first zero byte would give just "a".
  EXPECT_EQ(BstrToString(s), std::string(bytes, 3));
  SysFreeString(s);
  // A null source gives a zero-filled text of that length.
  BSTR z = SysAllocStringLen(nullptr, 4);
  EXPECT_EQ(BstrToString(z), std::string(4, '\0'));
  SysFreeString(z);
  // The view ends before the "z" and has no zero byte after it, so the copy has to go by the
  // view's length and add its own terminator.
  BSTR v = SysAllocStdString(std::string_view("xyz", 2));
  EXPECT_EQ(BstrToString(v), "xy");
  SysFreeString(v);
}

TEST(Bstr, ReAllocFromItsOwnText) {
  long live = SysLiveStringCount();
  BSTR s = SysAllocString("abcdef");
  // The source lies inside the string being replaced, so its text must be copied before the old
  // block is freed. Starting two bytes in leaves "cdef".
  ASSERT_TRUE(SysReAllocString(&s, s + 2));
  EXPECT_EQ(BstrToString(s), "cdef");
  // A null source counts as success: the old string is freed and the variable becomes null. A null
  // variable is refused below.
  ASSERT_TRUE(SysReAllocString(&s, nullptr));
  EXPECT_EQ(s, nullptr);
  EXPECT_EQ(SysLiveStringCount(), live);
  EXPECT_FALSE(SysReAllocString(nullptr, "x"));
}

TEST(Bstr, OwnerCopiesAndFrees) {
  long live = SysLiveStringCount();
  {
    Bstr a("text");
    Bstr b = a;
    EXPECT_NE(a.Get(), b.Get());
    EXPECT_EQ(b.Str(), "text");
    // The move hands over the BSTR itself and leaves b null, so one owner is left to free it.
    Bstr c = std::move(b);
    EXPECT_EQ(b.Get(), nullptr);
    EXPECT_TRUE(b.Empty());
    *c.Put() = SysAllocString("other");
    // c held "text" when Put was called. Unless Put frees that first, the count at the end is one
    // too high.
    EXPECT_EQ(c.Str(), "other");
    // Detach gives the string up without freeing it and Adopt takes it over as it is. A copy on
    // either side would leave one string unfreed.
    BSTR raw = a.Detach();
    Bstr adopted = Bstr::Adopt(raw);
    EXPECT_EQ(adopted.Str(), "text");
  }
  EXPECT_EQ(SysLiveStringCount(), live);
}

TEST(BstrBuilder, LendsEachTextAsABstrWithoutAllocatingOne) {
  const long live = SysLiveStringCount();
  BstrBuilder builder;
  EXPECT_EQ(SysStringLen(builder.Lend()), 0u);
  builder.Append("合同");
  builder.Append('|');
  // The lent text belongs to the builder, so it is not freed here, and it is fetched again after
  // the builder changes.
  BSTR lent = builder.Lend();
  EXPECT_EQ(std::string(lent, SysStringLen(lent)), "合同|");
  EXPECT_EQ(lent[SysStringLen(lent)], '\0');
  // A copy made of it is an ordinary BSTR.
  Bstr copy = Bstr::Adopt(SysAllocStringLen(lent, SysStringLen(lent)));
  builder.Clear();
  builder.Append(std::string_view("a\0b", 3));
  lent = builder.Lend();
  EXPECT_EQ(SysStringLen(lent), 3u);
  EXPECT_EQ(builder.View(), std::string_view("a\0b", 3));
  EXPECT_EQ(builder.Size(), 3u);
  EXPECT_EQ(copy.Str(), "合同|");
  // The one extra string is copy. What the builder lends is not counted.
  EXPECT_EQ(SysLiveStringCount(), live + 1);
}

// Freed blocks are reused for later strings: every size of a class, and
// sizes past the kept ones, must come back whole and terminated.
TEST(Bstr, ReusedBlocksHoldEveryLengthWhole) {
  const long live = SysLiveStringCount();
  // The second and third rounds can draw on blocks freed by the round before. The letter shifts
  // with the round, so the one-byte string is "b", then "c", then "d", and text left over from an
  // earlier round would show.
  for (int round = 0; round < 3; ++round) {
    std::vector<BSTR> made;
    for (UINT bytes = 0; bytes <= 300; ++bytes) {
      const std::string text(bytes, char('a' + (bytes + round) % 26));
      made.push_back(SysAllocStringLen(text.data(), bytes));
    }
    for (UINT bytes = 0; bytes <= 300; ++bytes) {
      ASSERT_EQ(SysStringLen(made[bytes]), bytes);
      EXPECT_EQ(BstrToString(made[bytes]), std::string(bytes, char('a' + (bytes + round) % 26)));
      EXPECT_EQ(made[bytes][bytes], '\0');
    }
    // Lengths 0 to 300 make 301 strings, as the empty one counts too.
    EXPECT_EQ(SysLiveStringCount(), live + 301);
    // Freed in another order than made, so that classes fill and empty.
    for (size_t i = made.size(); i-- > 0;) SysFreeString(made[i]);
    EXPECT_EQ(SysLiveStringCount(), live);
  }
}

// The count is the sum over threads, whichever thread made or freed a string,
// and a thread that ended still counts what it left.
TEST(Bstr, LiveCountSpansThreads) {
  const long live = SysLiveStringCount();
  BSTR madeHere = SysAllocString("here");
  BSTR madeThere = nullptr;
  std::thread([&] {
    madeThere = SysAllocString("there");
    SysFreeString(madeHere);
    for (int i = 0; i < 100; ++i) SysFreeString(SysAllocString("churn"));
  }).join();
  // The thread freed one string made outside and left one of its own, and its hundred others
  // cancel out. With madeHere gone and madeThere alive, one more than at the start remains.
  EXPECT_EQ(SysLiveStringCount(), live + 1);
  EXPECT_EQ(BstrToString(madeThere), "there");
  SysFreeString(madeThere);
  EXPECT_EQ(SysLiveStringCount(), live);
}

TEST(TextLength, CountsCodePoints) {
  EXPECT_EQ(TextLength(""), 0u);
  EXPECT_EQ(TextLength("abc"), 3u);
  EXPECT_EQ(TextLength("合同"), 2u);
  EXPECT_EQ(TextLength("¥1,234.56"), 9u);
  // The emoji is four bytes in UTF-8 but one code point, so with the "x" the length is 2.
  EXPECT_EQ(TextLength("😀x"), 2u);
}

}  // namespace
