// What the user does with the list and what its parent is told of it.
#include <gtest/gtest.h>

#include "platform/tlx/qobjlist.h"
#include "tests/platform/tlx/test_string_array.h"

namespace {

using tlx_test::ArrayOf;

// One WM_NOTIFY as the parent got it.
struct Notice {
  UINT code;
  // Neither a row nor the -1 that the list sends for "no row", so a notice that carries no row can
  // be told from one that does.
  int row = -2;
  int button = 0;
  UINT key = 0;
  POINT point{0, 0};
};

class QObjListInputTest : public ::testing::Test {
 protected:
  static constexpr UINT kListId = 7;

  void SetUp() override {
    // The parent's window procedure keeps each WM_NOTIFY and returns what Record() gives, which is
    // how the list learns the parent's answer.
    parent_ = CreateWindowEx(0, "Parent", "", WS_VISIBLE, 0, 0, 400, 300, nullptr, 0,
                             [this](HWND w, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
                               if (m != WM_NOTIFY) return DefWindowProc(w, m, wp, lp);
                               return Record(wp, reinterpret_cast<const NMHDR*>(lp));
                             });
    // Room for a header and five rows.
    ASSERT_TRUE(list_.Create(
        parent_, kListId, RECT{0, 0, 200, CQObjList::kHeaderHeight + 5 * CQObjList::kRowHeight}));
    ASSERT_EQ(list_.SetListColumns(
                  ArrayOf({"10|名|LaZ   |Name", "0||   FH |GUID", "20|额|RaZ    3|Revenue"}).Get()),
              S_OK);
    // The rows are out of order by name and by amount, and the hidden GUID numbers them as they
    // came: amounts 3, 1, 2 belong to GUIDs 1, 2, 3. After a sort the GUID in row 0 tells which
    // record moved there.
    for (const char* row : {"c|1|¥3.00|", "a|2|¥1.00|", "b|3|¥2.00|"}) list_.AddString(row);
  }
  void TearDown() override {
    list_.DestroyWindow();
    DestroyWindow(parent_);
  }

  // The code decides which larger structure the header belongs to, so it is checked before each
  // cast; for other codes only the header is read. Id and sender are checked here for every
  // notice, so the tests need not do it.
  LRESULT Record(WPARAM id, const NMHDR* header) {
    EXPECT_EQ(id, kListId);
    EXPECT_EQ(header->hwndFrom, list_.GetSafeHwnd());
    EXPECT_EQ(header->idFrom, kListId);
    Notice notice{header->code};
    if (header->code == kQListSelChange || header->code == kQListDoubleClick) {
      notice.row = reinterpret_cast<const NMQLISTROW*>(header)->row;
    } else if (header->code == kQListMouseButton) {
      const auto* press = reinterpret_cast<const NMQLISTMOUSE*>(header);
      notice.button = press->button;
      notice.point = press->point;
      notice.row = press->row;
    } else if (header->code == kQListKeyDown) {
      notice.key = reinterpret_cast<const NMQLISTKEY*>(header)->virtualKey;
    }
    notices_.push_back(notice);
    // Returned for every code. It is 0 unless a test sets it, which leaves the list free to act on
    // a key.
    return keyAnswer_;
  }

  // The middle of a row, in the list's client coordinates.
  static LPARAM PointOfRow(int row) {
    // Five units below the row's top edge, and at x 30, inside the first visible column. The row
    // number counts from the top of the view, so it is the list's row only while nothing is
    // scrolled.
    return MakeLParam(30, CQObjList::kHeaderHeight + row * CQObjList::kRowHeight + 5);
  }
  LRESULT Send(UINT msg, WPARAM wp, LPARAM lp) {
    return SendMessage(list_.GetSafeHwnd(), msg, wp, lp);
  }
  std::vector<UINT> Codes() const {
    std::vector<UINT> codes;
    for (const Notice& n : notices_) codes.push_back(n.code);
    return codes;
  }

