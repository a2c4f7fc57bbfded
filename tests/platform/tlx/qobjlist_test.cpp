/*
 * Drives the list control through its public calls inside a real parent window: rows of
 * bar-separated text, columns read from definitions, lookup by field name, row removal, texts kept
 * per row, repainting and row bitmaps. The fixture makes a new parent and list for each test, so
 * no rows or columns carry over. Tests that look values up by field name set the columns first,
 * because the place of the field among the columns decides which value of a row's text is read.
 * Tests in which the list must create a string array itself first register a factory for it.
 */
#include "platform/tlx/qobjlist.h"

#include <gtest/gtest.h>

#include "platform/tlx/string_array.h"
#include "tests/platform/tlx/test_string_array.h"

namespace {

using tlx_test::ArrayOf;

class QObjListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The lambda passes each message on to DefWindowProc, so the parent adds no behaviour of its
    // own.
    parent_ = CreateWindowEx(
        0, "Parent", "", WS_VISIBLE, 0, 0, 400, 300, nullptr, 0,
        [](HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProc(w, m, wp, lp); });
    // A fatal failure here makes gtest skip the test body, so no test runs on a list without a
    // window.
    ASSERT_TRUE(list_.Create(parent_, 7, RECT{0, 0, 200, 100}));
  }
  void TearDown() override {
    // Destroying a parent window also destroys its children, so the list closes its own window
    // while that is still there.
    list_.DestroyWindow();
    DestroyWindow(parent_);
  }

  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (int i = 0; i < list_.GetRowCount(); ++i) rows.push_back(list_.GetRowText(i));
    return rows;
  }

  HWND parent_ = nullptr;
  CQObjList list_;
};

TEST_F(QObjListTest, IsAChildWindowFoundFromItsHandle) {
  HWND w = list_.GetSafeHwnd();
  EXPECT_EQ(GetClassName(w), "QObjList");
  EXPECT_EQ(GetParent(w), parent_);
  EXPECT_EQ(GetDlgCtrlID(w), 7);
  EXPECT_EQ(CQObjList::FromHandle(w), &list_);
  // A window that is not a list, and no window at all, both give null instead of a pointer to the
  // wrong kind of object.
  EXPECT_EQ(CQObjList::FromHandle(parent_), nullptr);
  EXPECT_EQ(CQObjList::FromHandle(nullptr), nullptr);
}

TEST_F(QObjListTest, AddsRowsAtTheirPlaceAndKeepsTheCurrentRow) {
  EXPECT_EQ(list_.GetCurrentRow(), -1);
  EXPECT_EQ(list_.AddString("b|"), 0);
  // Position -1 appends: after "b|" the new row is row 1.
  EXPECT_EQ(list_.AddString("d|", -1), 1);
  EXPECT_TRUE(list_.SetIndex(1));
  // The current row is d at 1. Adding "a|" at 0 moves it to 2 and "c|" at 2 moves it to 3, while
  // "e|" at 4, the row count, is an append below it and leaves it alone.
  EXPECT_EQ(list_.AddString("a|", 0), 0);
  EXPECT_EQ(list_.AddString("c|", 2), 2);
  EXPECT_EQ(list_.AddString("e|", 4), 4);
  // With five rows, 9 is past the end and -2 is below the append value. Both are refused and add
  // nothing, as the full list of rows shows next.
  EXPECT_EQ(list_.AddString("x|", 9), -1);
  EXPECT_EQ(list_.AddString("x|", -2), -1);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"a|", "b|", "c|", "d|", "e|"}));
  EXPECT_EQ(list_.GetCurrentRow(), 3) << "still on d";
  EXPECT_EQ(list_.GetRowText(5), "");
  EXPECT_FALSE(list_.SetIndex(5));
  list_.ClearList();
  EXPECT_EQ(list_.GetRowCount(), 0);
  EXPECT_EQ(list_.GetCurrentRow(), -1);
}

