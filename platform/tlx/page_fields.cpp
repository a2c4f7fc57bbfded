/*
 * Moves the focus by field number and hands a Tab on a page's last control to the host. Both
 * functions test focus by walking up the parents, so a control's inner child counts as the
 * control.
 */
#include "platform/tlx/page_fields.h"

#include "platform/win/dialog.h"

namespace {

constexpr WPARAM kTabForward = 1;

bool IsWithin(HWND w, HWND ancestor) {
  for (; w; w = GetParent(w)) {
    if (w == ancestor) return true;
  }
  return false;
}

HWND FieldControl(HWND page, const UINT* fieldTable, int fieldCount, WPARAM field) {
  // Field numbers count from 1: field 3 reads entry 2, and 0 is refused before the subtraction
  // could wrap.
  if (!fieldTable || field < 1 || field > WPARAM(fieldCount)) return nullptr;
  return GetDlgItem(page, int(fieldTable[field - 1]));
}

}  // namespace

void TLX_SetField(HWND page, const UINT* fieldTable, int fieldCount, WPARAM field, HWND* focus) {
  if (focus) *focus = nullptr;
  if (!page || !IsWindow(page)) return;
  HWND target = FieldControl(page, fieldTable, fieldCount, field);
  if (!target) {
    if (IsWithin(GetFocus(), page)) {
      if (focus) *focus = GetFocus();
      return;
    }
    target = GetNextDlgTabItem(page, nullptr, FALSE);
  }
  if (!target) return;
  SetFocus(target);
  if (focus) *focus = target;
}

BOOL TLX_PPageTabKey(HWND page, const MSG* msg, HWND /*first*/, HWND last) {
  if (!msg || msg->message != WM_KEYDOWN || msg->wParam != VK_TAB) return FALSE;
  if (!page || !IsWindow(page) || !IsWithin(msg->hwnd, page)) return FALSE;
  if (!last) last = GetNextDlgTabItem(page, nullptr, TRUE);
  // A combo box's inner edit may hold the focus, so a plain comparison with `last` would miss it.
  if (!last || !IsWithin(GetFocus(), last)) return FALSE;
  static const UINT tab = RegisterWindowMessage("OV Tab");
  HWND host = GetParent(page);
  if (host) SendMessage(host, tab, kTabForward, reinterpret_cast<LPARAM>(page));
  return TRUE;
}
