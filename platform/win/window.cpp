// The window tree: creation, destruction, geometry, styles, focus.
#include "platform/win/window.h"

#include <strings.h>

#include <algorithm>
#include <unordered_set>

#include "platform/win/window_object.h"

using win_detail::DropPostedMessages;
using win_detail::KillWindowTimers;
using win_detail::LiveWindow;

namespace {

// Holds a tree of windows in memory, where a handle is the address of its WindowObject. This set
// records which windows exist, and LiveWindow checks a handle against it. CreateWindowEx registers
// a window and links it to its parent before sending it messages; DestroyWindow sends WM_DESTROY
// from the top down and then frees the tree from the leaves up. A message runs handlers that may
// change or destroy windows, so handles are looked up again where the code goes on using the
// object. The focus and the active window share one FocusState.
std::unordered_set<HWND>& LiveWindows() {
  static std::unordered_set<HWND> live;
  return live;
}

// The two are set independently: SetFocus leaves `active` alone and SetActiveWindow leaves `focus`
// alone.
struct FocusState {
  HWND focus = nullptr;
  HWND active = nullptr;
};

FocusState& Focus() {
  static FocusState state;
  return state;
}

// Compares without regard to case, as Windows does for class names; other names become plain
// windows.
WindowKind KindOfClass(const char* className) {
  if (strcasecmp(className, "EDIT") == 0) return WindowKind::kEdit;
  if (strcasecmp(className, "STATIC") == 0) return WindowKind::kStatic;
  if (strcasecmp(className, "BUTTON") == 0) return WindowKind::kButton;
  if (strcasecmp(className, "COMBOBOX") == 0) return WindowKind::kComboBox;
  if (strcasecmp(className, "LISTBOX") == 0) return WindowKind::kListBox;
  if (strcasecmp(className, "msctls_progress32") == 0) return WindowKind::kProgress;
  if (strcasecmp(className, "msctls_updown32") == 0) return WindowKind::kUpDown;
  return WindowKind::kPlain;
}

LPARAM PackWords(LONG low, LONG high) {
  // Both halves are cut to 16 bits so that a negative low word cannot spill into the high one: -1
  // and 5 pack to 0x0005FFFF.
  return static_cast<LPARAM>((static_cast<DWORD>(low) & 0xFFFF) |
                             ((static_cast<DWORD>(high) & 0xFFFF) << 16));
}

LONG Width(const RECT& r) { return r.right - r.left; }
LONG Height(const RECT& r) { return r.bottom - r.top; }

// Sends WM_DESTROY to the window and then, depth first, to every
// descendant that is still there (a handler may destroy some itself).
void SendDestroyMessages(HWND w) {
  SendMessage(w, WM_DESTROY, 0, 0);
  // The handler may have destroyed the window, so its children are read only after a new lookup.
  WindowObject* self = LiveWindow(w);
  if (!self) return;
  // A copy, because handlers may add or remove children during the walk.
  std::vector<HWND> children = self->children;
  for (HWND child : children) {
    WindowObject* c = LiveWindow(child);
    // A child already being destroyed gets its WM_DESTROY from that call, so it is passed over
    // here.
    if (!c || c->destroying) continue;
    // Set before the message, so that DestroyWindow called from the child's own handler answers
    // FALSE.
    c->destroying = true;
    SendDestroyMessages(child);
  }
}

// Frees the children first, each after its WM_NCDESTROY, then the window.
void FreeWindow(HWND w) {
  WindowObject* self = LiveWindow(w);
  if (!self) return;
  // A copy, because each freed child removes itself from the parent's list.
  std::vector<HWND> children = self->children;
  for (HWND child : children) FreeWindow(child);
  SendMessage(w, WM_NCDESTROY, 0, 0);
  // The handler may have caused this window to be freed, for instance by destroying its parent;
  // the lookup keeps it from being deleted twice.
  self = LiveWindow(w);
  if (!self) return;
  // Children created by a WM_NCDESTROY handler are freed with it.
  children = self->children;
  for (HWND child : children) FreeWindow(child);
  // Done after the last handler of this window has run, so timers and messages added during
  // WM_NCDESTROY go too.
  KillWindowTimers(w);
  DropPostedMessages(w);
  if (WindowObject* parent = LiveWindow(self->parent)) {
    auto& siblings = parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), w), siblings.end());
  }
  FocusState& focus = Focus();
  // Cleared without WM_KILLFOCUS, since the window is past taking messages.
  if (focus.focus == w) focus.focus = nullptr;
  if (focus.active == w) focus.active = nullptr;
  // Leaves the set before the memory goes, so LiveWindow does not vouch for a deleted object.
  LiveWindows().erase(w);
  delete self;
}

}  // namespace