TEST_F(QObjListTest, TakesColumnsFromDefinitionsAndGivesThemBack) {
  // Has to live until GetListColumns has run: the list can create the array it gives back only
  // while the class is registered.
  tlx_test::RegisteredStringArray registered;
  // A definition is width, title, flags and field name. Only the first three bars separate, so the
  // last definition keeps "Field|with|bars" whole as its field name.
  const std::vector<std::string> definitions = {"15|合同额|RaZ    3|Revenue", "0||   FH |GUID",
                                                "10|a|L|Field|with|bars"};
  ASSERT_EQ(list_.SetListColumns(ArrayOf(definitions).Get()), S_OK);
  ASSERT_EQ(list_.Columns().size(), 3u);
  const ListColumn& revenue = list_.Columns()[0];
  EXPECT_EQ(revenue.width, 15);
  EXPECT_EQ(revenue.title, "合同额");
  EXPECT_TRUE(revenue.RightAligned());
  // Flags count from one: "RaZ" fills 1 to 3, four spaces fill 4 to 7, and the '3' is flag 8.
  EXPECT_EQ(revenue.Flag(8), '3');
  EXPECT_FALSE(revenue.Hidden());
  EXPECT_TRUE(list_.Columns()[1].Hidden());
  EXPECT_EQ(list_.Columns()[2].field, "Field|with|bars");

  ComPtr<IStringArray> back;
  ASSERT_EQ(list_.GetListColumns(back.Put()), S_OK);
  _QStringArrayDual array(back.Get());
  ASSERT_EQ(array.Count(), 3);
  // The array counts from 1 and the vector from 0. The texts come back exactly as given, with the
  // spaces among the flags.
  for (SHORT i = 1; i <= 3; ++i) EXPECT_EQ(array.Item(i), definitions[size_t(i) - 1]);
}

TEST_F(QObjListTest, TakesAsManyColumnsAsTheArrayCounts) {
  // 32,767 is the largest count a short carries: the read stops there.
  std::vector<std::string> definitions(32767, "5|t|L|F");
  // Count answers in a SHORT, which would turn negative with one item more. Each of the 32,767
  // definitions must still become a column.
  ASSERT_EQ(list_.SetListColumns(ArrayOf(definitions).Get()), S_OK);
  EXPECT_EQ(list_.Columns().size(), 32767u);
}

TEST(ListColumnTest, AWidthTooWideIsReadAsTheWidest) {
  // 10000 is the widest width and 10001 the first to be cut down to it. 2147483647 just fits an
  // int and the last number does not fit 64 bits, so reading the digits must not overflow on the
  // way.
  const struct {
    const char* definition;
    int width;
  } cases[] = {
      {"10000|a|L|A", 10000},
      {"10001|a|L|A", 10000},
      {"2147483647|a|L|A", 10000},
      {"99999999999999999999999|a|L|A", 10000},
  };
  for (const auto& c : cases) {
    ListColumn column;
    ASSERT_TRUE(ListColumn::Parse(c.definition, &column)) << c.definition;
    EXPECT_EQ(column.width, c.width) << c.definition;
    EXPECT_EQ(column.text, c.definition) << "the definition is kept as given";
  }
  // Cutting down a large width must not hide a bad one: a minus sign or a trailing letter refuses
  // the definition, however many digits there are.
  for (const char* bad : {"-99999999999999999999999|a|L|A", "99999999999999999999999x|a|L|A"})
    EXPECT_FALSE(ListColumn::Parse(bad, nullptr)) << bad;
}

TEST_F(QObjListTest, RefusesADefinitionItCannotReadAndKeepsItsColumns) {
  ASSERT_EQ(list_.SetListColumns(ArrayOf({"10|a|L|A"}).Get()), S_OK);
  // The bad definition comes second, after a good one for field B. Had the list taken definitions
  // over one at a time, B would have replaced A before the failure. The bad ones have too few
  // parts, or a width that is a letter, empty, negative or followed by a space.
  for (const char* bad : {"10|a|L", "x|a|L|A", "|a|L|A", "-1|a|L|A", "10 |a|L|A"})
    EXPECT_EQ(list_.SetListColumns(ArrayOf({"5|b|L|B", bad}).Get()), E_INVALIDARG) << bad;
  ASSERT_EQ(list_.Columns().size(), 1u);
  EXPECT_EQ(list_.Columns()[0].field, "A");
  EXPECT_EQ(list_.SetListColumns(nullptr), E_POINTER);
}

TEST_F(QObjListTest, GivingColumnsBackNeedsAStringArray) {
  ComPtr<IStringArray> back;
  EXPECT_TRUE(FAILED(list_.GetListColumns(back.Put())));
  EXPECT_FALSE(back);
  // Registered only now, because the call above had to run while no string array could be created.
  tlx_test::RegisteredStringArray registered;
  // The factory hands this flag to the arrays it creates. Init then answers 0, and the list
  // reports that as E_OUTOFMEMORY.
  registered.Factory().ready = false;
  EXPECT_EQ(list_.GetListColumns(back.Put()), E_OUTOFMEMORY);
  registered.Factory().ready = true;
  ASSERT_EQ(list_.GetListColumns(back.Put()), S_OK);
  EXPECT_EQ(_QStringArrayDual(back.Get()).Count(), 0) << "a list without columns";
}

