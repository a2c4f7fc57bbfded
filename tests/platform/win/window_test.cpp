/*
 * Checks the window layer from creation to destruction: the tree, message order, visibility,
 * focus, painting, text, fonts and the built-in edit and button classes. WindowTreeTest makes
 * windows whose procedure logs each message, lets a test's own handler answer it, and otherwise
 * passes it to DefWindowProc. Tests usually clear the log after setting up, act, and compare the
 * messages that followed. TearDown destroys the windows still on record and requires the live
 * count to be back at its starting value, so a window that leaks fails its test. Registered
 * messages and system colours are checked without windows.
 */
#include "platform/win/window.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using Event = std::pair<std::string, UINT>;  // window name, message

// Windows whose procedures write every message they get into one log.
class WindowTreeTest : public ::testing::Test {
 protected:
  void SetUp() override { liveAtStart_ = LiveWindowCount(); }
  void TearDown() override {
    // A handle that is already dead does no harm here, as DestroyWindow answers FALSE for it.
    // Tests still drop such handles from the map themselves.
    for (auto& [name, w] : windows_) DestroyWindow(w);
    EXPECT_EQ(LiveWindowCount(), liveAtStart_);
  }

  // The handler is looked up as each message arrives, so a test may add one after the window
  // exists. The procedure captures the fixture, so its windows must be gone before the fixture is.
  WNDPROC Recorder(const std::string& name) {
    return [this, name](HWND w, UINT msg, WPARAM wp, LPARAM lp) -> LRESULT {
      log_.emplace_back(name, msg);
      auto handler = handlers_.find({name, msg});
      // A handler replaces the default processing of its message; DefWindowProc is not called as
      // well.
      if (handler != handlers_.end()) return handler->second(w);
      return DefWindowProc(w, msg, wp, lp);
    };
  }

  // A visible child, or a top-level window when `parent` is null.
  HWND Make(const std::string& name, HWND parent, DWORD style = WS_CHILD | WS_VISIBLE,
            const char* className = "Pane") {
    // WS_CHILD without a parent would make creation fail, so the default style is trimmed for
    // top-level windows.
    if (!parent) style &= ~WS_CHILD;
    HWND w =
        CreateWindowEx(0, className, name.c_str(), style, 0, 0, 10, 10, parent, 0, Recorder(name));
    // Stored even when creation failed, so a test expecting null removes the entry. A second
    // window of the same name would push the first out of the map and out of TearDown's care.
    windows_[name] = w;
    return w;
  }

  // Only the messages of the given kinds, in order.
  std::vector<Event> Logged(std::initializer_list<UINT> kinds) const {
    // Walking the log on the outside keeps the order of arrival, whatever the order of `kinds`.
    std::vector<Event> out;
    for (const Event& e : log_) {
      for (UINT k : kinds) {
        if (e.second == k) out.push_back(e);
      }
    }
    return out;
  }

  std::vector<Event> log_;
  // Keyed by window name and message, so two windows can answer the same message differently.
  std::map<std::pair<std::string, UINT>, std::function<LRESULT(HWND)>> handlers_;
  std::map<std::string, HWND> windows_;
  size_t liveAtStart_ = 0;
};

TEST_F(WindowTreeTest, CreationSendsCreateSizeMoveAndShow) {
  HWND top = Make("top", nullptr, WS_VISIBLE);
  ASSERT_NE(top, nullptr);
  // Without WS_VISIBLE the sequence ends at WM_MOVE; WM_SHOWWINDOW comes only to the window
  // created visible.
  Make("hidden", top, WS_CHILD);
  const std::vector<Event> expected = {
      {"top", WM_CREATE},    {"top", WM_SIZE},    {"top", WM_MOVE},   {"top", WM_SHOWWINDOW},
      {"hidden", WM_CREATE}, {"hidden", WM_SIZE}, {"hidden", WM_MOVE}};
  EXPECT_EQ(log_, expected);
}

