// What the host's pages send it with "OV Command": to which windows, with
// which parameters, and when nothing is sent at all.
#include "platform/tlx/page_commands.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class PageCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override { command_ = RegisterWindowMessage("OV Command"); }
  void TearDown() override {
    SetActiveWindow(nullptr);
    for (auto it = chain_.rbegin(); it != chain_.rend(); ++it)
      if (IsWindow(*it)) DestroyWindow(*it);
  }

  // A chain of `length` windows, each the child of the one before; the
  // first is a top-level window.
  void MakeChain(int length) {
    HWND parent = nullptr;
    for (int i = 0; i < length; ++i) {
      HWND w = CreateWindowEx(0, "Recorder", "", parent ? WS_CHILD : 0, 0, 0, 10, 10, parent, 0,
                              [this, i](HWND win, UINT m, WPARAM wp, LPARAM lp) {
                                if (m == command_) received_.push_back({i, wp, lp});
                                return DefWindowProc(win, m, wp, lp);
                              });
      chain_.push_back(w);
      parent = w;
    }
  }
  HWND Innermost() const { return chain_.back(); }

  struct Received {
    int window;  // position in the chain, 0 the top-level one
    WPARAM wp;
    LPARAM lp;
    bool operator==(const Received&) const = default;
  };

  UINT command_ = 0;
  std::vector<HWND> chain_;
  std::vector<Received> received_;
};

TEST_F(PageCommandsTest, TheDataAddressGoesToTheActiveWindowOnly) {
  MakeChain(2);
  SetActiveWindow(chain_[0]);
  SendPageDataAddress(Innermost(), 0x1234);
  EXPECT_EQ(received_, (std::vector<Received>{{0, kCommandPageDataAddress, 0x1234}}));
  received_.clear();
  SetActiveWindow(nullptr);
  SendPageDataAddress(Innermost(), 0x1234);
  EXPECT_TRUE(received_.empty()) << "no active window, no command";
}

TEST_F(PageCommandsTest, TheParentChainHearsThatTheRecordWasWritten) {
  struct Case {
    int length;
    std::vector<int> reached;  // from the innermost window outwards
  };
  const Case cases[] = {
      {1, {}},  // a window without a parent: nothing, not even to itself
      {3, {2, 1, 0}},
      {7, {6, 5, 4, 3, 2}},  // the window and at most four ancestors
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    TearDown();
    chain_.clear();
    received_.clear();
    MakeChain(c.length);
    NotifyParentChain(Innermost());
    std::vector<Received> expected;
    for (int w : c.reached) expected.push_back({w, kCommandRecordWritten, 0});
    EXPECT_EQ(received_, expected);
  }
}

TEST_F(PageCommandsTest, AContactChangeGoesUpFromTheActiveWindow) {
  MakeChain(8);
  SetActiveWindow(chain_[7]);
  NotifyContactChanged();
  std::vector<Received> expected;
  for (int w : {7, 6, 5, 4, 3, 2}) expected.push_back({w, kCommandContactChanged, 0});
  EXPECT_EQ(received_, expected) << "the active window and at most five ancestors";
}

}  // namespace
