// The quick-pick code table: the lists, the form a code is stored in, how
// its flags read back, and its SQL texts with every value quoted.
#include "common/quick_pick.h"

#include <gtest/gtest.h>

#include "tests/common/zone_texts.h"

namespace {

using namespace quick_pick;

TEST(QuickPickTest, EachListHasItsDataField) {
  const std::pair<QuickPickList, const char*> lists[] = {{QuickPickList::kType, "[Type]"},
                                                         {QuickPickList::kPhase, "[Phase]"},
                                                         {QuickPickList::kRating, "[Rating]"},
                                                         {QuickPickList::kStatus, "[Status]"},
                                                         {QuickPickList::kReason, "[Reason]"}};
  for (const auto& [list, field] : lists) {
    EXPECT_STREQ(DataFieldOf(list), field);
    // For the first row this start value is already the right answer, so there only the returned
    // true proves the lookup; in the other rows the value has to change as well.
    QuickPickList read = QuickPickList::kType;
    ASSERT_TRUE(ListOfDataField(field, &read));
    EXPECT_EQ(read, list);
  }
  // The field is recognised only with its brackets and in its exact case. The null output means a
  // refusal has to come back without writing a result.
  EXPECT_FALSE(ListOfDataField("Type", nullptr));
  EXPECT_FALSE(ListOfDataField("[type]", nullptr));
}

TEST(QuickPickTest, ACodeIsStoredInItsListsForm) {
  struct Case {
    QuickPickCode typed;
    QuickPickCode stored;
  };
  // Type and Rating lose the blanks around the value and those after the hint; Status and Reason
  // keep both texts as typed. The percentage survives for Rating (80) and Status (100) but becomes
  // 0 for Type and Reason. Only Status keeps the reason flag, and only Reason keeps the status it
  // belongs to.
  const Case cases[] = {
      {{QuickPickList::kType, "  软件 ", "提示  ", 50, true, "x"},
       {QuickPickList::kType, "软件", "提示", 0, false, ""}},
      {{QuickPickList::kRating, " 高 ", "h ", 80, true, "x"},
       {QuickPickList::kRating, "高", "h", 80, false, ""}},
      {{QuickPickList::kStatus, " 成功 ", "h ", 100, true, "x"},
       {QuickPickList::kStatus, " 成功 ", "h ", 100, true, ""}},
      {{QuickPickList::kReason, " 价格 ", "h ", 10, true, "失败"},
       {QuickPickList::kReason, " 价格 ", "h ", 0, false, "失败"}},
  };
  for (const Case& c : cases) {
    const QuickPickCode code = CodeToWrite(c.typed);
    EXPECT_EQ(code.value, c.stored.value);
    EXPECT_EQ(code.hint, c.stored.hint);
    EXPECT_EQ(code.ratingPercent, c.stored.ratingPercent) << c.typed.value;
    EXPECT_EQ(code.reasonAllowed, c.stored.reasonAllowed) << c.typed.value;
    EXPECT_EQ(code.reasonStatus, c.stored.reasonStatus) << c.typed.value;
  }
}

TEST(QuickPickTest, AValueNeedsACharacterAndAtMostFiftyOfThem) {
  EXPECT_TRUE(IsAcceptableValue("a"));
  EXPECT_FALSE(IsAcceptableValue(""));
  EXPECT_FALSE(IsAcceptableValue("   "));
  std::string fifty;
  // This character takes three bytes in UTF-8, so the text is 150 bytes long but still 50
  // characters; one more "x" makes 51 and is refused.
  for (int i = 0; i < 50; ++i) fifty += "阶";
  EXPECT_TRUE(IsAcceptableValue(fifty)) << "characters, not bytes";
  EXPECT_FALSE(IsAcceptableValue(fifty + "x"));
}

TEST(QuickPickTest, TheFlagsReadAsTheReadersTakeThem) {
  struct Case {
    Variant stored;
    bool readable;
    bool set;
    bool minusOne;
  };
  // The two readers differ on one row: SHORT(1) counts as set for ReadReasonAllowed but is not
  // minus one. Bool(true) passes both because VARIANT_TRUE is stored as -1. NULL and an empty
  // variant read as not set, while a text cannot be read at all.
  const Case cases[] = {
      {Variant::Bool(true), true, true, true}, {Variant::Bool(false), true, false, false},
      {Variant(SHORT(1)), true, true, false},  {Variant(LONG(-1)), true, true, true},
      {Variant::Null(), true, false, false},   {Variant(), true, false, false},
      {Variant("yes"), false, false, false},
  };
  for (const Case& c : cases) {
    // Starts as the opposite of the expected flag, so a reader that returns true without writing
    // the flag fails.
    bool set = !c.set;
    EXPECT_EQ(ReadReasonAllowed(c.stored, &set), c.readable);
    if (c.readable) {
      EXPECT_EQ(set, c.set);
    }
    EXPECT_EQ(ReasonAllowedIsMinusOne(c.stored), c.minusOne);
  }
  LONG percent = -1;
  ASSERT_TRUE(ReadRatingPercent(Variant(SHORT(75)), &percent));
  EXPECT_EQ(percent, 75);
  ASSERT_TRUE(ReadRatingPercent(Variant(LONG(30)), &percent));
  EXPECT_EQ(percent, 30);
  // percent still holds 30 from the read before, so the 0 shows that NULL is written out as a
  // value and not skipped.
  ASSERT_TRUE(ReadRatingPercent(Variant::Null(), &percent));
  EXPECT_EQ(percent, 0);
  // A double is refused even when it is a whole number; the integer types above are accepted.
  EXPECT_FALSE(ReadRatingPercent(Variant(75.0), &percent));
}

TEST(QuickPickTest, TheSqlTextsQuoteEveryValue) {
  // The table name comes from the edition the test is built for, so the same expectations serve
  // both editions.
  const std::string table = zone_texts::kUnderTest.quickPickTable;
  // Holds a quote in the middle and one near the end, so doubling only the first would show:
  // O'Neil's has to become O''Neil''s.
  const std::string status = "O'Neil's";
  // The texts are compared exactly, including the leading blank that these row and list queries
  // carry and that ValueQuery and PickListQuery do not.
  EXPECT_EQ(ListQuery(QuickPickList::kPhase),
            " SELECT * FROM " + table + " WHERE DataField = '[Phase]'");
  EXPECT_EQ(
      ReasonsQuery(status),
      " SELECT * FROM " + table + " WHERE DataField = '[Reason]' AND ReasonStatus = 'O''Neil''s'");
  EXPECT_EQ(RowQuery(QuickPickList::kType, "it's"),
            " SELECT * FROM " + table + " WHERE DataField = '[Type]' AND Value = 'it''s'");
  EXPECT_EQ(RowQuery(QuickPickList::kReason, "价格", &status),
            " SELECT * FROM " + table +
                " WHERE DataField = '[Reason]' AND Value = '价格' AND ReasonStatus = 'O''Neil''s'");
  // The same status pointer as in the reason query above is passed here, yet the condition has to
  // be left out for a type.
  EXPECT_EQ(RowQuery(QuickPickList::kType, "a", &status),
            " SELECT * FROM " + table + " WHERE DataField = '[Type]' AND Value = 'a'")
      << "only a reason carries its status";
  EXPECT_EQ(ValueQuery("a'b"), "SELECT * FROM " + table + " WHERE (Value = 'a''b')");
  EXPECT_EQ(PickListQuery("[Type]"), "SELECT DataField, Value FROM " + table +
                                         " WHERE (DataField = '[Type]') ORDER BY Value");
}

}  // namespace
