/*
 * Binds one object to one window and turns the window's messages into virtual handler calls.
 * CreateEx and SubclassWindow both install a procedure that calls Receive, which records the
 * message in current_ and passes it to WindowProc for dispatch. Default replays current_ to a
 * subclassed window's former procedure, or else to DefWindowProc. The tie is kept on both sides,
 * in hwnd_ and in the window's user data, until WM_NCDESTROY or UnsubclassWindow undoes it.
 */
#include "platform/mfc/wnd.h"

#include "platform/com/ole.h"
#include "platform/mfc/control_event.h"
#include "platform/mfc/exceptions.h"
#include "platform/mfc/module_state.h"
#include "platform/win/message_loop.h"

const CRuntimeClass CWnd::classCWnd = {"CWnd", nullptr};

CWnd::CWnd() = default;

CWnd::~CWnd() {
  if (control_) {
    // Inside a destructor this runs CWnd's own DestroyWindow, not a derived override.
    DestroyWindow();
    return;
  }
  // A subclassed control belongs to its dialog: it is given back, not destroyed.
  if (hwnd_ && IsWindow(hwnd_) && formerProc_) {
    UnsubclassWindow();
    return;
  }
  // Messages sent during this call reach CWnd's own handlers, since the derived part is already
  // gone.
  if (hwnd_ && IsWindow(hwnd_)) ::DestroyWindow(hwnd_);
}

CWnd* CWnd::FromHandle(HWND window) {
  if (!IsWindow(window)) return nullptr;
  // Relies on AttachWindow having stored the object in the window's user data; a window passed
  // here must not use that slot for anything else.
  return static_cast<CWnd*>(GetWindowUserData(window));
}

BOOL CWnd::CreateEx(DWORD exStyle, const char* className, const char* text, DWORD style,
                    const RECT& rect, HWND parent, UINT id) {
  if (hwnd_) return FALSE;  // one window per object
  // The handle is not stored here: Receive attaches it on the first message, so OnCreate can
  // already use hwnd_. The rectangle becomes a size: left 10 and right 110 give a width of 100.
  HWND created = CreateWindowEx(
      exStyle, className, text, style, rect.left, rect.top, rect.right - rect.left,
      rect.bottom - rect.top, parent, id,
      [this](HWND w, UINT msg, WPARAM wp, LPARAM lp) { return Receive(w, msg, wp, lp); });
  return created ? TRUE : FALSE;
}

BOOL CWnd::DestroyWindow() {
  if (control_) {
    // A control's window goes with the control's own closing.
    if (ComPtr<IOleObject> ole = QueryAs<IOleObject>(control_.Get())) ole->Close(0);
    // Close needs this reference, so it is dropped only afterwards. hwnd_ is merely forgotten,
    // because the window is the control's.
    control_.Reset();
    const bool had = hwnd_ != nullptr;
    hwnd_ = nullptr;
    return had ? TRUE : FALSE;
  }
  if (!hwnd_) return FALSE;
  return ::DestroyWindow(hwnd_);
}

BOOL CWnd::SubclassWindow(HWND window) {
  // User data that is already set means the window is taken, and attaching would overwrite the
  // other object's tie.
  if (hwnd_ || !IsWindow(window) || GetWindowUserData(window)) return FALSE;
  AttachWindow(window);
  // SetWindowProc hands back the procedure it replaces, which Default calls and UnsubclassWindow
  // restores.
  formerProc_ = SetWindowProc(window, [this](HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    return Receive(w, msg, wp, lp);
  });
  return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, HWND parent) {
  return SubclassWindow(GetDlgItem(parent, int(id)));
}

HWND CWnd::UnsubclassWindow() {
  HWND window = hwnd_;
  if (!window || !formerProc_) return nullptr;
  SetWindowProc(window, std::move(formerProc_));
  // A moved-from callable need not be empty, and an empty formerProc_ is what marks a window as
  // not subclassed.
  formerProc_ = nullptr;
  DetachWindow();
  return window;
}

