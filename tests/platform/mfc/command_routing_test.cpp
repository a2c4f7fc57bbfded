// A window's command routing: a menu command's state is asked for first
// and a disabled command is dropped; a framework error in a command or a
// notification is told to the user instead of leaving the window procedure.
#include <gtest/gtest.h>

#include <vector>

#include "platform/mfc/exceptions.h"
#include "platform/mfc/wnd.h"
#include "platform/win/scripted_responder.h"

namespace {

// Runs commands 100 and 101; says 101 is disabled; 102 fails.
class CommandWindow : public CWnd {
 public:
  std::vector<std::string> log;
  bool notifyFails = false;

  BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info) override {
    // Ids outside 100 to 102 go on to the base class, so the window's other commands keep their
    // usual routing.
    if (id < 100 || id > 102) return CWnd::OnCmdMsg(id, code, extra, info);
    // The state request is answered before the check for 102, so 102 reports itself enabled and
    // its failure comes only when it is run.
    if (code == CN_UPDATE_COMMAND_UI) {
      log.push_back("state " + std::to_string(id));
      static_cast<CCmdUI*>(extra)->Enable(id != 101);
      return TRUE;
    }
    if (id == 102) ThrowOleException(E_ACCESSDENIED);
    log.push_back("run " + std::to_string(id) + " code " + std::to_string(code));
    return TRUE;
  }

 protected:
  BOOL OnNotify(WPARAM, LPARAM, LRESULT* result) override {
    // The throw comes before the result is written, so a failing notification leaves no 7 behind.
    if (notifyFails) ThrowMemoryException();
    *result = 7;
    return TRUE;
  }
};

class CommandRoutingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(window_.CreateEx(0, "CommandWindow", "", WS_VISIBLE, RECT{0, 0, 50, 50}, nullptr,
                                 0));
  }
  LRESULT Command(UINT id, WORD code = 0, HWND control = nullptr) {
    // The low word of wParam carries the id and the high word the code. A null control in lParam
    // marks a menu command, and a real handle marks a control's notification.
    return SendMessage(window_.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(WORD(id), code),
                       reinterpret_cast<LPARAM>(control));
  }

  ScriptedResponder responder_;
  // Members are destroyed in reverse order: the window goes first, then the installed scope, and
  // the responder last, so the scope does not outlive the responder it points to.
  ScopedModalResponder installed_{&responder_};
  CommandWindow window_;
};

TEST_F(CommandRoutingTest, AMenuCommandRunsOnlyWhileItsStateIsEnabled) {
  Command(100);
  Command(101);
  // For 100 the state is asked and then the command runs. For 101 the state comes back disabled,
  // so there is no "run 101" entry.
  EXPECT_EQ(window_.log,
            (std::vector<std::string>{"state 100", "run 100 code 0", "state 101"}));
}

TEST_F(CommandRoutingTest, AControlsNotificationGoesStraightToTheHandlerWithItsCode) {
  HWND button = CreateWindowEx(0, "BUTTON", "", WS_CHILD, 0, 0, 5, 5, window_.GetSafeHwnd(), 100);
  Command(100, 5, button);
  // There is no "state 100" entry here: with a control handle in lParam the state question is
  // skipped, and code 5 reaches the handler unchanged.
  EXPECT_EQ(window_.log, std::vector<std::string>{"run 100 code 5"});
}

TEST_F(CommandRoutingTest, AFrameworkErrorIsToldToTheUserAndEndsTheMessage) {
  responder_.ExpectMessageBox("", IDOK);
  EXPECT_EQ(Command(102), 0);
  window_.notifyFails = true;
  responder_.ExpectMessageBox("", IDOK);
  NMHDR header{nullptr, 0, 0};
  EXPECT_EQ(SendMessage(window_.GetSafeHwnd(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header)), 0);
  EXPECT_TRUE(responder_.Satisfied()) << responder_.Problems();
  // The same header is sent again with the failure off. The 7 shows that the window still handles
  // notifications after the error, and that the earlier 0 came from the error path.
  window_.notifyFails = false;
  EXPECT_EQ(SendMessage(window_.GetSafeHwnd(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header)), 7);
}

TEST(ClientToScreen, AddsThePlaceOfEachWindowUpToTheTopLevelOne) {
  HWND top = CreateWindowEx(0, "Top", "", WS_VISIBLE, 100, 50, 400, 300, nullptr, 0);
  HWND child = CreateWindowEx(0, "Child", "", WS_CHILD, 10, 20, 100, 100, top, 1);
  HWND inner = CreateWindowEx(0, "Inner", "", WS_CHILD, 3, 4, 50, 50, child, 2);
  POINT p{1, 2};
  ASSERT_TRUE(ClientToScreen(inner, &p));
  // The offsets add up along the parent chain: x is 100 + 10 + 3 + 1 = 114 and y is 50 + 20 + 4 +
  // 2 = 76. ScreenToClient must take the same sums off again.
  EXPECT_EQ(p.x, 100 + 10 + 3 + 1);
  EXPECT_EQ(p.y, 50 + 20 + 4 + 2);
  ASSERT_TRUE(ScreenToClient(inner, &p));
  EXPECT_EQ(p.x, 1);
  EXPECT_EQ(p.y, 2);
  // Destroying the top-level window destroys its descendants too, so inner is no longer a window
  // and the conversion must fail.
  DestroyWindow(top);
  EXPECT_FALSE(ClientToScreen(inner, &p));
}

}  // namespace