TEST_F(QObjListTest, FindsValuesByFieldName) {
  // GUID is there twice, as columns 0 and 2. A lookup that took the last match would find no value
  // for row 1 where the test expects "g2".
  ASSERT_EQ(list_.SetListColumns(
                ArrayOf({"0||   FH |GUID", "10|名|LaZ   |Name", "0||   FH |GUID"}).Get()),
            S_OK);
  // The rows differ in shape on purpose: "g3||" has an empty name, and "g4" ends before the name
  // column.
  list_.AddString("g1|Alpha|x|");
  list_.AddString("g2|beta|");
  list_.AddString("g3||");
  list_.AddString("g4");
  EXPECT_EQ(list_.FindColumn("name"), 1);
  EXPECT_EQ(list_.FindColumn("GUID"), 0) << "the first column showing it";
  EXPECT_EQ(list_.GetString("guid", 1), "g2");
  EXPECT_EQ(list_.GetString("Name", 0), "Alpha");
  EXPECT_EQ(list_.GetString("Name", 3), "") << "a row without that value";
  EXPECT_EQ(list_.GetString("Nothing", 0), "");
  EXPECT_EQ(list_.GetString("Name", 4), "");

  struct Case {
    const char* field;
    const char* value;
    int start;
    int row;
  };
  // Values match whatever their letter case, and the search runs down from the start row without
  // going round: "beta" from row 2 misses row 1. An empty value matches both the empty name in row
  // 2 and the missing one in row 3. A start of -5 counts as the top, and a start of 9 finds
  // nothing.
  const Case cases[] = {
      {"Name", "BETA", 0, 1}, {"Name", "beta", 2, -1},  {"Name", "", 0, 2},    {"Name", "", 3, 3},
      {"GUID", "g4", -5, 3},  {"Nothing", "g1", 0, -1}, {"GUID", "g1", 9, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(list_.SearchField(c.field, c.value, c.start), c.row)
        << c.field << "=" << c.value << " from " << c.start;
}

TEST_F(QObjListTest, SplitsARowsTextIntoItsValues) {
  ASSERT_EQ(list_.SetListColumns(ArrayOf({"5|a|L|A", "5|b|L|B", "5|c|L|C"}).Get()), S_OK);
  struct Case {
    const char* text;
    const char* a;
    const char* b;
    const char* c;
  };
  // A bar ends a value and the last value may go without one, so "x" and "x|" read the same. Two
  // bars in a row enclose an empty value, as in "x||z|". Values past the third column stay in the
  // row's text but show in no column.
  const Case cases[] = {
      {"", "", "", ""},
      {"|", "", "", ""},
      {"x", "x", "", ""},
      {"x|", "x", "", ""},
      {"x|y", "x", "y", ""},
      {"x|y|z", "x", "y", "z"},
      {"x||z|", "x", "", "z"},
      {"|y|", "", "y", ""},
      {"||z", "", "", "z"},
      {"x|y|z|extra|more|", "x", "y", "z"},
      {"合同|¥1,000.00|", "合同", "¥1,000.00", ""},
  };
  for (const Case& c : cases) {
    list_.ClearList();
    // Two rows of the same text, each with its own copy of it.
    std::string text = c.text;
    ASSERT_EQ(list_.AddString(text), 0);
    // If row 0 still used the caller's string, the checks below would read the changed text.
    text = "changed|after|adding";
    ASSERT_EQ(list_.AddString(c.text, -1), 1);
    for (int row = 0; row < 2; ++row) {
      EXPECT_EQ(list_.GetRowText(row), c.text) << row;
      EXPECT_EQ(list_.GetString("A", row), c.a) << c.text << " row " << row;
      EXPECT_EQ(list_.GetString("B", row), c.b) << c.text << " row " << row;
      EXPECT_EQ(list_.GetString("C", row), c.c) << c.text << " row " << row;
    }
    // Both rows hold the value, so the search from the default start answers the upper one.
    EXPECT_EQ(list_.SearchField("C", c.c), 0) << c.text;
  }
}

TEST_F(QObjListTest, ARowBuiltWithItsValueEndsIsSplitThereOrSearchedWhenTheyDoNotFit) {
  ASSERT_EQ(list_.SetListColumns(ArrayOf({"5|a|L|A", "5|b|L|B", "5|c|L|C"}).Get()), S_OK);
  struct Case {
    const char* text;
    // Byte offsets at which the values stop, on their bar or at the end of the text. "x||z" has
    // bars at 1 and 2 and is 4 bytes long, which gives {1, 2, 4}.
    std::vector<uint32_t> ends;
    const char* a;
    const char* b;
    const char* c;
  };
  const Case cases[] = {
      // Ends where the bars are.
      {"x|y|z|", {1, 3, 5}, "x", "y", "z"},
      {"x||z", {1, 2, 4}, "x", "", "z"},
      {"", {}, "", "", ""},
      {"合同|¥1.00|", {6, 12}, "合同", "¥1.00", ""},
      // Ends that do not fit the text: the bars are searched for.
      {"x|y|z|", {1, 3}, "x", "y", "z"},
      {"x|y|z|", {1, 3, 6}, "x", "y", "z"},
      {"x|y|z|", {2, 3, 5}, "x", "y", "z"},
      {"x|y|z|", {3, 1, 5}, "x", "y", "z"},
      {"x|y|z|", {1, 1, 3, 5}, "x", "y", "z"},
      {"x|y", {1, 99}, "x", "y", ""},
      {"x|y", {}, "x", "y", ""},
      {"", {0}, "", "", ""},
  };
  // The bars of "x|y|z|" are at 1, 3 and 5. {1, 3} lacks one, {1, 3, 6} ends with the text's size
  // instead of its last bar, {2, 3, 5} starts on the y, {3, 1, 5} runs backwards and {1, 1, 3, 5}
  // names a bar twice. In "x|y" the offset 99 lies outside the text. The values must come out the
  // same as from a search.
  for (const Case& c : cases) {
    list_.ClearList();
    ASSERT_EQ(list_.AddRow(c.text, c.ends), 0) << c.text;
    EXPECT_EQ(list_.GetRowText(0), c.text);
    EXPECT_EQ(list_.GetString("A", 0), c.a) << c.text << " " << c.ends.size();
    EXPECT_EQ(list_.GetString("B", 0), c.b) << c.text << " " << c.ends.size();
    EXPECT_EQ(list_.GetString("C", 0), c.c) << c.text << " " << c.ends.size();
  }
}

TEST_F(QObjListTest, RemovingARowKeepsTheCurrentOneWhereItCan) {
  struct Case {
    int current;
    int removed;
    int currentAfter;
  };
  // Current row, removed row, current row afterwards. Removing row 0 moves the current row from 2
  // to 1, removing the current row leaves none, and removing a row below it changes nothing.
  const Case cases[] = {{2, 0, 1}, {2, 2, -1}, {2, 3, 2}, {-1, 1, -1}};
  for (const Case& c : cases) {
    list_.ClearList();
    for (const char* row : {"a|", "b|", "c|", "d|"}) list_.AddString(row);
    list_.SetIndex(c.current);
    EXPECT_TRUE(list_.RemoveItem(c.removed));
    EXPECT_EQ(list_.GetRowCount(), 3);
    EXPECT_EQ(list_.GetCurrentRow(), c.currentAfter) << c.current << " less " << c.removed;
  }
  // The last case left three rows, so 3 is one past the end.
  EXPECT_FALSE(list_.RemoveItem(3));
  EXPECT_FALSE(list_.RemoveItem(-1));
}

// The rows' texts share large chunks that a reload fills again: texts of
// many rows, one longer than a chunk, stay whole across clearing,
// reloading, removing and giving back the spare room.
TEST_F(QObjListTest, RowTextsStayWholeAcrossReloadsAndGivingBackTheSpareRoom) {
  // Load and row number are both in the text, so a text left from an earlier load or taken from
  // another row cannot pass for the right one. Row 5 of load 2 is "r2-5|35|".
  const auto rowText = [](int load, int i) {
    return "r" + std::to_string(load) + "-" + std::to_string(i) + "|" + std::to_string(i * 7) + "|";
  };
  const std::string longRow = std::string(300 * 1024, 'x') + "|end|";
  for (const int load : {1, 2, 3}) {
    list_.ClearList();
    // The short second load sits between two long ones, so the list has to reuse its room for far
    // fewer rows and then for many again.
    const int count = load == 2 ? 50 : 4000;
    for (int i = 0; i < count; ++i) {
      // The long row goes in just before text 10 and so becomes row 10. Text 10 and those after it
      // end up one row lower, which the check below allows for with i + 1.
      if (i == 10) list_.AddString(longRow);
      list_.AddString(rowText(load, i));
    }
    // Called before the texts are read back, so that one lost while room is given back shows up.
    list_.FreeExtra();
    ASSERT_EQ(list_.GetRowCount(), count + 1);
    EXPECT_EQ(list_.GetRowText(10), longRow);
    // No columns are set in this test: GetCell picks the value by its number in the row.
    EXPECT_EQ(list_.GetCell(10, 1), "end");
    for (int i = 0; i < count; ++i) {
      const int row = i < 10 ? i : i + 1;
      ASSERT_EQ(list_.GetRowText(row), rowText(load, i)) << "load " << load << " row " << i;
    }
  }
  // Emptied row by row, the list takes new rows as well.
  while (list_.GetRowCount() > 0) list_.RemoveItem(0);
  list_.AddString("after|1|");
  list_.AddString("again|2|");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"after|1|", "again|2|"}));
}