BOOL CWnd::ShowWindow(int cmd) { return ::ShowWindow(hwnd_, cmd); }

BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(hwnd_); }

BOOL CWnd::MoveWindow(int x, int y, int cx, int cy, BOOL repaint) {
  return ::MoveWindow(hwnd_, x, y, cx, cy, repaint);
}

BOOL CWnd::MoveWindow(const RECT& rect, BOOL repaint) {
  return MoveWindow(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, repaint);
}

BOOL CWnd::GetClientRect(RECT* rect) const { return ::GetClientRect(hwnd_, rect); }

BOOL CWnd::GetWindowRect(RECT* rect) const { return ::GetWindowRect(hwnd_, rect); }

DWORD CWnd::GetStyle() const { return DWORD(GetWindowLong(hwnd_, GWL_STYLE)); }

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add) {
  if (!hwnd_) return FALSE;
  const DWORD style = GetStyle();
  // Removal comes before addition, so a bit named in both ends up set. Style 6 with remove 2 and
  // add 1 gives 5.
  const DWORD changed = (style & ~remove) | add;
  if (changed == style) return FALSE;
  SetWindowLong(hwnd_, GWL_STYLE, LONG(changed));
  return TRUE;
}

BOOL CWnd::SetWindowText(const std::string& text) { return ::SetWindowText(hwnd_, text.c_str()); }

std::string CWnd::GetWindowText() const { return ::GetWindowText(hwnd_); }

void CWnd::SetFont(HFONT font, BOOL redraw) {
  if (hwnd_) ::SendMessage(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw);
}

void CWnd::Invalidate(BOOL erase) {
  if (hwnd_) InvalidateRect(hwnd_, nullptr, erase);
}

void CWnd::UpdateWindow() {
  if (hwnd_) ::UpdateWindow(hwnd_);
}

BOOL CWnd::EnableWindow(BOOL enable) { return ::EnableWindow(hwnd_, enable); }

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapseMs) {
  if (!hwnd_) return 0;
  return ::SetTimer(hwnd_, id, elapseMs, nullptr);
}

BOOL CWnd::KillTimer(UINT_PTR id) {
  if (!hwnd_) return FALSE;
  return ::KillTimer(hwnd_, id);
}

LRESULT CWnd::SendMessage(UINT msg, WPARAM wp, LPARAM lp) {
  return hwnd_ ? ::SendMessage(hwnd_, msg, wp, lp) : 0;
}

void CWnd::AttachWindow(HWND window) {
  hwnd_ = window;
  SetWindowUserData(window, this);
}

void CWnd::DetachWindow() {
  if (hwnd_) SetWindowUserData(hwnd_, nullptr);
  hwnd_ = nullptr;
}

LRESULT CWnd::Receive(HWND window, UINT msg, WPARAM wp, LPARAM lp) {
  // The first message (WM_CREATE) arrives before CreateWindowEx returns.
  if (!hwnd_) AttachWindow(window);
  ModuleStateScope scope(messageModule_);
  // A handler may send this window another message and re-enter here. Restoring the outer message
  // lets a later Default replay the right one.
  const Message outer = current_;
  current_ = Message{msg, wp, lp};
  const LRESULT result = WindowProc(msg, wp, lp);
  current_ = outer;
  // The cleanup waits until WindowProc is done, because Default still needs hwnd_ and formerProc_
  // for this message. PostNcDestroy runs last, with the object already untied.
  if (msg == WM_NCDESTROY) {
    formerProc_ = nullptr;
    DetachWindow();
    PostNcDestroy();
  }
  return result;
}

