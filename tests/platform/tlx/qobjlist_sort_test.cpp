// Sorting the list's rows by the type digit of the sort column.
#include <gtest/gtest.h>

#include "platform/tlx/qobjlist.h"
#include "platform/win/locale.h"
#include "tests/platform/tlx/test_string_array.h"

namespace {

using tlx_test::ArrayOf;

class QObjListSortTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SetUserDefaultLocale(LCID_ZH_CN));
    parent_ = CreateWindowEx(
        0, "Parent", "", WS_VISIBLE, 0, 0, 400, 300, nullptr, 0,
        [](HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProc(w, m, wp, lp); });
    ASSERT_TRUE(list_.Create(parent_, 7, RECT{0, 0, 200, 100}));
    ASSERT_EQ(list_.SetListColumns(ArrayOf({"10|名|LaZ   |Name", "15|额|RaZ    3|Revenue",
                                            "20|日|LdZ    4|SignDate", "0||   FH |GUID"})
                                       .Get()),
              S_OK);
  }
  void TearDown() override {
    list_.DestroyWindow();
    DestroyWindow(parent_);
    SetUserDefaultLocale(LCID_ZH_CN);
  }

  // The GUID column of the rows, in list order.
  std::string Order() const {
    std::string order;
    for (int i = 0; i < list_.GetRowCount(); ++i) order += list_.GetString("GUID", i);
    return order;
  }

  HWND parent_ = nullptr;
  CQObjList list_;
};

