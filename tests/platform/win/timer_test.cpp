#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "platform/win/message_loop.h"

namespace {

using Firing = std::pair<DWORD, UINT_PTR>;  // clock time, timer id

// A window that notes when each of its timers fires; `onTimer` lets a test
// act from inside the handler.
class TimerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetClock();
    window_ = CreateWindowEx(0, "Zone", "", 0, 0, 0, 100, 100, nullptr, 0,
                             [this](HWND w, UINT msg, WPARAM wp, LPARAM lp) -> LRESULT {
                               if (msg != WM_TIMER) return DefWindowProc(w, msg, wp, lp);
                               fired_.emplace_back(GetTickCount(), wp);
                               if (onTimer_) onTimer_(wp);
                               return 0;
                             });
    ASSERT_NE(window_, nullptr);
  }
  void TearDown() override {
    DestroyWindow(window_);
    ResetClock();
  }

  HWND window_ = nullptr;
  std::vector<Firing> fired_;
  std::function<void(UINT_PTR)> onTimer_;
};

TEST_F(TimerTest, RepeatsEachIntervalUntilKilled) {
  EXPECT_EQ(SetTimer(window_, 1, 100, nullptr), 1u);
  AdvanceClock(350);
  EXPECT_EQ(fired_, (std::vector<Firing>{{100, 1}, {200, 1}, {300, 1}}));
  EXPECT_EQ(GetTickCount(), 350u);
  EXPECT_TRUE(KillTimer(window_, 1));
  EXPECT_FALSE(KillTimer(window_, 1));
  AdvanceClock(1000);
  EXPECT_EQ(fired_.size(), 3u);
}

TEST_F(TimerTest, SettingAgainRestartsTheInterval) {
  SetTimer(window_, 1, 250, nullptr);
  AdvanceClock(200);
  SetTimer(window_, 1, 250, nullptr);  // a change within the interval
  AdvanceClock(249);
  EXPECT_TRUE(fired_.empty());
  AdvanceClock(1);
  EXPECT_EQ(fired_, (std::vector<Firing>{{450, 1}}));
  EXPECT_EQ(ActiveTimerCount(), 1u);
}

TEST_F(TimerTest, TiesFireInTheOrderSet) {
  SetTimer(window_, 7, 100, nullptr);
  SetTimer(window_, 3, 100, nullptr);
  AdvanceClock(100);
  SetTimer(window_, 7, 100, nullptr);  // set again: now after 3
  AdvanceClock(100);
  EXPECT_EQ(fired_, (std::vector<Firing>{{100, 7}, {100, 3}, {200, 3}, {200, 7}}));
}

TEST_F(TimerTest, OneShotPatternKillsItselfAndMovesToTheNextId) {
  // The zone's reload timer: kill on firing, restart under id + 1 later.
  UINT_PTR current = 1;
  onTimer_ = [&](UINT_PTR id) {
    if (id == current) KillTimer(window_, current++);
  };
  SetTimer(window_, current, 250, nullptr);
  AdvanceClock(1000);
  EXPECT_EQ(fired_, (std::vector<Firing>{{250, 1}}));
  EXPECT_EQ(ActiveTimerCount(), 0u);
}

TEST_F(TimerTest, HandlerChangesWhatFiresLaterInTheSameAdvance) {
  SetTimer(window_, 1, 100, nullptr);
  SetTimer(window_, 2, 100, nullptr);  // ties with 1, fires after it
  onTimer_ = [&](UINT_PTR id) {
    if (id == 1) {
      KillTimer(window_, 2);
      KillTimer(window_, 1);
      SetTimer(window_, 3, 50, nullptr);  // due at 150, inside the advance
    }
  };
  AdvanceClock(220);
  EXPECT_EQ(fired_, (std::vector<Firing>{{100, 1}, {150, 3}, {200, 3}}));
}

TEST_F(TimerTest, NoTimerForMissingWindowAndNoneAfterDestruction) {
  EXPECT_EQ(SetTimer(nullptr, 1, 100, nullptr), 0u);
  HWND other = CreateWindowEx(0, "Zone", "", 0, 0, 0, 1, 1, nullptr, 0);
  SetTimer(other, 1, 100, nullptr);
  SetTimer(window_, 1, 100, nullptr);  // same id, other window: a timer of its own
  EXPECT_EQ(ActiveTimerCount(), 2u);
  DestroyWindow(other);
  EXPECT_EQ(ActiveTimerCount(), 1u);
  EXPECT_EQ(SetTimer(other, 1, 100, nullptr), 0u);
  EXPECT_FALSE(KillTimer(other, 1));
  AdvanceClock(100);
  EXPECT_EQ(fired_, (std::vector<Firing>{{100, 1}}));
}

TEST_F(TimerTest, ShortIntervalsAreRaisedToTenMilliseconds) {
  SetTimer(window_, 1, 0, nullptr);
  AdvanceClock(35);
  EXPECT_EQ(fired_, (std::vector<Firing>{{10, 1}, {20, 1}, {30, 1}}));
}

TEST_F(TimerTest, WindowDestroyedByItsTimerStopsFiring) {
  SetTimer(window_, 1, 10, nullptr);
  onTimer_ = [&](UINT_PTR) { DestroyWindow(window_); };
  AdvanceClock(100);
  EXPECT_EQ(fired_.size(), 1u);
  EXPECT_EQ(ActiveTimerCount(), 0u);
}

// A handler busy for a long time (a loading that only peeks at the keyboard)
// lets the clock elapse: no timer fires meanwhile, the ones that fell due
// fire late in their order, and the clock never goes back.
TEST_F(TimerTest, TimersThatFellDueWhileTheClockElapsedFireLate) {
  SetTimer(window_, 1, 250, nullptr);
  SetTimer(window_, 2, 250, nullptr);
  onTimer_ = [&](UINT_PTR id) {
    KillTimer(window_, id);
    if (id == 1) ElapseClock(8000);
  };
  AdvanceClock(300);
  EXPECT_EQ(fired_, (std::vector<Firing>{{250, 1}, {8250, 2}}));
  EXPECT_EQ(GetTickCount(), 8250u);

  SetTimer(window_, 3, 100, nullptr);
  ElapseClock(500);
  EXPECT_EQ(fired_.size(), 2u) << "elapsing fires nothing";
  AdvanceClock(0);
  EXPECT_EQ(fired_.back(), Firing(8750, 3));
}

TEST_F(TimerTest, ResetClockDropsTimers) {
  SetTimer(window_, 1, 10, nullptr);
  AdvanceClock(5);
  ResetClock();
  EXPECT_EQ(GetTickCount(), 0u);
  EXPECT_EQ(ActiveTimerCount(), 0u);
}

}  // namespace
