// User input through the controls' own messages.
#include "platform/win/user_input.h"

#include "platform/win/common_controls.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/modal.h"
#include "platform/win/text_chars.h"
#include "platform/win/window_object.h"

using win_detail::LiveWindow;

namespace {

// A window the user can reach: there, shown and enabled.
WindowObject* Reachable(HWND w) {
  WindowObject* self = LiveWindow(w);
  if (!self || !(self->style & WS_VISIBLE) || (self->style & WS_DISABLED)) return nullptr;
  return self;
}

// Goes through Reachable, so a control of the right kind still fails when it is hidden or
// disabled.
bool IsKind(HWND w, WindowKind kind) {
  WindowObject* self = Reachable(w);
  return self && self->kind == kind;
}

// The edit that takes typing for `control`: itself, or a combo box's edit.
HWND TypingTarget(HWND control) {
  WindowObject* self = Reachable(control);
  if (!self) return nullptr;
  if (self->kind == WindowKind::kComboBox) {
    // A combo box without an edit child gives null here, which IsKind turns down; that is how a
    // drop-down list refuses typing.
    HWND edit = GetDlgItem(control, static_cast<int>(kComboEditId));
    return IsKind(edit, WindowKind::kEdit) ? edit : nullptr;
  }
  return self->kind == WindowKind::kEdit ? control : nullptr;
}

// The nearest dialog holding the window: one built from a template here, or
// any window of the dialog class (the framework builds its own).
HWND DialogAround(HWND w) {
  // Starts at the parent, so a dialog does not count as being around itself.
  for (HWND p = GetParent(w); p; p = GetParent(p)) {
    if (IsDialogWindow(p) || GetClassName(p) == kDialogClassName) return p;
  }
  return nullptr;
}

bool IsPushButton(HWND w) {
  WindowObject* self = LiveWindow(w);
  if (!self || self->kind != WindowKind::kButton) return false;
  const DWORD type = self->style & BS_TYPEMASK;
  return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
}

void SendButtonCommand(HWND dialog, int id) {
  HWND button = GetDlgItem(dialog, id);
  // A disabled button blocks the command, but a missing one does not: the dialog still gets
  // WM_COMMAND, with a null control handle.
  if (button && !IsWindowEnabled(button)) return;
  SendMessage(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
              reinterpret_cast<LPARAM>(button));
}

// The keys the dialog manager takes before the control sees them.
bool DialogKey(HWND dialog, HWND w, UINT key) {
  // Needs a live window; UserPressKey checks that after moving the focus.
  WindowObject& self = *LiveWindow(w);
  switch (key) {
    case VK_RETURN: {
      if (self.kind == WindowKind::kEdit && (self.style & ES_MULTILINE) &&
          (self.style & ES_WANTRETURN)) {
        // False lets the key go on to the edit as ordinary messages, so Enter makes a new line
        // there.
        return false;
      }
      // An id of 0, from another kind of control or a push button without an id, falls through to
      // the dialog's default.
      int id = IsPushButton(w) ? GetDlgCtrlID(w) : 0;
      if (!id) {
        const LRESULT defId = SendMessage(dialog, DM_GETDEFID, 0, 0);
        // The id in the low word counts only when the high word is DC_HASDEFID.
        id = HIWORD(static_cast<uintptr_t>(defId)) == DC_HASDEFID ? LOWORD(defId) : IDOK;
      }
      SendButtonCommand(dialog, id);
      return true;
    }
    case VK_ESCAPE:
      // Sent directly rather than through SendButtonCommand, so the command goes out whether or
      // not the IDCANCEL button is enabled.
      SendMessage(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                  reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDCANCEL)));
      return true;
    case VK_TAB:
      SendMessage(dialog, WM_NEXTDLGCTL, 0, 0);
      return true;
    default:
      return false;
  }
}

// The character a key types without Shift, or 0.
char32_t CharacterOf(UINT key) {
  // These virtual key codes equal the control characters they type.
  if (key == VK_BACK || key == VK_TAB || key == VK_RETURN || key == VK_ESCAPE || key == VK_SPACE) {
    return key;
  }
  if (key >= '0' && key <= '9') return key;
  if (key >= 'A' && key <= 'Z') return key - 'A' + 'a';
  // For keys such as the arrows, UserPressKey then sends no WM_CHAR.
  return 0;
}

bool ChooseIn(HWND w, WindowKind kind, const std::string& text, bool doubleClick) {
  if (!IsKind(w, kind)) return false;
  // A combo box has no double click here, so `doubleClick` matters only for a list.
  if (kind == WindowKind::kComboBox) return win_detail::UserChoosesComboItem(w, text);
  return win_detail::UserChoosesListItem(w, text, doubleClick);
}

}  // namespace

