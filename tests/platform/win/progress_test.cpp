// The progress bar's range, position and steps.
#include "platform/win/common_controls.h"
#include "tests/platform/win/control_fixture.h"

namespace {

using ProgressTest = ControlTest;

TEST_F(ProgressTest, DefaultsAndClampedPositions) {
  HWND bar = Make(PROGRESS_CLASS, 0, 1000);
  // Both ends begin at -1, so the 100 read back below must have been written by the control.
  PBRANGE range{-1, -1};
  EXPECT_EQ(SendMessage(bar, PBM_GETRANGE, TRUE, reinterpret_cast<LPARAM>(&range)), 0);
  EXPECT_EQ(range.iHigh, 100);
  EXPECT_EQ(SendMessage(bar, PBM_GETPOS, 0, 0), 0);
  EXPECT_EQ(SendMessage(bar, PBM_SETPOS, 150, 0), 0);  // answers the former position
  EXPECT_EQ(SendMessage(bar, PBM_GETPOS, 0, 0), 100);
  // The step counts from the clamped 100, not from the 150 asked for, so -30 leads to 70. The
  // answer is again the former position.
  EXPECT_EQ(SendMessage(bar, PBM_DELTAPOS, static_cast<WPARAM>(-30), 0), 100);
  EXPECT_EQ(SendMessage(bar, PBM_GETPOS, 0, 0), 70);

  // The answer packs the former range, low end in the low word and high end in the high word.
  EXPECT_EQ(SendMessage(bar, PBM_SETRANGE, 0, MAKELPARAM(0, 50)), MAKELRESULT(0, 100));
  EXPECT_EQ(SendMessage(bar, PBM_GETPOS, 0, 0), 50);  // a narrower range takes the position in
  EXPECT_EQ(SendMessage(bar, PBM_GETRANGE, FALSE, 0), 50);
  // 70000 does not fit in the 16-bit halves of PBM_SETRANGE, hence the 32-bit message. The
  // position of 50 now lies below the range and is raised to 1000.
  SendMessage(bar, PBM_SETRANGE32, 1000, 70000);
  EXPECT_EQ(SendMessage(bar, PBM_GETRANGE, TRUE, 0), 1000);
  EXPECT_EQ(SendMessage(bar, PBM_GETRANGE, FALSE, 0), 70000);
  EXPECT_EQ(SendMessage(bar, PBM_GETPOS, 0, 0), 1000);
}

TEST_F(ProgressTest, StepsStartOverPastTheEnd) {
  struct Case {
    int low, high, step, start;
    std::vector<LRESULT> positions;
  };
  // A step past an end carries its excess over from the other end: 90 + 30 = 120 becomes 20, and
  // in 10..20, 20 + 5 = 25 becomes 15. Landing exactly on the end stays there, as 499 + 1 = 500
  // does.
  const Case cases[] = {
      {0, 500, 1, 499, {500, 1, 2}},  // the loading dialog's bar
      {0, 100, 30, 60, {90, 20, 50}}, {10, 20, 5, 20, {15, 20, 15}},
      {0, 100, -30, 20, {90, 60}},  // backwards it comes round from the top
      {5, 5, 1, 5, {5, 5}},         // an empty range does not move
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.low) + ".." + std::to_string(c.high));
    HWND bar = Make(PROGRESS_CLASS, 0, 1000);
    SendMessage(bar, PBM_SETRANGE32, c.low, c.high);
    // The answer is the former step. The bar is new for each case, so this is the default of 10.
    EXPECT_EQ(SendMessage(bar, PBM_SETSTEP, static_cast<WPARAM>(c.step), 0), 10);
    SendMessage(bar, PBM_SETPOS, static_cast<WPARAM>(c.start), 0);
    for (LRESULT expected : c.positions) {
      SendMessage(bar, PBM_STEPIT, 0, 0);
      EXPECT_EQ(SendMessage(bar, PBM_GETPOS, 0, 0), expected);
    }
    DestroyWindow(bar);
  }
}

}  // namespace