TEST_F(QObjListTest, KeepsAnOwnersTextPerRow) {
  list_.AddString("a|");
  list_.AddString("b|");
  EXPECT_TRUE(list_.SetData(1, "data of b"));
  // There are only rows 0 and 1, so there is no row to keep this text.
  EXPECT_FALSE(list_.SetData(2, "none"));
  list_.AddString("z|", 0);
  EXPECT_EQ(list_.GetData(2), "data of b") << "the text moves with its row";
  EXPECT_EQ(list_.GetData(0), "");
  EXPECT_EQ(list_.GetData(7), "");
  EXPECT_TRUE(list_.SetData(2, ""));
  EXPECT_EQ(list_.GetData(2), "");
  // Row 0 has no text to clear. Emptying it succeeds all the same, because the row exists.
  EXPECT_TRUE(list_.SetData(0, ""));
  EXPECT_EQ(list_.GetData(0), "");
  list_.EditInPlace(TRUE);
  EXPECT_TRUE(list_.GetEditInPlace());
}

TEST_F(QObjListTest, PaintsOnlyWhileScreenUpdatingIsOn) {
  HWND w = list_.GetSafeHwnd();
  list_.SetScreenUpdate(FALSE);
  // Counted after the switch, so a repaint caused by switching off would not upset the comparison.
  const int before = RepaintCount(w);
  for (int i = 0; i < 5; ++i) list_.AddString("row|");
  list_.ClearList();
  EXPECT_EQ(RepaintCount(w), before);
  // The five adds and the clearing are made up for by one repaint here, not one each. After that
  // each change repaints again.
  list_.SetScreenUpdate(TRUE);
  EXPECT_EQ(RepaintCount(w), before + 1);
  list_.AddString("row|");
  EXPECT_EQ(RepaintCount(w), before + 2);
}