  HWND parent_ = nullptr;
  CQObjList list_;
  std::vector<Notice> notices_;
  LRESULT keyAnswer_ = 0;
};

TEST_F(QObjListInputTest, AClickSelectsTheRowAndTellsTheButton) {
  Send(WM_LBUTTONDOWN, 0, PointOfRow(1));
  EXPECT_EQ(list_.GetCurrentRow(), 1);
  EXPECT_EQ(GetFocus(), list_.GetSafeHwnd());
  // The selection is told before the button, so a parent handling the press already finds the new
  // current row.
  ASSERT_EQ(Codes(), (std::vector<UINT>{kQListSelChange, kQListMouseButton}));
  EXPECT_EQ(notices_[0].row, 1);
  EXPECT_EQ(notices_[1].button, 1);
  EXPECT_EQ(notices_[1].point.x, 30);
  EXPECT_EQ(notices_[1].row, 1);

  // The right button on the same row: no change of row, button 2.
  notices_.clear();
  Send(WM_RBUTTONDOWN, 0, PointOfRow(1));
  ASSERT_EQ(Codes(), std::vector<UINT>{kQListMouseButton});
  EXPECT_EQ(notices_[0].button, 2);

  // Below the last row nothing is selected, the button is still told.
  notices_.clear();
  // Row 4 fits in the window, which has room for five, but only rows 0 to 2 exist. The press is
  // told with row -1 and the current row stays at 1.
  Send(WM_RBUTTONDOWN, 0, PointOfRow(4));
  ASSERT_EQ(Codes(), std::vector<UINT>{kQListMouseButton});
  EXPECT_EQ(notices_[0].row, -1);
  EXPECT_EQ(list_.GetCurrentRow(), 1);
}

TEST_F(QObjListInputTest, ADoubleClickOpensTheRow) {
  Send(WM_LBUTTONDBLCLK, 0, PointOfRow(2));
  // No row was current before, so the double click first has to select row 2 and tell of it.
  ASSERT_EQ(Codes(), (std::vector<UINT>{kQListSelChange, kQListDoubleClick}));
  EXPECT_EQ(notices_[1].row, 2);
  notices_.clear();
  Send(WM_LBUTTONDBLCLK, 0, PointOfRow(3));
  EXPECT_TRUE(notices_.empty()) << "not on a row";
}

TEST_F(QObjListInputTest, KeysAreToldFirstAndThenMoveTheCurrentRow) {
  struct Case {
    int current;
    UINT key;
    int after;
  };
  // With no current row (-1) both arrows go to row 0. At the last row Down stays at 2, and a key
  // that is not for moving, such as Delete, leaves the row alone.
  const Case cases[] = {
      {-1, VK_DOWN, 0}, {0, VK_DOWN, 1}, {2, VK_DOWN, 2}, {2, VK_UP, 1},
      {-1, VK_UP, 0},   {1, VK_HOME, 0}, {0, VK_END, 2},  {1, VK_DELETE, 1},
  };
  for (const Case& c : cases) {
    list_.SetIndex(c.current);
    // Cleared after SetIndex, so what follows comes from the key alone.
    notices_.clear();
    Send(WM_KEYDOWN, c.key, 1);
    EXPECT_EQ(list_.GetCurrentRow(), c.after) << c.key << " from " << c.current;
    ASSERT_FALSE(notices_.empty());
    EXPECT_EQ(notices_[0].code, kQListKeyDown);
    EXPECT_EQ(notices_[0].key, c.key);
    // The key is told in any case, and a selection change follows only if the row moved: 2 with
    // Down gives one notice, 0 with Down gives two.
    EXPECT_EQ(notices_.size(), c.after == c.current ? 1u : 2u) << c.key << " from " << c.current;
  }
  // A parent that handles the key keeps the list from moving.
  keyAnswer_ = 1;
  // Down from row 0 would go to row 1, as in the table above; the nonzero answer to the key notice
  // is what holds it.
  list_.SetIndex(0);
  Send(WM_KEYDOWN, VK_DOWN, 1);
  EXPECT_EQ(list_.GetCurrentRow(), 0);
}

TEST_F(QObjListInputTest, TheProgramsOwnCallsTellNothing) {
  list_.SetIndex(2);
  list_.Sortby("Name", 1);
  list_.RemoveItem(0);
  EXPECT_TRUE(notices_.empty());
}

TEST_F(QObjListInputTest, AClickOnAHeaderSortsAndAgainTurnsTheOrder) {
  // The hidden column takes no room: Revenue starts after Name's 10 units.
  const LPARAM revenueHeader = MakeLParam(10 * CQObjList::kWidthUnit + 3, 4);
  Send(WM_LBUTTONDOWN, 0, revenueHeader);
  EXPECT_EQ(list_.SortColumn(), 2);
  // Ascending by amount puts ¥1.00, GUID 2, at the top; the second click turns the order and
  // brings up ¥3.00, GUID 1. SortColumn counts the hidden column, so Revenue is 2.
  EXPECT_EQ(list_.GetString("GUID", 0), "2");
  Send(WM_LBUTTONDOWN, 0, revenueHeader);
  EXPECT_TRUE(list_.SortDescending());
  EXPECT_EQ(list_.GetString("GUID", 0), "1");
  EXPECT_TRUE(notices_.empty());
}

TEST_F(QObjListInputTest, AClickFindsTheHeaderAfterTheWidestColumns) {
  // Each column as wide as it may be: their edges still add up.
  ASSERT_EQ(list_.SetListColumns(ArrayOf({"2147483647|名|LaZ   |Name", "99999|额|RaZ    3|Revenue",
                                          "5|b|L|GUID"})
                                     .Get()),
            S_OK);
  // Three pixels in lies within the first column. If the huge widths overflowed when turned into
  // edges, that column could end left of the point and the click would find another or none.
  Send(WM_LBUTTONDOWN, 0, MakeLParam(3, 4));
  EXPECT_EQ(list_.SortColumn(), 0);
}

TEST_F(QObjListInputTest, TheCurrentRowIsScrolledIntoView) {
  for (int i = 0; i < 10; ++i) list_.AddString("x|");
  ASSERT_TRUE(list_.SetIndex(12));
  // There are 13 rows, so 12 is the last. Scrolling goes just far enough to show it at the bottom:
  // 12 - 5 + 1 = 8.
  EXPECT_EQ(list_.GetTopRow(), 8) << "five rows are shown";
  // The first pixels under the header belong to the top row, so the hit test has to add the scroll
  // position and give 8, not 0.
  EXPECT_EQ(list_.RowFromPoint(POINT{30, CQObjList::kHeaderHeight + 1}), 8);
  ASSERT_TRUE(list_.SetIndex(3));
  // Row 3 lies above the view, so it becomes the top row itself; going up, the list does not
  // scroll past it.
  EXPECT_EQ(list_.GetTopRow(), 3);
  EXPECT_EQ(list_.RowFromPoint(POINT{30, 2}), -1) << "the header";
}

}  // namespace