TEST_F(QObjListSortTest, EachColumnSortsByItsType) {
  for (const char* row : {"beta|¥1,000.00|2026/3/1|a|", "Alpha|¥-5.00|2025/12/31|b|",
                          "gamma|¥20.50|2026/10/2|c|", "|||d|", "alpha|oops|someday|e|"})
    list_.AddString(row);
  struct Case {
    const char* field;
    int direction;
    const char* order;
  };
  const Case cases[] = {
      // Each sort starts from the order the one before left. Texts without
      // regard to letter case; rows that compare equal keep their order.
      {"Name", 1, "dbeac"},
      {"Name", -1, "cabed"},
      // Amounts by value, not as texts; one that does not read comes first.
      {"Revenue", 1, "edbca"},
      // Dates by date; this column sorts descending by its own flag.
      {"SignDate", 0, "cabed"},
      {"SignDate", 1, "edbac"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(list_.Sortby(c.field, c.direction)) << c.field;
    EXPECT_EQ(Order(), c.order) << c.field << " " << c.direction;
    EXPECT_EQ(list_.SortColumn(), list_.FindColumn(c.field));
  }
  EXPECT_FALSE(list_.Sortby("Nothing", 1));
  EXPECT_FALSE(list_.SetListSort(4, 1));
}

TEST_F(QObjListSortTest, DatesAndAmountsReadTheUsersLocale) {
  ASSERT_TRUE(SetUserDefaultLocale(LCID_DE_DE));
  for (const char* row :
       {"|1.000,00 €|01.03.2026|a|", "|-5,00 €|31.12.2025|b|", "|20,50 €|02.10.2026|c|"})
    list_.AddString(row);
  ASSERT_TRUE(list_.Sortby("Revenue", 1));
  EXPECT_EQ(Order(), "bca");
  ASSERT_TRUE(list_.Sortby("SignDate", 1));
  EXPECT_EQ(Order(), "bac");
}

TEST_F(QObjListSortTest, DirectionZeroKeepsTheSortColumnsDirection) {
  for (const char* row : {"b|||1|", "a|||2|", "c|||3|"}) list_.AddString(row);
  ASSERT_TRUE(list_.Sortby("Name", -1));
  EXPECT_TRUE(list_.SortDescending());
  ASSERT_TRUE(list_.SetListSort(list_.SortColumn(), 0));
  EXPECT_TRUE(list_.SortDescending());
  ASSERT_TRUE(list_.Sortby("Revenue", 0));
  EXPECT_FALSE(list_.SortDescending()) << "another column takes its own direction";
}

TEST_F(QObjListSortTest, TheCurrentRowAndTheOwnersTextStayOnTheirRecord) {
  for (const char* row : {"b|||x|", "a|||y|", "c|||z|"}) list_.AddString(row);
  ASSERT_TRUE(list_.SetIndex(0));
  ASSERT_TRUE(list_.SetData(0, "data of x"));
  ASSERT_TRUE(list_.Sortby("Name", 1));
  EXPECT_EQ(list_.GetString("GUID", list_.GetCurrentRow()), "x");
  EXPECT_EQ(list_.GetData(list_.GetCurrentRow()), "data of x");
  EXPECT_EQ(list_.GetData(0), "");
}

TEST_F(QObjListSortTest, ARowWithoutTheValueSortsAsAnEmptyOne) {
  for (const char* row : {"b|¥2.00|", "a|", "c|¥1.00", "d"}) list_.AddString(row);
  ASSERT_TRUE(list_.Sortby("Revenue", 1));
  std::string names;
  for (int i = 0; i < list_.GetRowCount(); ++i) names += list_.GetString("Name", i);
  EXPECT_EQ(names, "adcb") << "short rows first, in the order they came";
}

TEST_F(QObjListSortTest, WithAutomaticSortingNewRowsGoToTheirPlace) {
  EXPECT_TRUE(list_.AutoSort());
  EXPECT_FALSE(list_.HasSortColumn());
  list_.AddString("b|||1|");
  list_.AddString("a|||2|");
  EXPECT_EQ(Order(), "12") << "no sort column: at the end";
  ASSERT_TRUE(list_.Sortby("Name", 1));
  list_.AddString("a|||3|");
  list_.AddString("c|||4|");
  EXPECT_EQ(Order(), "2314");
  list_.SetAutoSort(false);
  list_.AddString("0|||5|");
  EXPECT_EQ(Order(), "23145");
  list_.AddString("0|||6|", 0);
  EXPECT_EQ(Order(), "623145") << "a given place is kept";

  // New columns drop the sort column.
  ASSERT_EQ(list_.SetListColumns(ArrayOf({"10|a|LaZ   |Name"}).Get()), S_OK);
  EXPECT_FALSE(list_.HasSortColumn());
  EXPECT_EQ(list_.SortColumn(), -1);
}

TEST_F(QObjListSortTest, KeysGivenWithTheRowsAreWhatTheySortByOnTheSortColumn) {
  ASSERT_TRUE(list_.Sortby("Revenue", 1));
  list_.SetAutoSort(false);
  CY one{}, two{};
  one.int64 = 10000;
  two.int64 = 20000;
  // The texts alone would sort a, b, c, d.
  const std::vector<uint32_t> ends{0, 7, 8, 10};
  list_.AddRow("|¥1.00||a|", ends, ListSortKey::Amount(two));
  list_.AddRow("|¥2.00||b|", ends, ListSortKey::Amount(one));
  list_.AddRow("|¥3.00||c|", ends, ListSortKey::None());
  // Neither a date key on an amount column nor a key for an empty value.
  list_.AddRow("|¥0.50||d|", ends, ListSortKey::Date(5));
  list_.AddRow("|||e|", std::vector<uint32_t>{0, 1, 2, 4}, ListSortKey::Amount(two));
  list_.SetAutoSort(true);
  ASSERT_TRUE(list_.SetListSort(list_.SortColumn(), 0));
  EXPECT_EQ(Order(), "cedba");
  ASSERT_TRUE(list_.SetListSort(list_.SortColumn(), -1));
  EXPECT_EQ(Order(), "abdce") << "reversed on the same keys";

  // The keys are kept with their rows while rows go and come...
  ASSERT_TRUE(list_.RemoveItem(0));
  list_.AddString("|¥1.50||f|");
  EXPECT_EQ(Order(), "fbdce");
  // ...and given up with the columns they were for.
  ASSERT_EQ(list_.SetListColumns(ArrayOf({"10|名|LaZ   |Name", "15|额|RaZ    3|Revenue",
                                          "20|日|LdZ    4|SignDate", "0||   FH |GUID"})
                                     .Get()),
            S_OK);
  ASSERT_TRUE(list_.Sortby("Revenue", 1));
  EXPECT_EQ(Order(), "edfbc");
}

TEST_F(QObjListSortTest, ValuesOrderAcrossTheirSignAndTextsThatBeginAlike) {
  struct Case {
    const char* field;
    std::vector<const char*> ascending;  // values, in the order they sort
  };
  const Case cases[] = {
      {"Revenue", {"¥-1,000.00", "¥-0.01", "¥0.00", "¥0.01", "¥1,000.00"}},
      {"SignDate", {"1850/1/1", "1899/12/29", "1899/12/30", "1899/12/30 6:00:00", "1900/1/1"}},
      {"Name",
       {"alphabet", "Alphabet soup", "alphabet soup 1", "ALPHABET SOUP 2", "合同甲乙丙丁戊",
        "合同甲乙丙丁戊1", "合同甲乙丙丁戊2"}},
  };
  for (const Case& c : cases) {
    list_.ClearList();
    const int column = list_.FindColumn(c.field);
    // Added from the last to the first, the row's GUID its place.
    for (size_t i = c.ascending.size(); i-- > 0;) {
      std::string row;
      for (int at = 0; at < 3; ++at) row += std::string(at == column ? c.ascending[i] : "") + "|";
      list_.AddString(row + std::to_string(i) + "|");
    }
    ASSERT_TRUE(list_.Sortby(c.field, 1));
    std::string expected;
    for (size_t i = 0; i < c.ascending.size(); ++i) expected += std::to_string(i);
    EXPECT_EQ(Order(), expected) << c.field;
  }
}

TEST_F(QObjListSortTest, TextsSortAsCodePage936WithAsciiLettersFolded) {
  // Repeated values, ASCII and not, in either case; equal ones keep their
  // order.
  for (const char* row : {"执行|||1|", "b|||2|", "签约|||3|", "执行|||4|", "A|||5|",
                          "洽谈|||6|", "a|||7|", "B|||8|", "签约|||9|"})
    list_.AddString(row);
  ASSERT_TRUE(list_.Sortby("Name", 1));
  // ASCII before Chinese; 洽 (qia), 签 (qian), 执 (zhi) in pinyin order.
  EXPECT_EQ(Order(), "572863914");
  ASSERT_TRUE(list_.Sortby("Name", -1));
  EXPECT_EQ(Order(), "143962857");
}

}  // namespace
