// The up-down control: its range and position, the buddy's text, and what a
// click on an arrow tells the parent.
#include <vector>

#include "platform/win/common_controls.h"
#include "platform/win/locale.h"
#include "platform/win/user_input.h"
#include "tests/platform/win/control_fixture.h"

namespace {

constexpr int kBuddyId = 1013;
constexpr int kUpDownId = 1031;

// Records what the parent hears from the up-down control: proposed changes in `deltas_`, scroll
// messages in `scrolls_`. Setting `refuse_` makes the parent turn proposals down.
class UpDownTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    previousLocale_ = GetUserDefaultLCID();
    // The buddy's text is grouped by the user's locale, so it is fixed here for "1,234" to hold on
    // any machine. TearDown puts the former locale back.
    SetUserDefaultLocale(LCID_EN_US);
    // The edit box is made before any up-down control, which lets UDS_AUTOBUDDY find it as the
    // preceding sibling.
    buddy_ = Make("EDIT", ES_NUMBER, kBuddyId);
    onNotify_ = [this](WPARAM, LPARAM lp) -> LRESULT {
      const auto* change = reinterpret_cast<const NMUPDOWN*>(lp);
      // The header's code decides whether this really is an NMUPDOWN; other notifications are
      // answered 0 before its own fields are read.
      if (change->hdr.code != UDN_DELTAPOS) return 0;
      deltas_.push_back({change->iPos, change->iDelta});
      // A nonzero answer to UDN_DELTAPOS forbids the change.
      return refuse_ ? 1 : 0;
    };
    onScroll_ = [this](UINT msg, WPARAM wp, LPARAM) {
      // The high word carries the position as a signed 16-bit number; the cast keeps a negative
      // one negative.
      scrolls_.push_back({msg, LOWORD(wp), static_cast<SHORT>(HIWORD(wp))});
    };
  }
  void TearDown() override {
    SetUserDefaultLocale(previousLocale_);
    ControlTest::TearDown();
  }

  HWND MakeUpDown(DWORD style) {
    return CreateWindowEx(0, UPDOWN_CLASS, "", WS_CHILD | WS_VISIBLE | style, 130, 10, 12, 24,
                          parent_, kUpDownId);
  }
  // The whole answer is returned, not just the position: the low word is the position and a
  // nonzero high word reports an error.
  static LRESULT Pos(HWND updown) { return SendMessage(updown, UDM_GETPOS, 0, 0); }

  struct Scroll {
    UINT msg;
    WORD request;
    int pos;
    bool operator==(const Scroll&) const = default;
  };

  LCID previousLocale_ = 0;
  HWND buddy_ = nullptr;
  bool refuse_ = false;
  std::vector<std::pair<int, int>> deltas_;  // position before, proposed change
  std::vector<Scroll> scrolls_;
};

TEST_F(UpDownTest, DefaultRangeCountsDownWithTheUpArrow) {
  HWND updown = MakeUpDown(0);
  // The upper end is in the low word. With upper 0 and lower 100 the up arrow moves towards 0, so
  // the click below takes 50 to 49 with a delta of -1.
  EXPECT_EQ(SendMessage(updown, UDM_GETRANGE, 0, 0), MAKELRESULT(0, 100));  // upper 0, lower 100
  SendMessage(updown, UDM_SETPOS, 0, MAKELPARAM(50, 0));
  EXPECT_TRUE(UserClickUpDown(updown, true));
  EXPECT_EQ(Pos(updown), 49);
  EXPECT_EQ(deltas_, (std::vector<std::pair<int, int>>{{50, -1}}));
  // A click that moves the position sends two messages: the new position, then the release.
  EXPECT_EQ(scrolls_, (std::vector<Scroll>{{WM_VSCROLL, SB_THUMBPOSITION, 49},
                                           {WM_VSCROLL, SB_ENDSCROLL, 49}}));
}

TEST_F(UpDownTest, ClicksStopAtTheEndsOrWrap) {
  struct Case {
    DWORD style;
    int start;
    bool up;
    int expected;
  };
  // The range is 0 to 100 in the usual direction. At an end the position stays unless UDS_WRAP is
  // set, when up from 100 gives 0 and down from 0 gives 100.
  const Case cases[] = {
      {0, 100, true, 100},      {0, 0, false, 0},          {0, 99, true, 100},
      {UDS_WRAP, 100, true, 0}, {UDS_WRAP, 0, false, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.start) + (c.up ? " up" : " down"));
    HWND updown = MakeUpDown(c.style);
    SendMessage(updown, UDM_SETRANGE, 0, MAKELPARAM(100, 0));
    SendMessage(updown, UDM_SETPOS, 0, MAKELPARAM(static_cast<WORD>(c.start), 0));
    // Drops what earlier cases recorded, so the size below counts this click alone.
    scrolls_.clear();
    UserClickUpDown(updown, c.up);
    EXPECT_EQ(Pos(updown), c.expected);
    // At an end without wrapping nothing moves, so only the release is told.
    EXPECT_EQ(scrolls_.size(), c.expected == c.start ? 1u : 2u);
    DestroyWindow(updown);
  }
}

