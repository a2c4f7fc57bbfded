// A parent window that records the notifications its controls send, for
// the control tests; and a scripted responder that collects beeps.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/win/controls.h"
#include "platform/win/scripted_responder.h"

// Holds the two halves of a WM_COMMAND wParam: the control's id from the low word and the
// notification code from the high word.
struct Notification {
  int id;
  int code;
  friend bool operator==(const Notification& a, const Notification& b) {
    return a.id == b.id && a.code == b.code;
  }
  friend std::ostream& operator<<(std::ostream& out, const Notification& n) {
    return out << "{" << n.id << ", " << n.code << "}";
  }
};

class ControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Counted before the parent exists, so the check in TearDown covers the parent as well as its
    // controls.
    liveAtStart_ = LiveWindowCount();
    parent_ = CreateWindowEx(0, "Host", "", WS_VISIBLE, 0, 0, 400, 300, nullptr, 0,
                             [this](HWND w, UINT msg, WPARAM wp, LPARAM lp) -> LRESULT {
                               if (msg == WM_COMMAND) {
                                 // Recorded before the hook runs, so notifications that the hook
                                 // itself causes come later in the list.
                                 notifications_.push_back({LOWORD(wp), HIWORD(wp)});
                                 if (onCommand_) onCommand_(wp, lp);
                                 return 0;
                               }
                               if (msg == WM_NOTIFY && onNotify_) return onNotify_(wp, lp);
                               if ((msg == WM_VSCROLL || msg == WM_HSCROLL) && onScroll_) {
                                 // Unlike onNotify_, whose result answers the message, this hook
                                 // only watches: the scroll message still reaches DefWindowProc.
                                 onScroll_(msg, wp, lp);
                               }
                               return DefWindowProc(w, msg, wp, lp);
                             });
  }
  void TearDown() override {
    SetFocus(nullptr);
    DestroyWindow(parent_);
    EXPECT_EQ(LiveWindowCount(), liveAtStart_);
  }

  // A visible child control of the parent.
  HWND Make(const char* className, DWORD style, int id, const char* text = "") {
    HWND w = CreateWindowEx(0, className, text, WS_CHILD | WS_VISIBLE | style, 10, 10, 120, 24,
                            parent_, static_cast<UINT>(id));
    // A failed creation is reported here, but the null handle still goes back to the test.
    EXPECT_NE(w, nullptr);
    return w;
  }

  // The notifications so far, then forgets them.
  std::vector<Notification> Take() { return std::exchange(notifications_, {}); }

  HWND parent_ = nullptr;
  std::vector<Notification> notifications_;
  // A hook stays set until TearDown has destroyed the parent, so one that captures a test's locals
  // by reference must be cleared before the test returns.
  std::function<void(WPARAM, LPARAM)> onCommand_;
  std::function<LRESULT(WPARAM, LPARAM)> onNotify_;
  std::function<void(UINT, WPARAM, LPARAM)> onScroll_;
  ScriptedResponder responder_;
  // Declared after responder_ so that it is destroyed first, while the pointer it was given is
  // still good.
  ScopedModalResponder installed_{&responder_};
  size_t liveAtStart_ = 0;
};
