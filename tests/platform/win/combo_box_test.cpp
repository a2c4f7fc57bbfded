// The combo box: its item messages, its text, and the notifications of a
// user's choice (never of the program's own selection).
#include <string>
#include <vector>

#include "platform/win/user_input.h"
#include "tests/platform/win/control_fixture.h"

namespace {

constexpr int kId = 1016;

class ComboTest : public ControlTest {
 protected:
  HWND MakeCombo(DWORD style, std::initializer_list<const char*> items) {
    HWND combo = Make("COMBOBOX", style, kId);
    for (const char* item : items) Add(combo, item);
    // Drops whatever creating and filling the box reported, so a test sees only what it causes
    // itself.
    Take();
    return combo;
  }
  static LRESULT Add(HWND combo, const char* text) {
    return SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  }
  static std::string ItemText(HWND combo, int index) {
    const LRESULT length = SendMessage(combo, CB_GETLBTEXTLEN, index, 0);
    if (length < 0) return "<none>";
    std::string text(static_cast<size_t>(length) + 1, '\0');
    EXPECT_EQ(SendMessage(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data())),
              length);
    text.resize(static_cast<size_t>(length));
    return text;
  }
  static std::vector<std::string> Items(HWND combo) {
    std::vector<std::string> items;
    const LRESULT count = SendMessage(combo, CB_GETCOUNT, 0, 0);
    for (int i = 0; i < count; ++i) items.push_back(ItemText(combo, i));
    return items;
  }
  static LRESULT Find(HWND combo, UINT msg, int after, const char* text) {
    // The search begins with the item behind this one, so -1 starts at the top.
    return SendMessage(combo, msg, static_cast<WPARAM>(after), reinterpret_cast<LPARAM>(text));
  }
  // Take also empties the record, so each call returns only the codes since the one before.
  std::vector<int> Codes() {
    std::vector<int> codes;
    for (const Notification& n : Take()) codes.push_back(n.code);
    return codes;
  }
};

TEST_F(ComboTest, ItemsAddInsertDeleteAndSort) {
  // Sorting ignores letter case, and "Alpha" and "alpha", equal in that order, stay as they were
  // added.
  HWND sorted = MakeCombo(CBS_DROPDOWNLIST | CBS_SORT, {"beta", "Alpha", "gamma", "alpha"});
  EXPECT_EQ(Items(sorted), (std::vector<std::string>{"Alpha", "alpha", "beta", "gamma"}));
  // CB_INSERTSTRING puts the item where it is told, even in a sorted box.
  EXPECT_EQ(SendMessage(sorted, CB_INSERTSTRING, 0, reinterpret_cast<LPARAM>("zeta")), 0);
  // Position -1 appends: the four sorted items and "zeta" make five, so "omega" becomes item 5.
  // Position 9 is then past the end and refused.
  EXPECT_EQ(SendMessage(sorted, CB_INSERTSTRING, static_cast<WPARAM>(-1),
                        reinterpret_cast<LPARAM>("omega")),
            5);
  EXPECT_EQ(SendMessage(sorted, CB_INSERTSTRING, 9, reinterpret_cast<LPARAM>("x")), CB_ERR);

  HWND plain = MakeCombo(CBS_DROPDOWNLIST, {"签约", "执行", "完成"});
  EXPECT_EQ(Items(plain), (std::vector<std::string>{"签约", "执行", "完成"}));
  SendMessage(plain, CB_SETCURSEL, 2, 0);
  EXPECT_EQ(SendMessage(plain, CB_DELETESTRING, 0, 0), 2);  // answers the items left
  EXPECT_EQ(SendMessage(plain, CB_GETCURSEL, 0, 0), 1);     // the selection stays on "完成"
  // This is the selected item, and no neighbour takes over the selection.
  EXPECT_EQ(SendMessage(plain, CB_DELETESTRING, 1, 0), 1);
  EXPECT_EQ(SendMessage(plain, CB_GETCURSEL, 0, 0), CB_ERR);
  EXPECT_EQ(SendMessage(plain, CB_DELETESTRING, 5, 0), CB_ERR);
  EXPECT_EQ(ItemText(plain, 7), "<none>");
  EXPECT_EQ(SendMessage(plain, CB_RESETCONTENT, 0, 0), CB_OKAY);
  EXPECT_EQ(SendMessage(plain, CB_GETCOUNT, 0, 0), 0);

  // The box has just been emptied, so there is no item 0 to carry a value until "x" is added.
  EXPECT_EQ(SendMessage(plain, CB_SETITEMDATA, 0, 42), CB_ERR);
  Add(plain, "x");
  EXPECT_EQ(SendMessage(plain, CB_SETITEMDATA, 0, 42), CB_OKAY);
  EXPECT_EQ(SendMessage(plain, CB_GETITEMDATA, 0, 0), 42);
  EXPECT_EQ(SendMessage(plain, CB_GETITEMDATA, 1, 0), CB_ERR);
}

