// The list box: items, selection, and the notifications of a user's clicks.
#include <string>
#include <vector>

#include "platform/win/user_input.h"
#include "tests/platform/win/control_fixture.h"

namespace {

constexpr int kId = 1201;

class ListBoxTest : public ControlTest {
 protected:
  // Items go in one by one, so with LBS_SORT their final indexes may differ from the order of
  // `items`. The closing Take() discards what was recorded so far, so a test's own Take() answers
  // only for what it does to the finished list.
  HWND MakeList(DWORD style, std::initializer_list<const char*> items) {
    HWND list = Make("LISTBOX", style, kId);
    for (const char* item : items) {
      SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    }
    Take();
    return list;
  }
  static std::string Text(HWND list, int index) {
    const LRESULT length = SendMessage(list, LB_GETTEXTLEN, index, 0);
    if (length < 0) return "<none>";
    // LB_GETTEXT also writes a terminator, which the length leaves out. "王五" has length 6 in
    // bytes, so the buffer holds 7 and is cut back to 6 afterwards.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    SendMessage(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(length));
    return text;
  }
};

// Sorting ignores case: by bytes 'Z' comes before 'l', yet "li" stands ahead of "Zhang".
TEST_F(ListBoxTest, ItemsAndSelection) {
  HWND list = MakeList(LBS_SORT, {"王五", "Zhang", "li"});
  EXPECT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 3);
  EXPECT_EQ(Text(list, 0), "li");
  EXPECT_EQ(Text(list, 1), "Zhang");
  EXPECT_EQ(Text(list, 2), "王五");
  EXPECT_EQ(Text(list, 3), "<none>");
  // Starting at -1 searches from the first item. The match ignores case but needs the whole text:
  // "ZHANG" finds item 1, while the prefix "Zh" finds nothing.
  EXPECT_EQ(SendMessage(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                        reinterpret_cast<LPARAM>("ZHANG")),
            1);
  EXPECT_EQ(SendMessage(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                        reinterpret_cast<LPARAM>("Zh")),
            LB_ERR);

  EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), LB_ERR);
  EXPECT_EQ(SendMessage(list, LB_SETCURSEL, 1, 0), 1);
  EXPECT_EQ(SendMessage(list, LB_SETCURSEL, 5, 0), LB_ERR);
  EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 1);  // a bad index changes nothing
  // -1 clears the selection, and answers LB_ERR all the same.
  EXPECT_EQ(SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(-1), 0), LB_ERR);
  EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), LB_ERR);

  // The selection belongs to the item, not to the index: inserting at 0 moves it from 2 to 3.
  // Deleting that item clears the selection, and the 3 returned by LB_DELETESTRING is the number
  // of items left, not the index passed in.
  SendMessage(list, LB_SETCURSEL, 2, 0);
  EXPECT_EQ(SendMessage(list, LB_INSERTSTRING, 0, reinterpret_cast<LPARAM>("first")), 0);
  EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 3);  // still on "王五"
  EXPECT_EQ(SendMessage(list, LB_DELETESTRING, 3, 0), 3);
  EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), LB_ERR);
  EXPECT_EQ(SendMessage(list, LB_SETITEMDATA, 1, 7), LB_OKAY);
  EXPECT_EQ(SendMessage(list, LB_GETITEMDATA, 1, 0), 7);
  EXPECT_EQ(SendMessage(list, LB_GETITEMDATA, 9, 0), LB_ERR);
  EXPECT_EQ(SendMessage(list, LB_RESETCONTENT, 0, 0), LB_OKAY);
  EXPECT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 0);
  // None of the messages sent above produced a notification in this box, which lacks LBS_NOTIFY.
  EXPECT_TRUE(Take().empty());
}