WindowObject* win_detail::LiveWindow(HWND w) {
  if (!w) return nullptr;
  // Looks up the address without following it, so a handle to a window already freed may be asked
  // about.
  return LiveWindows().count(w) ? w : nullptr;
}

HWND CreateWindowEx(DWORD exStyle, const char* className, const char* text, DWORD style, int x,
                    int y, int cx, int cy, HWND parent, UINT id, WNDPROC proc) {
  if (!className || !*className) return nullptr;
  if (parent && !LiveWindow(parent)) return nullptr;
  // A child window needs a parent, as on Windows.
  if ((style & WS_CHILD) && !parent) return nullptr;
  auto* w = new WindowObject;
  w->className = className;
  w->kind = KindOfClass(className);
  w->text = text ? text : "";
  w->style = style;
  w->exStyle = exStyle;
  w->id = id;
  // A negative size counts as 0: x 10 with cx -5 gives a right edge of 10, so widths and heights
  // do not start out negative.
  w->rect = RECT{x, y, x + std::max(cx, 0), y + std::max(cy, 0)};
  w->parent = parent;
  w->proc = std::move(proc);
  // Must come before WM_CREATE: a handler that uses its own handle would otherwise be told the
  // window does not exist.
  LiveWindows().insert(w);
  if (parent) parent->children.push_back(w);

  // An answer of -1 refuses creation; the window still goes through the full destruction, with
  // WM_DESTROY and WM_NCDESTROY.
  if (SendMessage(w, WM_CREATE, 0, 0) == -1) {
    DestroyWindow(w);
    return nullptr;
  }
  // A WM_CREATE handler may have destroyed the window itself.
  if (!LiveWindow(w)) return nullptr;
  SendMessage(w, WM_SIZE, 0, PackWords(Width(w->rect), Height(w->rect)));
  if (!LiveWindow(w)) return nullptr;
  // Reads the rectangle afresh, so a move made by the WM_SIZE handler is the one reported.
  SendMessage(w, WM_MOVE, 0, PackWords(w->rect.left, w->rect.top));
  if (!LiveWindow(w)) return nullptr;
  if (w->style & WS_VISIBLE) SendMessage(w, WM_SHOWWINDOW, TRUE, 0);
  // Gives null when the last handler destroyed the window.
  return LiveWindow(w);
}

BOOL DestroyWindow(HWND w) {
  WindowObject* self = LiveWindow(w);
  // The flag stops a second destruction when a handler calls this again for the same window.
  if (!self || self->destroying) return FALSE;
  self->destroying = true;
  // The WM_DESTROY pass is finished before FreeWindow starts, so handlers can still reach child
  // windows and their text.
  SendDestroyMessages(w);
  FreeWindow(w);
  return TRUE;
}

BOOL IsWindow(HWND w) { return LiveWindow(w) ? TRUE : FALSE; }

BOOL IsWindowVisible(HWND w) {
  if (!LiveWindow(w)) return FALSE;
  // One hidden ancestor is enough to make the window count as not visible, whatever its own style
  // says.
  for (HWND p = w; p; p = p->parent) {
    if (!(p->style & WS_VISIBLE)) return FALSE;
  }
  return TRUE;
}