TEST_F(ComboTest, FindingIgnoresLetterCaseAndGoesRound) {
  HWND combo = MakeCombo(CBS_DROPDOWNLIST, {"Apple", "apricot", "Banana", "apple"});
  struct Case {
    UINT msg;
    int after;
    const char* text;
    LRESULT expected;
  };
  // The item named by after is tried last: "AP" after 0 passes over "Apple" and finds "apricot".
  // An empty text begins every item, so it finds the first. The exact search wants the whole text,
  // so "Appl" finds nothing.
  const Case cases[] = {
      {CB_FINDSTRING, -1, "ap", 0},
      {CB_FINDSTRING, 0, "AP", 1},
      {CB_FINDSTRING, 3, "ap", 0},  // past the end it starts over at the top
      {CB_FINDSTRING, -1, "", 0},
      {CB_FINDSTRING, -1, "cherry", CB_ERR},
      {CB_FINDSTRINGEXACT, -1, "APPLE", 0},
      {CB_FINDSTRINGEXACT, 0, "apple", 3},
      {CB_FINDSTRINGEXACT, -1, "Appl", CB_ERR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " after " + std::to_string(c.after));
    EXPECT_EQ(Find(combo, c.msg, c.after, c.text), c.expected);
  }
  // The beginning of an item is enough to select it, and the shown text follows.
  EXPECT_EQ(Find(combo, CB_SELECTSTRING, -1, "ban"), 2);
  EXPECT_EQ(GetWindowText(combo), "Banana");
  EXPECT_EQ(Find(combo, CB_SELECTSTRING, -1, "kiwi"), CB_ERR);
  EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), 2);  // unchanged
  EXPECT_TRUE(Take().empty());
}

TEST_F(ComboTest, DropDownListShowsTheSelectedItem) {
  HWND combo = MakeCombo(CBS_DROPDOWNLIST, {"进行中", "已完成"});
  EXPECT_EQ(GetWindowText(combo), "");
  EXPECT_EQ(SendMessage(combo, CB_SETCURSEL, 1, 0), 1);
  EXPECT_EQ(GetWindowText(combo), "已完成");
  // It has no text of its own to set, and nothing to type into.
  EXPECT_EQ(SendMessage(combo, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("进行中")), CB_ERR);
  EXPECT_EQ(GetWindowText(combo), "已完成");
  EXPECT_FALSE(UserTypeText(combo, "x"));
  // An index out of range clears the selection and the shown text, unlike a CB_SELECTSTRING that
  // finds nothing, which keeps both.
  EXPECT_EQ(SendMessage(combo, CB_SETCURSEL, 7, 0), CB_ERR);
  EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), CB_ERR);
  EXPECT_EQ(GetWindowText(combo), "");
  EXPECT_TRUE(Take().empty());  // the program's selections notify nobody
}

TEST_F(ComboTest, DropDownKeepsItsTextInItsEdit) {
  HWND combo = MakeCombo(CBS_DROPDOWN, {"设备", "软件"});
  HWND edit = GetDlgItem(combo, static_cast<int>(kComboEditId));
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(GetClassName(edit), "EDIT");
  EXPECT_TRUE(SetWindowText(combo, "服务"));
  EXPECT_EQ(GetWindowText(combo), "服务");
  EXPECT_EQ(GetWindowText(edit), "服务");
  SendMessage(combo, CB_SETCURSEL, 1, 0);
  EXPECT_EQ(GetWindowText(combo), "软件");
  // The low word is the start and the high word the end, counted in characters: the two characters
  // here take six bytes in UTF-8.
  EXPECT_EQ(SendMessage(combo, CB_GETEDITSEL, 0, 0), MAKELRESULT(0, 2));  // all selected
  SendMessage(combo, CB_RESETCONTENT, 0, 0);
  EXPECT_EQ(GetWindowText(combo), "");
  EXPECT_TRUE(Take().empty());
}

