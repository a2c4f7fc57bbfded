// How a typed criterion finds its field and operator, and the quote
// stripping it goes through.
#include "criteria/strip_quotes.h"
#include "tests/criteria/criteria_fixture.h"

namespace criteria_test {
namespace {

using ResolutionTest = CriteriaTest;

// One variable carries both mode and position: the call reads the mode from it and writes the
// position found into it.
struct FindCase {
  bool contract;  // the edition the case belongs to
  const char* text;
  SHORT mode;  // the position on entry: 1 counts
  SHORT skip;
  HRESULT answer;
  SHORT position;
};

TEST_F(ResolutionTest, FindCriteriaFieldMatchesLabelsByStrippedTextAndCase) {
  Create();
  const FindCase cases[] = {
      {true, "状态", 0, 0, 1, 1},
      {true, "  '状态'  ", 0, 0, 1, 1},
      {true, "\"阶段\"", 0, 0, 1, 2},
      {true, "金额", 0, 0, 0, 0},
      {true, "状态", 1, 0, 1, 1},
      {true, "状态", 0, 1, 0, 0},
      {false, "创建", 0, 0, 1, 6},
      {false, "创建", 1, 0, 0, 2},
      {false, " \"创建\" ", 0, 0, 1, 6},
      {false, "类型", 0, 0, 1, 0},
      {false, "创建", 5, 1, 0, 0},
  };
  for (const FindCase& c : cases) {
    // Labels and positions differ between the editions, so a case makes sense in its own alone.
    if (c.contract != kKvr) continue;
    SCOPED_TRACE(c.text);
    SHORT position = c.mode;
    SHORT skip = c.skip;
    // For "创建", mode 0 finds position 6, while mode 1 answers 0 and gives 2. With skip set the
    // answer is 0 and the position becomes 0, even from 5.
    EXPECT_EQ(literals_->FindCriteriaField(Bstr(c.text).Get(), &position, &skip), c.answer);
    EXPECT_EQ(position, c.position);
  }
}

TEST_F(ResolutionTest, OperatorCheckFollowsTheClassAndMovesToTheUpperBound) {
  Create();
  struct Case {
    bool contract;
    SHORT position;
    const char* op;
    HRESULT answer;
    SHORT after;
  };
  // At position 6, "<=" moves on to 7, the upper date, in one edition and stays at 6 in the other.
  // A refused operator leaves the position as it was, and so do the positions 19 and -1, which are
  // outside the fields.
  const Case cases[] = {
      {false, 6, "<=", 1, 7},   {false, 6, ">=", 1, 6},  {false, 6, "Like", 0, 6},
      {false, 6, "like", 0, 6}, {false, 0, "<>", 1, 0},  {false, 0, "<", 0, 0},
      {true, 1, "=", 1, 1},     {true, 1, "Like", 0, 1}, {true, 3, "Like", 1, 3},
      {true, 3, "anything", 1, 3}, {true, 6, "<=", 1, 6}, {true, 6, "Not Like", 0, 6},
      {true, 19, "=", 0, 19},   {true, -1, "=", 0, -1},
  };
  for (const Case& c : cases) {
    if (c.contract != kKvr) continue;
    SCOPED_TRACE(std::to_string(c.position) + " " + c.op);
    SHORT position = c.position;
    EXPECT_EQ(literals_->IsOperatorAllowed(Bstr(c.op).Get(), &position, 0), c.answer);
    EXPECT_EQ(position, c.after);
  }
  SHORT position = 0;
  // A last argument of 1 refuses even "=", which is otherwise allowed.
  EXPECT_EQ(literals_->IsOperatorAllowed(Bstr("=").Get(), &position, 1), 0);
}

// One pair goes at most, so "''x''" becomes "'x'". A pair with nothing between stays, and so do
// quotes that do not match.
TEST(StripQuotesTest, RemovesBlanksAndOnePairOfMatchingQuotes) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"  'abc'  ", "abc"},   {"\"x\"", "x"},          {"'abc\"", "'abc\""},
      {"''", "''"},           {"\"\"", "\"\""},        {"''x''", "'x'"},
      {" plain ", "plain"},   {"'状态'", "状态"},      {"'a", "'a"},
  };
  for (const Case& c : cases) {
    std::string text = c.in;
    // The argument is changed in place and also returned, so both are checked.
    const std::string copy = StripQuotes(text);
    EXPECT_EQ(text, c.out) << c.in;
    EXPECT_EQ(copy, c.out) << c.in;
  }
}

}  // namespace
}  // namespace criteria_test
