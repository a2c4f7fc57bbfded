/*
 * Creates a modeless child window from a dialog template and passes its WM_COMMAND messages to the
 * owner window.
 */
#include "platform/mfc/dialog_bar.h"

#include "platform/mfc/module_state.h"
#include "platform/win/dialog.h"

CDialogBar::~CDialogBar() {
  if (HasWindow()) DestroyWindow();
}

BOOL CDialogBar::Create(CWnd* owner, UINT templateId, UINT style, UINT id) {
  if (HasWindow() || !owner || !owner->GetSafeHwnd()) return FALSE;
  const DialogTemplate* found = FindDialogTemplate(CurrentResourceModule(), templateId);
  if (!found) return FALSE;
  // The template found is shared and const, so the style changes are made on a copy.
  DialogTemplate bar = *found;
  // A bar is a visible child, never a popup of its own.
  bar.style = (bar.style & ~WS_POPUP & ~WS_CAPTION) | WS_CHILD | WS_VISIBLE;
  owner_ = owner->GetSafeHwnd();
  style_ = style;
  // The procedure captures the handle by value and not the bar object; it tests the handle on each
  // command because the owner may be gone by then.
  const HWND ownerWindow = owner_;
  const HWND window = CreateDialogIndirectParam(
      CurrentResourceModule(), &bar, ownerWindow,
      [ownerWindow](HWND, UINT msg, WPARAM wp, LPARAM lp) -> INT_PTR {
        // The controls' commands belong to the owner.
        if (msg == WM_COMMAND && IsWindow(ownerWindow)) {
          ::SendMessage(ownerWindow, WM_COMMAND, wp, lp);
          return TRUE;
        }
        return FALSE;
      },
      0);
  if (!window) return FALSE;
  // The template supplies no child id for the bar itself, so it is set once the window exists.
  SetWindowLong(window, GWL_ID, LONG(id));
  AttachWindow(window);
  return TRUE;
}

HWND CDialogBar::GetDlgItem(int id) const { return ::GetDlgItem(GetSafeHwnd(), id); }