TEST_F(WindowTreeTest, DestroySendsDestroyTopDownThenNcDestroyBottomUp) {
  HWND parent = Make("parent", nullptr, WS_VISIBLE);
  HWND a = Make("a", parent);
  HWND a1 = Make("a1", a);
  HWND b = Make("b", parent);
  log_.clear();

  EXPECT_TRUE(DestroyWindow(parent));

  // WM_DESTROY reaches a parent before its children, so it can still use them; WM_NCDESTROY comes
  // to the children first, so a parent's is the last message of its tree. Siblings go in creation
  // order, and the whole of `a` with `a1` is before `b` in both passes.
  const std::vector<Event> expected = {
      {"parent", WM_DESTROY}, {"a", WM_DESTROY},   {"a1", WM_DESTROY},  {"b", WM_DESTROY},
      {"a1", WM_NCDESTROY},   {"a", WM_NCDESTROY}, {"b", WM_NCDESTROY}, {"parent", WM_NCDESTROY}};
  EXPECT_EQ(log_, expected);
  for (HWND w : {parent, a, a1, b}) EXPECT_FALSE(IsWindow(w));
  windows_.clear();
}

TEST_F(WindowTreeTest, ChildDestroyedByParentHandlerIsDestroyedOnce) {
  HWND parent = Make("parent", nullptr);
  HWND child = Make("child", parent);
  // The control's own destruction handler destroys its child windows.
  handlers_[{"parent", WM_DESTROY}] = [&](HWND) {
    // The child goes completely, WM_NCDESTROY included, inside the parent's handler. The parent's
    // own teardown then finds no child left, so the log names it once for each message.
    EXPECT_TRUE(DestroyWindow(child));
    // Destruction has begun, and a second request must not start it over from within the handler.
    EXPECT_FALSE(DestroyWindow(parent));  // already on its way
    return 0;
  };
  log_.clear();
  DestroyWindow(parent);
  const std::vector<Event> expected = {{"parent", WM_DESTROY},
                                       {"child", WM_DESTROY},
                                       {"child", WM_NCDESTROY},
                                       {"parent", WM_NCDESTROY}};
  EXPECT_EQ(log_, expected);
  windows_.clear();
}

TEST_F(WindowTreeTest, CreateAnsweredMinusOneDestroysAndGivesNull) {
  // -1 from WM_CREATE refuses the window. It still gets both destruction messages, so clean-up
  // placed there runs for a half-made window too, but it gets no size or move.
  handlers_[{"refused", WM_CREATE}] = [](HWND) { return -1; };
  HWND parent = Make("parent", nullptr);
  log_.clear();
  EXPECT_EQ(Make("refused", parent), nullptr);
  // Make stored the null handle under this name.
  windows_.erase("refused");
  const std::vector<Event> expected = {
      {"refused", WM_CREATE}, {"refused", WM_DESTROY}, {"refused", WM_NCDESTROY}};
  EXPECT_EQ(log_, expected);
  EXPECT_TRUE(GetChildWindows(parent).empty());
}

TEST_F(WindowTreeTest, BadArgumentsGiveNoWindow) {
  HWND dead = Make("dead", nullptr);
  DestroyWindow(dead);
  windows_.clear();
  // A child needs a living parent: a destroyed one and a null one are both turned down. The two
  // calls after these fail for want of a class name.
  EXPECT_EQ(CreateWindowEx(0, "Pane", "", WS_CHILD, 0, 0, 1, 1, dead, 0), nullptr);
  EXPECT_EQ(CreateWindowEx(0, "Pane", "", WS_CHILD, 0, 0, 1, 1, nullptr, 0), nullptr);
  EXPECT_EQ(CreateWindowEx(0, nullptr, "", 0, 0, 0, 1, 1, nullptr, 0), nullptr);
  EXPECT_EQ(CreateWindowEx(0, "", "", 0, 0, 0, 1, 1, nullptr, 0), nullptr);
}