BOOL ShowWindow(HWND w, int cmd) {
  WindowObject* self = LiveWindow(w);
  if (!self) return FALSE;
  const bool wasVisible = (self->style & WS_VISIBLE) != 0;
  const bool show = cmd != SW_HIDE;
  // WM_SHOWWINDOW goes out only on a real change; showing a visible window again is silent.
  if (show != wasVisible) {
    if (show) {
      self->style |= WS_VISIBLE;
    } else {
      self->style &= ~WS_VISIBLE;
    }
    SendMessage(w, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
  }
  // Answers the state before the call, not whether the call succeeded.
  return wasVisible ? TRUE : FALSE;
}

BOOL EnableWindow(HWND w, BOOL enable) {
  WindowObject* self = LiveWindow(w);
  if (!self) return FALSE;
  const bool wasDisabled = (self->style & WS_DISABLED) != 0;
  if (enable && wasDisabled) {
    self->style &= ~WS_DISABLED;
    SendMessage(w, WM_ENABLE, TRUE, 0);
  } else if (!enable && !wasDisabled) {
    self->style |= WS_DISABLED;
    SendMessage(w, WM_ENABLE, FALSE, 0);
  }
  // Tells whether the window was disabled before, so TRUE after enabling means that it changed.
  return wasDisabled ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND w) {
  WindowObject* self = LiveWindow(w);
  return self && !(self->style & WS_DISABLED) ? TRUE : FALSE;
}

HWND GetParent(HWND w) {
  WindowObject* self = LiveWindow(w);
  // A top-level window has no parent and gives null, just like a handle that is not live.
  return self ? LiveWindow(self->parent) : nullptr;
}

HWND GetDlgItem(HWND parent, int id) {
  WindowObject* self = LiveWindow(parent);
  if (!self) return nullptr;
  // Looks at direct children only, in the order they were added, so the first wins when two share
  // an id.
  for (HWND child : self->children) {
    if (static_cast<int>(child->id) == id) return child;
  }
  return nullptr;
}

int GetDlgCtrlID(HWND w) {
  WindowObject* self = LiveWindow(w);
  return self ? static_cast<int>(self->id) : 0;
}

std::vector<HWND> GetChildWindows(HWND parent) {
  WindowObject* self = LiveWindow(parent);
  // Hands out a copy, so a caller may destroy windows while going through it.
  return self ? self->children : std::vector<HWND>{};
}

BOOL GetClientRect(HWND w, RECT* r) {
  WindowObject* self = LiveWindow(w);
  if (!self || !r) return FALSE;
  *r = RECT{0, 0, Width(self->rect), Height(self->rect)};
  return TRUE;
}

BOOL GetWindowRect(HWND w, RECT* r) {
  WindowObject* self = LiveWindow(w);
  if (!self || !r) return FALSE;
  *r = self->rect;
  return TRUE;
}

namespace {

// Where the window's client area starts on the screen.
bool ScreenOrigin(HWND w, POINT* origin) {
  *origin = POINT{0, 0};
  // Adds up the offsets to the top: a child at (10, 20) in a top-level window at (100, 50) starts
  // at (110, 70).
  for (WindowObject* self = LiveWindow(w); self; self = LiveWindow(self->parent)) {
    origin->x += self->rect.left;
    origin->y += self->rect.top;
    if (!self->parent) return true;
  }
  return LiveWindow(w) != nullptr;
}

}  // namespace

BOOL ClientToScreen(HWND w, POINT* p) {
  POINT origin;
  if (!p || !ScreenOrigin(w, &origin)) return FALSE;
  p->x += origin.x;
  p->y += origin.y;
  return TRUE;
}

BOOL ScreenToClient(HWND w, POINT* p) {
  POINT origin;
  if (!p || !ScreenOrigin(w, &origin)) return FALSE;
  // The reverse of ClientToScreen: with that origin, screen point (115, 75) becomes (5, 5).
  p->x -= origin.x;
  p->y -= origin.y;
  return TRUE;
}

BOOL MoveWindow(HWND w, int x, int y, int cx, int cy, BOOL repaint) {
  WindowObject* self = LiveWindow(w);
  if (!self) return FALSE;
  const RECT old = self->rect;
  self->rect = RECT{x, y, x + std::max(cx, 0), y + std::max(cy, 0)};
  // Copied so that the comparisons and messages below keep to this call's values even if the
  // WM_MOVE handler moves the window again.
  const RECT now = self->rect;
  if (repaint) {
    ++self->repaints;
    self->needsPaint = true;
  }
  // Each message goes out only for what changed: a shift at the same size sends WM_MOVE alone.
  if (now.left != old.left || now.top != old.top) {
    SendMessage(w, WM_MOVE, 0, PackWords(now.left, now.top));
  }
  if (Width(now) != Width(old) || Height(now) != Height(old)) {
    SendMessage(w, WM_SIZE, 0, PackWords(Width(now), Height(now)));
  }
  return TRUE;
}

LONG GetWindowLong(HWND w, int index) {
  WindowObject* self = LiveWindow(w);
  if (!self) return 0;
  switch (index) {
    case GWL_STYLE:
      return static_cast<LONG>(self->style);
    case GWL_EXSTYLE:
      return static_cast<LONG>(self->exStyle);
    case GWL_ID:
      return static_cast<LONG>(self->id);
    default:
      return 0;
  }
}

LONG SetWindowLong(HWND w, int index, LONG value) {
  WindowObject* self = LiveWindow(w);
  if (!self) return 0;
  // Read before the switch overwrites it, since the old value is the answer.
  const LONG old = GetWindowLong(w, index);
  switch (index) {
    case GWL_STYLE:
      // Replaces the bits silently: unlike ShowWindow and EnableWindow, this sends no
      // WM_SHOWWINDOW or WM_ENABLE.
      self->style = static_cast<DWORD>(value);
      break;
    case GWL_EXSTYLE:
      self->exStyle = static_cast<DWORD>(value);
      break;
    case GWL_ID:
      self->id = static_cast<UINT>(value);
      break;
    default:
      return 0;
  }
  return old;
}

BOOL SetWindowText(HWND w, const char* text) {
  if (!LiveWindow(w)) return FALSE;
  // Goes through the window's procedure, so subclasses see the change; a null text is sent as an
  // empty one.
  return SendMessage(w, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")) ? TRUE : FALSE;
}

std::string GetWindowText(HWND w) {
  if (!LiveWindow(w)) return {};
  const LRESULT length = SendMessage(w, WM_GETTEXTLENGTH, 0, 0);
  if (length <= 0) return {};
  // One more than the length, for the terminating zero: a text of 5 characters gets a buffer of 6.
  std::string buffer(static_cast<size_t>(length) + 1, '\0');
  const LRESULT copied =
      SendMessage(w, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()));
  // The procedure may report any count, so it is held between 0 and the length asked for, which
  // also cuts off the terminator.
  buffer.resize(static_cast<size_t>(std::clamp<LRESULT>(copied, 0, length)));
  return buffer;
}

const std::string& GetClassName(HWND w) {
  static const std::string none;
  WindowObject* self = LiveWindow(w);
  // The reference points into the window object and is good only while that window lives.
  return self ? self->className : none;
}

BOOL InvalidateRect(HWND w, const RECT* r, BOOL erase) {
  (void)r;
  (void)erase;
  WindowObject* self = LiveWindow(w);
  if (!self) return FALSE;
  // Counts requests, not paintings: three calls before one UpdateWindow add 3 here but send one
  // WM_PAINT.
  ++self->repaints;
  self->needsPaint = true;
  return TRUE;
}

BOOL UpdateWindow(HWND w) {
  WindowObject* self = LiveWindow(w);
  if (!self) return FALSE;
  if (self->needsPaint) {
    // Cleared before painting, so that an InvalidateRect from the WM_PAINT handler is kept for the
    // next UpdateWindow.
    self->needsPaint = false;
    SendMessage(w, WM_PAINT, 0, 0);
  }
  return TRUE;
}

int RepaintCount(HWND w) {
  WindowObject* self = LiveWindow(w);
  return self ? self->repaints : 0;
}

HWND SetFocus(HWND w) {
  FocusState& state = Focus();
  if (w && !LiveWindow(w)) return nullptr;
  HWND previous = state.focus;
  if (previous == w) return previous;
  // Set before WM_KILLFOCUS goes out, so that the handler sees the new focus and its own SetFocus
  // call can override it.
  state.focus = w;
  if (previous) SendMessage(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(w), 0);
  // A window that took the focus back while losing it (a box that refuses
  // its text) keeps it: the window meant to get it never has it.
  if (state.focus != w) return previous;
  if (w) SendMessage(w, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
  return previous;
}

HWND GetFocus() { return Focus().focus; }

HWND GetActiveWindow() { return Focus().active; }

HWND SetActiveWindow(HWND w) {
  FocusState& state = Focus();
  if (w && !LiveWindow(w)) return nullptr;
  HWND previous = state.active;
  // Only records the handle; no activation message is sent.
  state.active = w;
  return previous;
}

WNDPROC SetWindowProc(HWND w, WNDPROC proc) {
  WindowObject* self = LiveWindow(w);
  // For a dead handle the answer is an empty procedure, which must not be called.
  if (!self) return {};
  WNDPROC previous = std::move(self->proc);
  self->proc = std::move(proc);
  // A window without a procedure of its own passes everything to the
  // class's handling; hand that out so that a subclass can call it.
  if (!previous) previous = DefWindowProc;
  return previous;
}

void SetWindowUserData(HWND w, void* data) {
  // Only the pointer is kept; FreeWindow does not release what it points to, so that stays with
  // the caller.
  if (WindowObject* self = LiveWindow(w)) self->userData = data;
}

void* GetWindowUserData(HWND w) {
  WindowObject* self = LiveWindow(w);
  return self ? self->userData : nullptr;
}

// Counts child windows too, and a window being destroyed until FreeWindow takes it out of the set.
size_t LiveWindowCount() { return LiveWindows().size(); }
