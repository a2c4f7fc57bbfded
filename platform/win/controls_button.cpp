// Buttons: push buttons, check boxes (two- and three-state), radio buttons
// and group boxes. A click is a press and a release of the left button (or
// the space bar); automatic buttons change their state before BN_CLICKED.
#include <algorithm>

#include "platform/win/controls.h"
#include "platform/win/window_object.h"

using win_detail::LiveWindow;

namespace {

struct ButtonState : ControlState {
  bool pressed = false;
};

DWORD TypeOf(const WindowObject& w) { return w.style & BS_TYPEMASK; }

bool IsRadio(const WindowObject& w) {
  return w.kind == WindowKind::kButton &&
         (TypeOf(w) == BS_RADIOBUTTON || TypeOf(w) == BS_AUTORADIOBUTTON);
}

// An automatic radio button takes the check from the other automatic radio
// buttons of its group: the siblings from the nearest WS_GROUP window at or
// before it up to the next WS_GROUP window.
void UncheckGroupSiblings(HWND w) {
  WindowObject* parent = LiveWindow(w->parent);
  if (!parent) return;
  const std::vector<HWND>& siblings = parent->children;
  const auto at = std::find(siblings.begin(), siblings.end(), w);
  if (at == siblings.end()) return;
  auto first = at;
  while (first != siblings.begin() && !((*first)->style & WS_GROUP)) --first;
  auto last = at + 1;
  while (last != siblings.end() && !((*last)->style & WS_GROUP)) ++last;
  for (auto it = first; it != last; ++it) {
    if (*it != w && IsRadio(**it) && TypeOf(**it) == BS_AUTORADIOBUTTON) (*it)->checkState = 0;
  }
}

void Click(HWND w) {
  WindowObject& self = *LiveWindow(w);
  switch (TypeOf(self)) {
    case BS_AUTOCHECKBOX:
      self.checkState = self.checkState == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
      break;
    case BS_AUTO3STATE:
      self.checkState = (self.checkState + 1) % 3;
      break;
    case BS_AUTORADIOBUTTON:
      self.checkState = BST_CHECKED;
      UncheckGroupSiblings(w);
      break;
    default:
      break;
  }
  win_detail::NotifyParent(w, BN_CLICKED);
}

// Releasing a pressed button clicks it.
void Release(HWND w) {
  ButtonState& state = *win_detail::StateOf<ButtonState>(w);
  if (!state.pressed) return;
  state.pressed = false;
  Click(w);
}

}  // namespace

LRESULT win_detail::ButtonClassMessage(HWND w, UINT msg, WPARAM wp, LPARAM lp, bool* handled) {
  (void)lp;
  WindowObject& self = *LiveWindow(w);
  const bool groupBox = TypeOf(self) == BS_GROUPBOX;
  *handled = true;
  switch (msg) {
    case BM_GETCHECK:
      return static_cast<LRESULT>(self.checkState);
    case BM_SETCHECK:
      self.checkState = wp;
      return 0;
    case BM_GETSTATE: {
      LRESULT state = static_cast<LRESULT>(self.checkState);
      if (StateOf<ButtonState>(w)->pressed) state |= BST_PUSHED;
      if (GetFocus() == w) state |= BST_FOCUS;
      return state;
    }
    case BM_SETSTATE:
      StateOf<ButtonState>(w)->pressed = wp != 0;
      return 0;
    case BM_SETSTYLE:
      self.style = (self.style & ~BS_TYPEMASK) | (static_cast<DWORD>(wp) & BS_TYPEMASK);
      if (lp) InvalidateRect(w, nullptr, TRUE);
      return 0;
    case BM_CLICK:
      if (groupBox || !IsWindowEnabled(w)) return 0;
      SendMessage(w, WM_LBUTTONDOWN, 0, 0);
      SendMessage(w, WM_LBUTTONUP, 0, 0);
      return 0;
    case WM_LBUTTONDOWN:
      // A group box is only a frame: clicks pass through it.
      if (groupBox) return 0;
      StateOf<ButtonState>(w)->pressed = true;
      SetFocus(w);
      return 0;
    case WM_LBUTTONUP:
      if (!groupBox) Release(w);
      return 0;
    case WM_KEYDOWN:
      if (wp == VK_SPACE && !groupBox) StateOf<ButtonState>(w)->pressed = true;
      return 0;
    case WM_KEYUP:
      if (wp == VK_SPACE && !groupBox) Release(w);
      return 0;
    default:
      *handled = false;
      return 0;
  }
}