TEST_F(WindowTreeTest, CallsOnDeadOrNullHandlesAnswerNothing) {
  HWND dead = Make("dead", nullptr);
  DestroyWindow(dead);
  windows_.clear();
  // Dead and null handles go through the same checks: calls that report success answer FALSE, and
  // queries give 0, null or empty.
  for (HWND w : {dead, static_cast<HWND>(nullptr)}) {
    RECT r{1, 2, 3, 4};
    EXPECT_FALSE(IsWindow(w));
    EXPECT_FALSE(DestroyWindow(w));
    EXPECT_FALSE(IsWindowVisible(w));
    EXPECT_FALSE(ShowWindow(w, SW_SHOW));
    EXPECT_FALSE(EnableWindow(w, TRUE));
    EXPECT_FALSE(IsWindowEnabled(w));
    EXPECT_FALSE(MoveWindow(w, 0, 0, 5, 5, TRUE));
    EXPECT_FALSE(GetClientRect(w, &r));
    EXPECT_FALSE(GetWindowRect(w, &r));
    EXPECT_FALSE(SetWindowText(w, "x"));
    EXPECT_FALSE(InvalidateRect(w, nullptr, TRUE));
    EXPECT_FALSE(UpdateWindow(w));
    // To PostMessage a null window means the calling thread's own queue, so the dead handle is
    // used in both rounds.
    EXPECT_FALSE(PostMessage(dead, WM_USER, 0, 0));
    EXPECT_EQ(SendMessage(w, WM_GETTEXTLENGTH, 0, 0), 0);
    EXPECT_EQ(GetWindowText(w), "");
    EXPECT_EQ(GetClassName(w), "");
    EXPECT_EQ(GetParent(w), nullptr);
    EXPECT_EQ(GetDlgItem(w, 0), nullptr);
    EXPECT_EQ(GetDlgCtrlID(w), 0);
    EXPECT_EQ(GetWindowLong(w, GWL_STYLE), 0);
    EXPECT_EQ(SetWindowLong(w, GWL_STYLE, 1), 0);
    EXPECT_EQ(RepaintCount(w), 0);
    EXPECT_EQ(GetWindowUserData(w), nullptr);
    EXPECT_TRUE(GetChildWindows(w).empty());
  }
  // A dead window cannot take the focus; the second check makes sure it did not become the focus
  // all the same.
  EXPECT_EQ(SetFocus(dead), nullptr);
  EXPECT_NE(GetFocus(), dead);
}

TEST_F(WindowTreeTest, VisibleOnlyWhenEveryAncestorIs) {
  HWND top = Make("top", nullptr, 0);
  HWND mid = Make("mid", top);
  HWND leaf = Make("leaf", mid);
  EXPECT_FALSE(IsWindowVisible(leaf));
  // ShowWindow answers whether the window was visible before, not whether it worked.
  EXPECT_FALSE(ShowWindow(top, SW_SHOW));  // was hidden
  EXPECT_TRUE(IsWindowVisible(leaf));
  EXPECT_TRUE(ShowWindow(mid, SW_HIDE));  // was visible
  // The leaf's own WS_VISIBLE is untouched; hiding `mid` is enough to hide it, while `top` above
  // stays visible.
  EXPECT_FALSE(IsWindowVisible(leaf));
  EXPECT_TRUE(IsWindowVisible(top));
}

TEST_F(WindowTreeTest, ShowWindowSendsShowWindowOnlyOnChange) {
  HWND w = Make("w", nullptr, 0);
  log_.clear();
  ShowWindow(w, SW_SHOW);
  ShowWindow(w, SW_SHOW);
  ShowWindow(w, SW_HIDE);
  // Three calls but two messages: the second SW_SHOW changes nothing and sends nothing.
  const std::vector<Event> expected = {{"w", WM_SHOWWINDOW}, {"w", WM_SHOWWINDOW}};
  EXPECT_EQ(Logged({WM_SHOWWINDOW}), expected);
  EXPECT_EQ(GetWindowLong(w, GWL_STYLE) & WS_VISIBLE, 0);
}

