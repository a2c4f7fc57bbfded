// The list as a user sees it: cells counted as a terminal shows them, columns
// aligned on those cells.
#include <gtest/gtest.h>

#include "hostapp/app/list_view.h"
#include "hostapp/app/text_cells.h"

namespace hostapp {
namespace {

TEST(TextCellsTest, CountsWideCharactersTwice) {
  const struct {
    const char* text;
    size_t cells;
  } cases[] = {
      {"", 0},
      {"HT-2026-002", 11},
      {"¥80,000.00", 10},          // the yuan sign is narrow
      {"合同额", 6},
      {"周 杰", 5},
      {"（二期）", 8},              // full-width parentheses
      {"ｶﾅ", 2},                    // half-width katakana stays narrow
      {"e\xCC\x81", 1},             // e and a combining acute accent
      {"\xE5\x90", 2},              // a cut-off sequence: each byte one cell
      {"\xF0\xA0\x80\x80", 2},      // U+20000, beyond the basic plane
  };
  for (const auto& c : cases) EXPECT_EQ(TextCells(c.text), c.cells) << c.text;
}

TEST(TextCellsTest, PadsOnTheSideAwayFromTheAlignment) {
  EXPECT_EQ(PadToCells("阶段", 6, false), "阶段  ");
  EXPECT_EQ(PadToCells("阶段", 6, true), "  阶段");
  EXPECT_EQ(PadToCells("too wide", 3, true), "too wide");
}

class ListViewTest : public ::testing::Test {
 protected:
  ListViewTest() {
    view_.columns = {{"合同号", false}, {"合同额", true}, {"客户", false}};
    view_.rows = {{"HT-1", "¥80,000.00", ""}, {"HT-12", "¥1.50", "王 明"}};
    view_.hasTotals = true;
    view_.totals = {" 实收总额\t¥0.00", " 合同总额\t¥80,001.50"};
  }
  ListView view_;
};

TEST_F(ListViewTest, AlignsTitlesRowsAndTotalsOnCells) {
  EXPECT_EQ(LayOutListView(view_), (std::vector<std::string>{
                                       "合同号      合同额  客户",
                                       "------  ----------  -----",
                                       "HT-1    ¥80,000.00",
                                       "HT-12        ¥1.50  王 明",
                                       "------  ----------  -----",
                                       "实收总额       ¥0.00",
                                       "合同总额  ¥80,001.50",
                                   }));
}

TEST_F(ListViewTest, SaysWhenThereAreNoRowsAndLeavesOutAMissingTotalsBox) {
  view_.rows.clear();
  view_.hasTotals = false;
  EXPECT_EQ(LayOutListView(view_), (std::vector<std::string>{
                                       "合同号  合同额  客户",
                                       "------  ------  ----",
                                       "(no rows)",
                                   }));
}

}  // namespace
}  // namespace hostapp