TEST_F(QObjListTest, RowBitmapsComeFromTheCallbackWhileSwitchedOn) {
  list_.AddString("a|");
  list_.AddString("b|");
  ComPtr<tlx_test::TestStringArray> rowObject = MakeCom<tlx_test::TestStringArray>();
  ASSERT_TRUE(list_.SetRowObject(1, 12, rowObject.Get()));
  EXPECT_FALSE(list_.SetRowObject(2, 12, nullptr));
  // Only its address matters, as a handle that can be told from null. Being static, it can be used
  // in the lambda without a capture.
  static char bitmap;
  std::vector<std::tuple<int, COLORREF, IUnknown*>> asked;
  list_.SetRowBitmapCallback([&asked](int icon, COLORREF color, IUnknown* object) {
    asked.emplace_back(icon, color, object);
    return reinterpret_cast<HBITMAP>(&bitmap);
  });
  EXPECT_EQ(list_.GetRowBitmap(1), nullptr) << "switched off";
  list_.EnableRowBitmaps(TRUE);
  list_.SetBasicRowColoring(TRUE);
  EXPECT_EQ(list_.GetRowBitmap(0), nullptr) << "a row without an icon";
  EXPECT_EQ(list_.GetRowBitmap(1), reinterpret_cast<HBITMAP>(&bitmap));
  // One call in all: neither the request while switched off nor the row without an icon reached
  // the callback.
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(std::get<0>(asked[0]), 12);
  EXPECT_EQ(std::get<1>(asked[0]), list_.RowColor(1));
  EXPECT_NE(list_.RowColor(0), list_.RowColor(1)) << "basic row colouring alternates";
  EXPECT_EQ(std::get<2>(asked[0]), static_cast<IUnknown*>(rowObject.Get()));
  // Icon 0 means no icon, so the callback is no longer the source of a bitmap for this row.
  ASSERT_TRUE(list_.SetRowObject(1, 0, nullptr));
  EXPECT_EQ(list_.GetRowBitmap(1), nullptr) << "the icon taken away";
}

}  // namespace