TEST_F(WindowTreeTest, MoveWindowReportsNewSizeAndPosition) {
  HWND parent = Make("parent", nullptr);
  HWND w = Make("w", parent);
  std::vector<std::pair<UINT, LPARAM>> seen;
  // This replaces the recorder, so the messages go to `seen` with their LPARAM, which the log does
  // not keep.
  SetWindowProc(w, [&](HWND h, UINT msg, WPARAM wp, LPARAM lp) -> LRESULT {
    if (msg == WM_SIZE || msg == WM_MOVE) seen.emplace_back(msg, lp);
    return DefWindowProc(h, msg, wp, lp);
  });

  MoveWindow(w, 0, 0, 300, 40, TRUE);   // size only
  MoveWindow(w, 5, 7, 300, 40, FALSE);  // position only
  MoveWindow(w, 5, 7, 300, 40, TRUE);   // nothing changes
  // Both messages pack two 16-bit numbers, width or x in the low word and height or y in the high
  // one. The window started as 10 by 10 at 0,0, so the first call changes its size alone and the
  // second its position alone.
  const std::vector<std::pair<UINT, LPARAM>> expected = {{WM_SIZE, 300 | (40 << 16)},
                                                         {WM_MOVE, 5 | (7 << 16)}};
  EXPECT_EQ(seen, expected);

  RECT r;
  GetWindowRect(w, &r);
  // The right and bottom edges are position plus size: 5 + 300 = 305 and 7 + 40 = 47. The client
  // rectangle has the same size but starts at 0,0.
  EXPECT_EQ(r, (RECT{5, 7, 305, 47}));
  GetClientRect(w, &r);
  EXPECT_EQ(r, (RECT{0, 0, 300, 40}));
  // The two calls that passed TRUE are counted, even the last one, which moved nothing.
  EXPECT_EQ(RepaintCount(w), 2);
  DestroyWindow(w);  // before `seen` goes
}

