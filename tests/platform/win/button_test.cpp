// Buttons: what a click does to each kind, and radio groups.
#include <vector>

#include "platform/win/user_input.h"
#include "tests/platform/win/control_fixture.h"

namespace {

class ButtonTest : public ControlTest {
 protected:
  static LRESULT Check(HWND w) { return SendMessage(w, BM_GETCHECK, 0, 0); }
};

TEST_F(ButtonTest, ClickChangesAutomaticStatesThenNotifies) {
  struct Case {
    const char* kind;
    DWORD style;
    // The state expected after each click in turn, all on the same button.
    std::vector<LRESULT> statesAfterClicks;
  };
  const Case cases[] = {
      {"push button", BS_PUSHBUTTON, {0, 0}},
      {"check box", BS_CHECKBOX, {0, 0}},  // the program decides
      {"automatic check box", BS_AUTOCHECKBOX, {1, 0}},
      {"automatic three-state", BS_AUTO3STATE, {1, 2, 0}},
      {"radio button", BS_RADIOBUTTON, {0}},
      {"automatic radio button", BS_AUTORADIOBUTTON, {1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    HWND button = Make("BUTTON", c.style, 1054);
    // No button state is -1, so a handler that was not called shows as a mismatch.
    LRESULT stateSeenByHandler = -1;
    onCommand_ = [&](WPARAM, LPARAM lp) { stateSeenByHandler = Check(reinterpret_cast<HWND>(lp)); };
    for (LRESULT expected : c.statesAfterClicks) {
      EXPECT_TRUE(UserClick(button));
      EXPECT_EQ(Check(button), expected);
      EXPECT_EQ(stateSeenByHandler, expected);  // changed before BN_CLICKED
    }
    // Each click gives exactly one BN_CLICKED, whether or not it changed the state.
    EXPECT_EQ(Take(), std::vector<Notification>(c.statesAfterClicks.size(),
                                                Notification{1054, BN_CLICKED}));
    // The handler refers to a variable of this loop turn, so it has to go before that variable
    // does.
    onCommand_ = nullptr;
    DestroyWindow(button);
  }
}

TEST_F(ButtonTest, DisabledHiddenAndGroupBoxesTakeNoClick) {
  HWND disabled = Make("BUTTON", BS_AUTOCHECKBOX | WS_DISABLED, 1);
  // Created without WS_VISIBLE, which is what keeps a user from clicking it.
  HWND hidden = CreateWindowEx(0, "BUTTON", "", WS_CHILD | BS_AUTOCHECKBOX, 0, 0, 9, 9, parent_, 2);
  HWND frame = Make("BUTTON", BS_GROUPBOX, 3, "预测");
  EXPECT_FALSE(UserClick(disabled));
  EXPECT_FALSE(UserClick(hidden));
  EXPECT_FALSE(UserClick(frame));
  SendMessage(disabled, BM_CLICK, 0, 0);  // the program cannot click it either
  SendMessage(frame, BM_CLICK, 0, 0);
  EXPECT_EQ(Check(disabled), 0);
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(GetWindowText(frame), "预测");
}

TEST_F(ButtonTest, AutomaticRadioButtonsShareTheCheckWithinTheirGroup) {
  HWND a = Make("BUTTON", BS_AUTORADIOBUTTON | WS_GROUP, 1);
  HWND b = Make("BUTTON", BS_AUTORADIOBUTTON, 2);
  // WS_GROUP starts a group, so buttons 1 to 3 form one and button 4 opens the next. This one
  // shares the group but is not automatic, so the clicks on a and b must leave its check alone.
  HWND plain = Make("BUTTON", BS_RADIOBUTTON, 3);
  HWND other = Make("BUTTON", BS_AUTORADIOBUTTON | WS_GROUP, 4);
  SendMessage(plain, BM_SETCHECK, BST_CHECKED, 0);
  SendMessage(other, BM_SETCHECK, BST_CHECKED, 0);
  UserClick(a);
  UserClick(b);
  EXPECT_EQ(Check(a), 0);
  EXPECT_EQ(Check(b), 1);
  EXPECT_EQ(Check(plain), 1);  // only automatic ones are cleared
  EXPECT_EQ(Check(other), 1);  // another group
}

TEST_F(ButtonTest, SetCheckClicksUntilTheStateIsReached) {
  HWND box = Make("BUTTON", BS_AUTO3STATE, 1);
  EXPECT_TRUE(UserSetCheck(box, BST_INDETERMINATE));
  // From unchecked the state goes 0, 1, 2, so two clicks and two notifications. Asking again for a
  // state already reached clicks nothing.
  EXPECT_EQ(Take().size(), 2u);
  EXPECT_TRUE(UserSetCheck(box, BST_INDETERMINATE));
  EXPECT_TRUE(Take().empty());
  // A plain check box whose parent does not toggle it cannot get there.
  HWND manual = Make("BUTTON", BS_CHECKBOX, 2);
  EXPECT_FALSE(UserSetCheck(manual, BST_CHECKED));
  // Now the parent sets the check itself when control 2 reports a click, so the same request
  // succeeds.
  onCommand_ = [&](WPARAM wp, LPARAM lp) {
    if (LOWORD(wp) == 2) SendMessage(reinterpret_cast<HWND>(lp), BM_SETCHECK, BST_CHECKED, 0);
  };
  EXPECT_TRUE(UserSetCheck(manual, BST_CHECKED));
}

}  // namespace