TEST_F(UpDownTest, ParentMayRefuseTheChange) {
  HWND updown = MakeUpDown(0);
  // The 32-bit message takes the lower end first, the reverse of UDM_SETRANGE's low and high
  // words.
  SendMessage(updown, UDM_SETRANGE32, 0, 100);
  refuse_ = true;
  UserClickUpDown(updown, true);
  // The proposal was sent once, but the position stayed at 0 and the parent was told of the
  // release alone.
  EXPECT_EQ(Pos(updown), 0);
  EXPECT_EQ(deltas_.size(), 1u);
  EXPECT_EQ(scrolls_, (std::vector<Scroll>{{WM_VSCROLL, SB_ENDSCROLL, 0}}));
}

TEST_F(UpDownTest, BuddyShowsThePositionAndFeedsItBack) {
  HWND updown = MakeUpDown(UDS_SETBUDDYINT);
  // The answer is the former buddy, and there was none.
  EXPECT_EQ(SendMessage(updown, UDM_SETBUDDY, reinterpret_cast<WPARAM>(buddy_), 0), 0);
  EXPECT_EQ(reinterpret_cast<HWND>(SendMessage(updown, UDM_GETBUDDY, 0, 0)), buddy_);
  SendMessage(updown, UDM_SETRANGE32, 0, 5000);
  SendMessage(updown, UDM_SETPOS32, 0, 1234);
  EXPECT_EQ(GetWindowText(buddy_), "1,234");  // the locale's separator
  // The answer is the former position, 1234, while 9999 is cut to the upper end of 5000.
  EXPECT_EQ(SendMessage(updown, UDM_SETPOS32, 0, 9999), 1234);
  EXPECT_EQ(GetWindowText(buddy_), "5,000");  // kept within the range

  // A number typed into the buddy is where the next click starts.
  UserTypeText(buddy_, "70");
  // The control reads the buddy before stepping, so the click gives 70 + 1 = 71 and not a step
  // from the stored 5000.
  UserClickUpDown(updown, true);
  EXPECT_EQ(GetWindowText(buddy_), "71");
  // Text out of the range is not taken: the position stays and says so.
  SetWindowText(buddy_, "9000");
  BOOL error = FALSE;
  EXPECT_EQ(SendMessage(updown, UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(&error)), 71);
  EXPECT_TRUE(error);
  // The 16-bit message has no error pointer; it reports the same failure in its high word.
  EXPECT_NE(HIWORD(static_cast<uintptr_t>(Pos(updown))), 0);
  SetWindowText(buddy_, "12");
  // Valid text clears the error: the low word is 12 and the high word 0.
  EXPECT_EQ(Pos(updown), MAKELRESULT(12, 0));
}

TEST_F(UpDownTest, AutoBuddyAlignsAndTakesArrowKeys) {
  MoveWindow(buddy_, 10, 10, 100, 20, FALSE);
  // UDS_AUTOBUDDY takes the edit box without UDM_SETBUDDY, and UDS_ARROWKEYS makes keys pressed in
  // the buddy move the position.
  HWND updown = MakeUpDown(UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS |
                           UDS_NOTHOUSANDS);
  EXPECT_EQ(reinterpret_cast<HWND>(SendMessage(updown, UDM_GETBUDDY, 0, 0)), buddy_);
  RECT buddyRect{}, ownRect{};
  GetWindowRect(buddy_, &buddyRect);
  GetWindowRect(updown, &ownRect);
  // The control takes its width of 12 out of the buddy's right side: 110 - 12 = 98 is where the
  // buddy now ends and the control begins. It also takes the buddy's top and height, in place of
  // the 24 it was created with.
  EXPECT_EQ(buddyRect, (RECT{10, 10, 98, 30}));
  EXPECT_EQ(ownRect, (RECT{98, 10, 110, 30}));

  SendMessage(updown, UDM_SETRANGE, 0, MAKELPARAM(1000, 0));
  SendMessage(updown, UDM_SETPOS, 0, MAKELPARAM(999, 0));
  EXPECT_TRUE(UserPressKey(buddy_, VK_UP));
  EXPECT_EQ(GetWindowText(buddy_), "1000");  // no separator with UDS_NOTHOUSANDS
  EXPECT_TRUE(UserPressKey(buddy_, VK_DOWN));
  EXPECT_EQ(GetWindowText(buddy_), "999");
  // Other keys still reach the buddy (its caret is at the start after the
  // position was written).
  UserPressKey(buddy_, '7');
  EXPECT_EQ(GetWindowText(buddy_), "7999");
}

TEST_F(UpDownTest, TheBaseIsDecimalAndAnotherIsRefused) {
  HWND updown = MakeUpDown(0);
  // UDM_SETBASE answers the former base, or 0 when it refuses, and a refusal leaves the base at
  // 10.
  EXPECT_EQ(SendMessage(updown, UDM_SETBASE, 10, 0), 10);
  EXPECT_EQ(SendMessage(updown, UDM_SETBASE, 16, 0), 0);
  EXPECT_EQ(SendMessage(updown, UDM_GETBASE, 0, 0), 10);
}

}  // namespace