TEST_F(WindowTreeTest, EditKeepsTextReadOnlyStateAndFont) {
  HWND parent = Make("parent", nullptr);
  HWND edit =
      CreateWindowEx(0, "EDIT", "", WS_CHILD | ES_MULTILINE | ES_READONLY, 0, 0, 0, 0, parent, 339);
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(GetDlgItem(parent, 339), edit);
  EXPECT_EQ(GetDlgCtrlID(edit), 339);

  EXPECT_TRUE(SetWindowText(edit, "合计\r\n12"));
  EXPECT_EQ(GetWindowText(edit), "合计\r\n12");
  // "\r\n" is one line break, so the text has two lines.
  EXPECT_EQ(SendMessage(edit, EM_GETLINECOUNT, 0, 0), 2);
  EXPECT_NE(GetWindowLong(edit, GWL_STYLE) & ES_READONLY, 0);
  // The read-only state lives in the style bits, so the message must change what GetWindowLong
  // reads.
  SendMessage(edit, EM_SETREADONLY, FALSE, 0);
  EXPECT_EQ(GetWindowLong(edit, GWL_STYLE) & ES_READONLY, 0);

  LOGFONT lf;
  lf.lfHeight = -10;
  lf.lfFaceName = "MS Sans Serif";
  // Fonts are counted against this value, as others may be alive already.
  const size_t fontsBefore = LiveFontCount();
  HFONT font = CreateFontIndirect(&lf);
  EXPECT_EQ(LiveFontCount(), fontsBefore + 1);
  SendMessage(edit, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  EXPECT_EQ(reinterpret_cast<HFONT>(SendMessage(edit, WM_GETFONT, 0, 0)), font);
  EXPECT_EQ(GetFontInfo(font)->lfFaceName, "MS Sans Serif");
  // The edit box was given the font but does not own it: the caller deletes it, while the control
  // still exists. A second delete fails, and the count drops once.
  EXPECT_TRUE(DeleteObject(font));
  EXPECT_FALSE(DeleteObject(font));
  EXPECT_EQ(GetFontInfo(font), nullptr);
  EXPECT_EQ(LiveFontCount(), fontsBefore);
}

TEST_F(WindowTreeTest, GetTextCutsAtCharacterBoundary) {
  HWND w = Make("w", nullptr);
  SetWindowText(w, "a合b");  // 合 takes three bytes
  char buffer[4];
  // Four bytes leave room for three and the terminator. "a" with the three bytes of 合 would need
  // four, so the whole character is left out and 1 byte is copied. The full length below is 1 + 3
  // + 1 = 5 bytes.
  EXPECT_EQ(SendMessage(w, WM_GETTEXT, sizeof buffer, reinterpret_cast<LPARAM>(buffer)), 1);
  EXPECT_STREQ(buffer, "a");
  EXPECT_EQ(SendMessage(w, WM_GETTEXTLENGTH, 0, 0), 5);
}

TEST_F(WindowTreeTest, ButtonKeepsCheckState) {
  HWND parent = Make("parent", nullptr);
  HWND box = CreateWindowEx(0, "Button", "Roll-up", WS_CHILD, 0, 0, 0, 0, parent, 7);
  EXPECT_EQ(SendMessage(box, BM_GETCHECK, 0, 0), static_cast<LRESULT>(BST_UNCHECKED));
  SendMessage(box, BM_SETCHECK, BST_CHECKED, 0);
  EXPECT_EQ(SendMessage(box, BM_GETCHECK, 0, 0), static_cast<LRESULT>(BST_CHECKED));
  EXPECT_EQ(GetWindowText(box), "Roll-up");
  // A plain window answers neither check nor font messages.
  HWND plain = Make("plain", parent);
  // The check state belongs to the button class; here the message is ignored and the state still
  // reads 0.
  SendMessage(plain, BM_SETCHECK, BST_CHECKED, 0);
  EXPECT_EQ(SendMessage(plain, BM_GETCHECK, 0, 0), 0);
}

TEST_F(WindowTreeTest, ProcedureOfBuiltInClassComesFirst) {
  HWND parent = Make("parent", nullptr);
  HWND edit =
      CreateWindowEx(0, "EDIT", "start", WS_CHILD, 0, 0, 0, 0, parent, 1,
                     [](HWND w, UINT msg, WPARAM wp, LPARAM lp) -> LRESULT {
                       // Every new text becomes "LOCKED".
                       if (msg == WM_SETTEXT) {
                         // Only the text pointer is swapped. The built-in handling still runs
                         // through DefWindowProc and stores what it is given.
                         return DefWindowProc(w, msg, wp, reinterpret_cast<LPARAM>("LOCKED"));
                       }
                       return DefWindowProc(w, msg, wp, lp);
                     });
  SetWindowText(edit, "other");
  EXPECT_EQ(GetWindowText(edit), "LOCKED");

  // Subclassing: the former procedure of a window without one still works.
  HWND plainEdit = CreateWindowEx(0, "EDIT", "", WS_CHILD, 0, 0, 0, 0, parent, 2);
  // No procedure was passed at creation, yet the former one is callable, so a subclass can forward
  // to it without testing for that case.
  WNDPROC former = SetWindowProc(plainEdit, {});
  ASSERT_TRUE(former);
  int setTexts = 0;
  // `former` is captured by value and so lives as long as the new procedure. Without the call to
  // it the text would be counted but not stored.
  SetWindowProc(plainEdit, [&setTexts, former](HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_SETTEXT) ++setTexts;
    return former(w, msg, wp, lp);
  });
  SetWindowText(plainEdit, "kept");
  EXPECT_EQ(setTexts, 1);
  EXPECT_EQ(GetWindowText(plainEdit), "kept");
  DestroyWindow(plainEdit);  // before `setTexts` goes
}

TEST_F(WindowTreeTest, ChildrenInCreationOrderAndStyles) {
  HWND parent = Make("parent", nullptr);
  HWND first = Make("first", parent);
  HWND second = Make("second", parent);
  EXPECT_EQ(GetChildWindows(parent), (std::vector<HWND>{first, second}));
  EXPECT_EQ(GetParent(second), parent);
  DestroyWindow(first);
  windows_.erase("first");
  EXPECT_EQ(GetChildWindows(parent), (std::vector<HWND>{second}));

  const LONG style = GetWindowLong(second, GWL_STYLE);
  // SetWindowLong answers the former value, so the old style is the proof that the bit was new.
  EXPECT_EQ(SetWindowLong(second, GWL_STYLE, style | WS_CLIPCHILDREN), style);
  EXPECT_NE(GetWindowLong(second, GWL_STYLE) & WS_CLIPCHILDREN, 0);
  EXPECT_EQ(GetClassName(second), "Pane");
  int data = 0;
  SetWindowUserData(second, &data);
  EXPECT_EQ(GetWindowUserData(second), &data);
}

