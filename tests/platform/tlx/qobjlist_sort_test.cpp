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

}  // namespace