LRESULT CWnd::WindowProc(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_CREATE:
      return OnCreate() == -1 ? -1 : 0;
    case WM_SIZE:
      // The mask undoes the sign extension of LowWord and HighWord: a width of 40000 would
      // otherwise arrive as -25536.
      OnSize(UINT(wp), LowWord(lp) & 0xFFFF, HighWord(lp) & 0xFFFF);
      return 0;
    case WM_DESTROY:
      OnDestroy();
      return 0;
    case WM_TIMER:
      return ReportingErrors([&] {
        OnTimer(UINT_PTR(wp));
        return LRESULT(0);
      });
    case WM_ERASEBKGND: {
      CDC dc;
      return OnEraseBkgnd(&dc);
    }
    case WM_PAINT:
      OnPaint();
      return 0;
    case WM_CONTEXTMENU:
      return ReportingErrors([&] {
        // Unlike a size, a position keeps its sign: a low word of 0xFFFF is x = -1.
        OnContextMenu(reinterpret_cast<HWND>(wp), POINT{LowWord(lp), HighWord(lp)});
        return LRESULT(0);
      });
    case WM_COMMAND:
      return ReportingErrors([&] { return OnCommand(wp, lp) ? LRESULT(0) : Default(); });
    case WM_NOTIFY:
      return ReportingErrors([&] {
        LRESULT result = 0;
        return OnNotify(wp, lp, &result) ? result : Default();
      });
    default:
      // Without event data in lp the message falls through to Default. Otherwise the sender gets 1
      // when the event was taken and 0 when not.
      if (msg == ControlEventMessage() && lp) {
        const auto* event = reinterpret_cast<const ControlEventData*>(lp);
        return ReportingErrors([&] {
          return OnControlEvent(UINT(wp), event->event, DispArgs(event->params)) ? LRESULT(1)
                                                                                  : LRESULT(0);
        });
      }
      return Default();
  }
}

LRESULT CWnd::Default() {
  // Replays the message as Receive recorded it, so changes a handler makes to its own parameters
  // have no effect here.
  if (!hwnd_) return 0;
  if (formerProc_) return formerProc_(hwnd_, current_.msg, current_.wp, current_.lp);
  return DefWindowProc(hwnd_, current_.msg, current_.wp, current_.lp);
}

int CWnd::OnCreate() { return int(Default()); }

void CWnd::OnSize(UINT, int, int) { Default(); }

void CWnd::OnDestroy() { Default(); }

void CWnd::OnTimer(UINT_PTR) { Default(); }

BOOL CWnd::OnEraseBkgnd(CDC*) { return BOOL(Default()); }

void CWnd::OnPaint() { Default(); }

void CWnd::OnContextMenu(HWND, POINT) { Default(); }

BOOL CWnd::OnNotify(WPARAM, LPARAM, LRESULT*) { return FALSE; }

BOOL CWnd::OnCommand(WPARAM wp, LPARAM lp) {
  const UINT id = LOWORD(wp);
  int code = int(HIWORD(wp));
  if (lp == 0) {
    // A menu command (code 0) or an accelerator (code 1).
    CCmdUI state(id);
    // The answer comes back in state and the return value is ignored, so a command without an
    // update handler keeps the state CCmdUI began with.
    OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &state, nullptr);
    if (!state.Enabled()) return TRUE;  // disabled since it was offered: dropped
    // An accelerator's wp of 0x00010064 means id 100 and code 1; menu and accelerator both reach
    // handlers as CN_COMMAND.
    code = CN_COMMAND;
  }
  return OnCmdMsg(id, code, nullptr, nullptr);
}

BOOL CWnd::OnCmdMsg(UINT, int, void*, AFX_CMDHANDLERINFO*) { return FALSE; }

BOOL CWnd::OnControlEvent(UINT, DISPID, const DispArgs&) { return FALSE; }

LRESULT CWnd::ReportingErrors(const std::function<LRESULT()>& handle) {
  try {
    // Only a CException is turned into a report; any other exception leaves through the window
    // procedure.
    return handle();
  } catch (const CException& e) {
    // As the framework does for a command or notification that failed: the
    // user is told and the message counts as handled.
    ReportException(e, hwnd_);
    return 0;
  }
}

void CWnd::PostNcDestroy() {}