bool UserTypeText(HWND control, const std::string& text) {
  HWND edit = TypingTarget(control);
  if (!edit || (LiveWindow(edit)->style & ES_READONLY)) return false;
  SetFocus(edit);
  // Moving the focus runs handlers in both windows, and one of them may have destroyed the edit.
  if (!LiveWindow(edit)) return false;
  // Selects everything, so that the first character typed replaces the old text.
  SendMessage(edit, EM_SETSEL, 0, static_cast<LPARAM>(-1));
  constexpr LPARAM kRepeatOnce = 1;
  if (text.empty()) {
    // No character follows to replace the selection, so Backspace has to remove it.
    SendMessage(edit, WM_CHAR, VK_BACK, kRepeatOnce);
    return true;
  }
  const std::u32string chars = win_detail::DecodeUtf8(text);
  // A handler may close the window in the middle of typing; the remaining characters are dropped
  // and the answer is still true.
  for (size_t i = 0; i < chars.size() && LiveWindow(edit); ++i) {
    char32_t c = chars[i];
    // For "\r\n" the '\n' is skipped and the '\r' sent, so the pair makes one Enter; a lone '\n'
    // becomes '\r' below.
    if (c == U'\r' && i + 1 < chars.size() && chars[i + 1] == U'\n') ++i;
    if (c == U'\n') c = U'\r';
    SendMessage(edit, WM_CHAR, static_cast<WPARAM>(c), kRepeatOnce);
  }
  return true;
}

bool UserClick(HWND control) {
  WindowObject* self = Reachable(control);
  if (!self) return false;
  if (self->kind == WindowKind::kButton) {
    if ((self->style & BS_TYPEMASK) == BS_GROUPBOX) return false;
    SendMessage(control, BM_CLICK, 0, 0);
    return true;
  }
  // The zero lParam puts the click at the top left corner of the client area.
  SendMessage(control, WM_LBUTTONDOWN, 0, 0);
  SendMessage(control, WM_LBUTTONUP, 0, 0);
  return true;
}

bool UserSetCheck(HWND button, UINT state) {
  if (!IsKind(button, WindowKind::kButton)) return false;
  // A three-state box may need two clicks to get round.
  for (int clicks = 0; clicks < 3; ++clicks) {
    const LRESULT now = SendMessage(button, BM_GETCHECK, 0, 0);
    if (now == static_cast<LRESULT>(state)) return true;
    if (!UserClick(button)) return false;
    // A radio button that is already checked stays so when clicked, so asking for it unchecked
    // ends here.
    if (SendMessage(button, BM_GETCHECK, 0, 0) == now) return false;  // clicking changes nothing
  }
  // Looks at the result of the third click, which the loop itself does not compare with `state`.
  return SendMessage(button, BM_GETCHECK, 0, 0) == static_cast<LRESULT>(state);
}

bool UserChooseComboItem(HWND combo, const std::string& text) {
  return ChooseIn(combo, WindowKind::kComboBox, text, false);
}

bool UserChooseListItem(HWND list, const std::string& text) {
  return ChooseIn(list, WindowKind::kListBox, text, false);
}

bool UserDoubleClickListItem(HWND list, const std::string& text) {
  return ChooseIn(list, WindowKind::kListBox, text, true);
}

bool UserClickListItemAt(HWND list, int index) {
  // The kind is tested first, so the list code is reached only for a reachable list box.
  return IsKind(list, WindowKind::kListBox) && win_detail::UserClicksListItemAt(list, index);
}

bool UserClickUpDown(HWND updown, bool up) {
  if (!IsKind(updown, WindowKind::kUpDown)) return false;
  RECT client{};
  GetClientRect(updown, &client);
  const bool horizontal = (LiveWindow(updown)->style & UDS_HORZ) != 0;
  LONG x = client.right / 2;
  LONG y = client.bottom / 2;
  if (horizontal) {
    // Quarter points fall clearly on either side of the middle where the control splits its
    // arrows: at width 40, up is 30 and down is 10.
    x = up ? client.right * 3 / 4 : client.right / 4;
  } else {
    y = up ? client.bottom / 4 : client.bottom * 3 / 4;
  }
  // A control too small to have two halves still has both arrows.
  if (!horizontal && client.bottom < 2) y = up ? -1 : 1;
  // At width 1 the split is at 0, so 1 lands on the up arrow and -1 on the down arrow.
  if (horizontal && client.right < 2) x = up ? 1 : -1;
  // The casts keep a -1 as 0xFFFF within its own word; the control reads it back as signed.
  const LPARAM at = MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y));
  constexpr WPARAM kLeftButton = 0x0001;
  SendMessage(updown, WM_LBUTTONDOWN, kLeftButton, at);
  SendMessage(updown, WM_LBUTTONUP, 0, at);
  return true;
}

bool UserPressKey(HWND w, UINT virtualKey) {
  if (!Reachable(w)) return false;
  SetFocus(w);
  if (!LiveWindow(w)) return false;
  // The dialog has first choice: a key it takes reaches the window as no key message at all.
  if (HWND dialog = DialogAround(w); dialog && DialogKey(dialog, w, virtualKey)) return true;
  constexpr LPARAM kKeyDown = 1;
  // Repeat count 1 with the two top bits set: the key was down and is now being released.
  constexpr LPARAM kKeyUp = static_cast<LPARAM>(0xC0000001);
  SendMessage(w, WM_KEYDOWN, virtualKey, kKeyDown);
  // The key-down handler may destroy the window, so it is checked before the character and again
  // before the release.
  if (const char32_t c = CharacterOf(virtualKey); c && LiveWindow(w)) {
    SendMessage(w, WM_CHAR, c, kKeyDown);
  }
  if (LiveWindow(w)) SendMessage(w, WM_KEYUP, virtualKey, kKeyUp);
  return true;
}
