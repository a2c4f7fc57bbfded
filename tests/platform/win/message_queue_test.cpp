/*
 * Checks how posted messages are queued, filtered, taken out and dispatched. PostMessage and
 * PostKeyDown add to the queue, PeekMessage looks at or removes a message without calling a window
 * procedure, and PumpPostedMessages and DispatchMessage hand messages to the procedures, which
 * note them in `dispatched_`. The queue and the focus are shared by the tests, so the fixture
 * resets both around each one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/win/message_loop.h"

namespace {

// Two windows whose procedures note the messages dispatched to them.
class MessageQueueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearMessageQueue();
    // Loops over the addresses so that the new handles land in the members.
    for (HWND* w : {&first_, &second_}) {
      *w = CreateWindowEx(0, "Zone", "", 0, 0, 0, 10, 10, nullptr, 0,
                          [this](HWND h, UINT msg, WPARAM wp, LPARAM lp) -> LRESULT {
                            // Messages below WM_KEYFIRST, such as those for creation and focus,
                            // are left out; otherwise they would mix with the ones a test posts.
                            if (msg >= WM_KEYFIRST) dispatched_.push_back({h, msg, wp, lp, 0});
                            return DefWindowProc(h, msg, wp, lp);
                          });
    }
    // Key presses posted with a null window go to the focus window, so to `first_`.
    SetFocus(first_);
  }
  void TearDown() override {
    SetFocus(nullptr);
    DestroyWindow(first_);
    DestroyWindow(second_);
    ClearMessageQueue();
  }

  HWND first_ = nullptr;
  HWND second_ = nullptr;
  std::vector<MSG> dispatched_;
};

TEST_F(MessageQueueTest, PeekTakesFirstMatchingMessageOnlyWhenAskedTo) {
  PostMessage(second_, WM_USER, 1, 0);
  PostKeyDown(nullptr, 'A');  // to the focus window
  PostKeyDown(second_, VK_ESCAPE);

  MSG msg{};
  // The user message is outside the key range and stays where it is.
  ASSERT_TRUE(PeekMessage(&msg, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_NOREMOVE));
  EXPECT_EQ(msg.hwnd, first_);
  EXPECT_EQ(msg.wParam, static_cast<WPARAM>('A'));
  EXPECT_EQ(PostedMessageCount(), 3u);

  // PM_NOREMOVE left the 'A' in place, so the same key comes again, and only now does the count
  // fall from 3 to 2.
  ASSERT_TRUE(PeekMessage(&msg, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE));
  EXPECT_EQ(msg.message, WM_KEYDOWN);
  EXPECT_EQ(msg.wParam, static_cast<WPARAM>('A'));
  EXPECT_EQ(PostedMessageCount(), 2u);

  // A window filter passes over other windows' messages.
  EXPECT_FALSE(PeekMessage(&msg, first_, 0, 0, PM_REMOVE));
  // WM_USER was posted to this window before Esc, but lies outside the key range and is passed
  // over. The next call, with 0 and 0 for the range, accepts any message and finds it.
  ASSERT_TRUE(PeekMessage(&msg, second_, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE));
  EXPECT_EQ(msg.wParam, static_cast<WPARAM>(VK_ESCAPE));
  ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, WM_USER);
  EXPECT_FALSE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_TRUE(dispatched_.empty());  // peeking never dispatches
}

TEST_F(MessageQueueTest, LoadingTakesOneKeyPerRowAndStopsAtEscape) {
  // Keys typed while a loading runs: two letters, then Esc, then a letter.
  for (UINT vk : {UINT{'X'}, UINT{'Y'}, VK_ESCAPE, UINT{'Z'}}) PostKeyDown(nullptr, vk);
  int rowsRead = 0;
  for (int row = 0; row < 10; ++row) {
    // Left unset on purpose of order: the conditions read it only after PeekMessage has returned
    // true and filled it.
    MSG msg;
    if (PeekMessage(&msg, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE) &&
        msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) {
      break;
    }
    ++rowsRead;
  }
  // Rows 0 and 1 take X and Y and are counted. Row 2 takes Esc and leaves before counting, so Z is
  // still queued.
  EXPECT_EQ(rowsRead, 2);
  EXPECT_EQ(PostedMessageCount(), 1u);
}

TEST_F(MessageQueueTest, PumpDispatchesInOrderIncludingMessagesPostedMeanwhile) {
  // Replaces the fixture's procedure for this window and posts a further message while the pump is
  // running.
  SetWindowProc(second_, [this](HWND h, UINT msg, WPARAM wp, LPARAM lp) -> LRESULT {
    dispatched_.push_back({h, msg, wp, lp, 0});
    if (msg == WM_USER && wp == 1) PostMessage(first_, WM_USER, 2, 0);
    return 0;
  });
  PostMessage(second_, WM_USER, 1, 0);
  PostKeyDown(first_, VK_RETURN);
  // Two messages were waiting and the third was posted while the first was handled. It joins the
  // end, behind the Return key.
  EXPECT_EQ(PumpPostedMessages(), 3);
  ASSERT_EQ(dispatched_.size(), 3u);
  EXPECT_EQ(dispatched_[0].wParam, 1u);
  EXPECT_EQ(dispatched_[1].message, WM_KEYDOWN);
  EXPECT_EQ(dispatched_[2].wParam, 2u);
  EXPECT_EQ(PostedMessageCount(), 0u);
}

TEST_F(MessageQueueTest, DestroyedWindowTakesItsMessagesAlong) {
  PostMessage(second_, WM_USER, 0, 0);
  PostKeyDown(second_, 'Q');
  PostMessage(first_, WM_USER, 0, 0);
  DestroyWindow(second_);
  // Two of the three messages belonged to `second_`; the one for `first_` stays.
  EXPECT_EQ(PostedMessageCount(), 1u);
  EXPECT_FALSE(PostMessage(second_, WM_USER, 0, 0));
  PostKeyDown(second_, 'Q');
  EXPECT_EQ(PostedMessageCount(), 1u);
}

TEST_F(MessageQueueTest, DispatchOfTimerMessageReachesProcedure) {
  UINT_PTR timerSeen = 0;
  // The procedure refers to a local variable, while the window lives on until TearDown, so it must
  // be replaced before the test returns.
  SetWindowProc(first_, [&](HWND, UINT msg, WPARAM wp, LPARAM) -> LRESULT {
    if (msg == WM_TIMER) timerSeen = wp;
    return 0;
  });
  // Handed straight to DispatchMessage without passing through the queue; 42 is the timer's id in
  // wParam.
  MSG msg{first_, WM_TIMER, 42, 0, 0};
  DispatchMessage(&msg);
  EXPECT_EQ(timerSeen, 42u);
  SetWindowProc(first_, {});  // before `timerSeen` goes
}

}  // namespace