// The selection changes in every case. The style only decides whether LBN_SELCHANGE and LBN_DBLCLK
// are reported, while LBN_SETFOCUS arrives even with style 0.
TEST_F(ListBoxTest, UserClicksNotifyOnlyWithNotifyStyle) {
  struct Case {
    DWORD style;
    bool doubleClick;
    std::vector<Notification> expected;
  };
  const Case cases[] = {
      {LBS_NOTIFY, false, {{kId, LBN_SETFOCUS}, {kId, LBN_SELCHANGE}}},
      {LBS_NOTIFY, true, {{kId, LBN_SETFOCUS}, {kId, LBN_SELCHANGE}, {kId, LBN_DBLCLK}}},
      {0, true, {{kId, LBN_SETFOCUS}}},
  };
  for (const Case& c : cases) {
    // With the focus on no window, the click has to bring it to the new list, so each case begins
    // with LBN_SETFOCUS.
    SetFocus(nullptr);
    HWND list = MakeList(c.style, {"a", "b"});
    const bool chosen =
        c.doubleClick ? UserDoubleClickListItem(list, "b") : UserChooseListItem(list, "b");
    EXPECT_TRUE(chosen);
    EXPECT_EQ(Take(), c.expected);
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 1);
    EXPECT_FALSE(UserChooseListItem(list, "c"));
    DestroyWindow(list);
    // Empties the record before the next case, whatever the refused choice and the destruction
    // left in it.
    Take();
  }
}

// A box of several selections: each click turns its item on or off, and the
// selected items come back in the box's order.
TEST_F(ListBoxTest, SeveralSelections) {
  // Sorted, the box reads a, b, c, d. The clicks below pick c, then a, then turn d on and off, and
  // index 4 lies past the end.
  HWND list = MakeList(LBS_SORT | LBS_MULTIPLESEL | LBS_NOTIFY, {"c", "a", "b", "d"});
  EXPECT_EQ(SendMessage(list, LB_GETSELCOUNT, 0, 0), 0);
  EXPECT_TRUE(UserClickListItemAt(list, 2));
  EXPECT_TRUE(UserClickListItemAt(list, 0));
  EXPECT_TRUE(UserClickListItemAt(list, 3));
  EXPECT_TRUE(UserClickListItemAt(list, 3));  // off again
  EXPECT_FALSE(UserClickListItemAt(list, 4));
  EXPECT_EQ(SendMessage(list, LB_GETSELCOUNT, 0, 0), 2);
  int picked[4] = {-1, -1, -1, -1};
  // The answer is the number of indexes written, in ascending order although 2 was clicked before
  // 0. With room for one index it is 1, not the 2 items selected.
  EXPECT_EQ(SendMessage(list, LB_GETSELITEMS, 4, reinterpret_cast<LPARAM>(picked)), 2);
  EXPECT_EQ(picked[0], 0);
  EXPECT_EQ(picked[1], 2);
  EXPECT_EQ(SendMessage(list, LB_GETSELITEMS, 1, reinterpret_cast<LPARAM>(picked)), 1);
  EXPECT_EQ(SendMessage(list, LB_GETSEL, 2, 0), 1);
  EXPECT_EQ(SendMessage(list, LB_GETSEL, 1, 0), 0);
  // A sorted insertion moves the selections with their items.
  SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("0"));
  // "0" sorts ahead of "a", so the selected a moves from 0 to 1 and c from 2 to 3.
  EXPECT_EQ(SendMessage(list, LB_GETSEL, 1, 0), 1);
  EXPECT_EQ(SendMessage(list, LB_GETSEL, 3, 0), 1);
  // An index of -1 addresses every item, here all five.
  EXPECT_EQ(SendMessage(list, LB_SETSEL, TRUE, -1), LB_OKAY);
  EXPECT_EQ(SendMessage(list, LB_GETSELCOUNT, 0, 0), 5);
  EXPECT_EQ(SendMessage(list, LB_SETSEL, FALSE, 9), LB_ERR);
  SendMessage(list, LB_RESETCONTENT, 0, 0);
  EXPECT_EQ(SendMessage(list, LB_GETSELCOUNT, 0, 0), 0);
}

// LB_ERR rather than 0 tells a box of the wrong kind from one with nothing selected. LB_GETSEL
// works in both kinds.
TEST_F(ListBoxTest, OneSelectionBoxRefusesTheSeveralSelectionMessages) {
  HWND list = MakeList(0, {"a", "b"});
  int picked[2] = {};
  EXPECT_EQ(SendMessage(list, LB_GETSELCOUNT, 0, 0), LB_ERR);
  EXPECT_EQ(SendMessage(list, LB_GETSELITEMS, 2, reinterpret_cast<LPARAM>(picked)), LB_ERR);
  EXPECT_EQ(SendMessage(list, LB_SETSEL, TRUE, 0), LB_ERR);
  EXPECT_TRUE(UserClickListItemAt(list, 1));
  EXPECT_EQ(SendMessage(list, LB_GETSEL, 1, 0), 1);
  EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 1);
}

}  // namespace