TEST_F(ComboTest, UserChoiceNotifiesInOrder) {
  HWND combo = MakeCombo(CBS_DROPDOWN, {"设备", "软件"});
  SetWindowText(combo, "设备");
  SendMessage(combo, CB_SETCURSEL, 0, 0);
  // During CBN_SELCHANGE the list holds the new item while the edit still
  // shows the old text, as on Windows.
  std::string textDuringChange, itemDuringChange;
  // Looks at both sides in the middle of the change; the other notifications are let through
  // unread.
  onCommand_ = [&](WPARAM wp, LPARAM) {
    if (HIWORD(wp) != CBN_SELCHANGE) return;
    textDuringChange = GetWindowText(combo);
    itemDuringChange = ItemText(combo, static_cast<int>(SendMessage(combo, CB_GETCURSEL, 0, 0)));
  };
  Take();
  EXPECT_TRUE(UserChooseComboItem(combo, "软件"));
  // CBN_SETFOCUS leads because the box did not have the focus yet. The second choice below starts
  // with CBN_DROPDOWN, as the focus is already there.
  EXPECT_EQ(Codes(), (std::vector<int>{CBN_SETFOCUS, CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDOK,
                                       CBN_CLOSEUP}));
  EXPECT_EQ(textDuringChange, "设备");
  EXPECT_EQ(itemDuringChange, "软件");
  EXPECT_EQ(GetWindowText(combo), "软件");
  EXPECT_EQ(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0), FALSE);

  // An item that is not there: the list opens and closes without a choice.
  EXPECT_FALSE(UserChooseComboItem(combo, "咨询"));
  EXPECT_EQ(Codes(), (std::vector<int>{CBN_DROPDOWN, CBN_SELENDCANCEL, CBN_CLOSEUP}));
  // The failed choice leaves the earlier one in place.
  EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), 1);
}

TEST_F(ComboTest, ListFilledWhenItDropsDownCanBeChosenFrom) {
  HWND combo = MakeCombo(CBS_DROPDOWNLIST, {});
  onCommand_ = [&](WPARAM wp, LPARAM) {
    // Fills the list only while it is empty, so dropping it down again would not add the items
    // twice. The items arrive during the notification, which means the choice has to look for its
    // item after the list has opened.
    if (HIWORD(wp) == CBN_DROPDOWN && SendMessage(combo, CB_GETCOUNT, 0, 0) == 0) {
      Add(combo, "");
      Add(combo, "Won");
    }
  };
  EXPECT_TRUE(UserChooseComboItem(combo, "won"));  // letter case aside
  EXPECT_EQ(GetWindowText(combo), "Won");
}

TEST_F(ComboTest, TypingIntoADropDownReportsEditChanges) {
  HWND combo = MakeCombo(CBS_DROPDOWN, {"Alpha", "Beta"});
  // Four characters at most: "Bet" fits, and "Betamax" below stops at "Beta".
  SendMessage(combo, CB_LIMITTEXT, 4, 0);
  SendMessage(combo, CB_SETCURSEL, 0, 0);
  Take();
  EXPECT_TRUE(UserTypeText(combo, "Bet"));
  std::vector<int> expected = {CBN_SETFOCUS};
  // Each typed character reports an update and then a change, so "Bet" gives six codes after the
  // one for the focus.
  for (int i = 0; i < 3; ++i) expected.insert(expected.end(), {CBN_EDITUPDATE, CBN_EDITCHANGE});
  EXPECT_EQ(Codes(), expected);
  EXPECT_EQ(GetWindowText(combo), "Bet");
  // Typed text with the list closed leaves no item selected.
  EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), CB_ERR);
  EXPECT_TRUE(UserTypeText(combo, "Betamax"));
  EXPECT_EQ(GetWindowText(combo), "Beta");  // the limit holds
  // With the list open, the typed text selects the item it begins.
  SendMessage(combo, CB_SHOWDROPDOWN, TRUE, 0);
  // "al" begins "Alpha", item 0, whatever the letter case. With the list closed, typing left no
  // selection.
  EXPECT_TRUE(UserTypeText(combo, "al"));
  EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), 0);
}

}  // namespace
