// The host's side of a loading: each keyboard peek of a loading costs the
// row's clock time and takes one key typed ahead; the host's own message
// pump costs nothing and leaves the typed keys alone.
#include <gtest/gtest.h>

#include <vector>

#include "hostapp/app/load_watch.h"
#include "hostapp/app/zone_set.h"
#include "platform/win/message_loop.h"

namespace hostapp {
namespace {

class LoadWatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetClock();
    ClearMessageQueue();
    window_ = CreateWindowEx(0, "Zone", "", WS_VISIBLE, 0, 0, 100, 100, nullptr, 0,
                             [this](HWND w, UINT msg, WPARAM wp, LPARAM lp) -> LRESULT {
                               if (msg == WM_USER) ++dispatched_;
                               return DefWindowProc(w, msg, wp, lp);
                             });
    ASSERT_NE(window_, nullptr);
    watch_.Install();
  }
  void TearDown() override {
    watch_.Remove();
    if (IsWindow(window_)) DestroyWindow(window_);
    ClearMessageQueue();
    ResetClock();
  }

  // What a loading does before each row: take one keyboard message.
  UINT LoadingPeek() {
    MSG key{};
    if (!PeekMessage(&key, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) return 0;
    return key.message == WM_KEYDOWN ? UINT(key.wParam) : 0;
  }

  ZoneSet zones_;
  std::vector<std::string> trace_;
  LoadWatch watch_{zones_, [this](const std::string& line) { trace_.push_back(line); }};
  HWND window_ = nullptr;
  int dispatched_ = 0;
};

TEST_F(LoadWatchTest, OnlyALoadingsPeeksCostTheRowTime) {
  watch_.SetRowCost(2000);
  LoadingPeek();
  LoadingPeek();
  EXPECT_EQ(GetTickCount(), 4000u);

  PostMessage(window_, WM_USER, 0, 0);
  watch_.PumpPostedMessages();
  EXPECT_EQ(dispatched_, 1);
  EXPECT_EQ(GetTickCount(), 4000u) << "the host's pump is not a loading";

  watch_.SetRowCost(0);
  LoadingPeek();
  EXPECT_EQ(GetTickCount(), 4000u);
}

TEST_F(LoadWatchTest, EachLoadingPeekTakesOneTypedKeyInOrder) {
  watch_.QueueKey(window_, VK_DOWN);
  watch_.QueueKey(window_, VK_ESCAPE);
  watch_.PumpPostedMessages();
  EXPECT_EQ(watch_.QueuedKeys(), 2u) << "the host's pump delivers no typed key";
  EXPECT_EQ(LoadingPeek(), VK_DOWN);
  EXPECT_EQ(LoadingPeek(), VK_ESCAPE);
  EXPECT_EQ(LoadingPeek(), 0u);

  // A key for a window that is gone is lost; the next one still comes.
  HWND other = CreateWindowEx(0, "Zone", "", 0, 0, 0, 10, 10, nullptr, 0, DefWindowProc);
  watch_.QueueKey(other, VK_RETURN);
  watch_.QueueKey(window_, VK_ESCAPE);
  DestroyWindow(other);
  EXPECT_EQ(LoadingPeek(), VK_ESCAPE);
  EXPECT_EQ(watch_.QueuedKeys(), 0u);
}

}  // namespace
}  // namespace hostapp