TEST_F(WindowTreeTest, EnableWindowAnswersFormerDisabledState) {
  HWND w = Make("w", nullptr);
  log_.clear();
  // EnableWindow answers whether the window was disabled before, hence FALSE for the first call
  // and TRUE for the next two.
  EXPECT_FALSE(EnableWindow(w, FALSE));
  EXPECT_FALSE(IsWindowEnabled(w));
  EXPECT_TRUE(EnableWindow(w, FALSE));
  EXPECT_TRUE(EnableWindow(w, TRUE));
  EXPECT_TRUE(IsWindowEnabled(w));
  // Disabling twice sends one WM_ENABLE and enabling sends the other.
  EXPECT_EQ(Logged({WM_ENABLE}).size(), 2u);
}

TEST_F(WindowTreeTest, FocusMovesWithMessagesAndLeavesWithTheWindow) {
  HWND a = Make("a", nullptr);
  HWND b = Make("b", nullptr);
  // The focus outlives single tests, so it is cleared for the first SetFocus to answer null.
  SetFocus(nullptr);
  log_.clear();
  EXPECT_EQ(SetFocus(a), nullptr);
  EXPECT_EQ(SetFocus(b), a);
  // The loser hears WM_KILLFOCUS before the new window hears WM_SETFOCUS.
  const std::vector<Event> expected = {{"a", WM_SETFOCUS}, {"a", WM_KILLFOCUS}, {"b", WM_SETFOCUS}};
  EXPECT_EQ(log_, expected);
  SetActiveWindow(b);
  DestroyWindow(b);
  windows_.erase("b");
  // Destroying the focused, active window leaves both null; neither passes to `a`, which is still
  // alive.
  EXPECT_EQ(GetFocus(), nullptr);
  EXPECT_EQ(GetActiveWindow(), nullptr);
}

TEST_F(WindowTreeTest, UpdateWindowPaintsOnlyWhenInvalid) {
  HWND w = Make("w", nullptr);
  log_.clear();
  // A new window has nothing to repaint, so this sends no WM_PAINT. After the InvalidateRect the
  // next update paints and makes the window valid again, and the last one finds nothing to do.
  UpdateWindow(w);
  InvalidateRect(w, nullptr, TRUE);
  UpdateWindow(w);
  UpdateWindow(w);
  EXPECT_EQ(Logged({WM_PAINT}).size(), 1u);
  EXPECT_EQ(RepaintCount(w), 1);
}

TEST_F(WindowTreeTest, CloseDestroysByDefault) {
  HWND w = Make("w", nullptr);
  // No handler is set for WM_CLOSE, so it falls through the recorder to DefWindowProc, which
  // destroys the window.
  SendMessage(w, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(w));
  windows_.clear();
}

TEST(RegisterWindowMessageTest, SameNameSameIdInAnyCase) {
  const UINT command = RegisterWindowMessage("OV Command");
  // Registered messages lie in 0xC000 to 0xFFFF, clear of the system's own and of WM_USER and
  // WM_APP numbers.
  EXPECT_GE(command, 0xC000u);
  EXPECT_LE(command, 0xFFFFu);
  // Names are compared without regard to case, so both spellings share one id; a different name
  // gets another.
  EXPECT_EQ(RegisterWindowMessage("ov command"), command);
  EXPECT_EQ(RegisterWindowMessage("OV Command"), command);
  EXPECT_NE(RegisterWindowMessage("OV Page Info"), command);
  EXPECT_EQ(RegisterWindowMessage(""), 0u);
  EXPECT_EQ(RegisterWindowMessage(nullptr), 0u);
}

TEST(SysColorTest, ButtonFaceIsFixed) {
  // Two reads must agree, and the colour must not be 0, which is black.
  EXPECT_EQ(GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNFACE));
  EXPECT_NE(GetSysColor(COLOR_BTNFACE), 0u);
}

}  // namespace
