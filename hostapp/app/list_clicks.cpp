#include "hostapp/app/list_clicks.h"

namespace hostapp {

namespace {

// The wParam of a press: the left button is down.
constexpr WPARAM kLeftButtonDown = 0x0001;

// The point a user clicks on a row that is in view.
POINT RowPoint(const CQObjList& list, int row) {
  return POINT{1, CQObjList::kHeaderHeight + (row - list.GetTopRow()) * CQObjList::kRowHeight +
                      CQObjList::kRowHeight / 2};
}

// Scrolls line by line, as with the scroll bar's arrows, until the row is in
// view; false when it cannot be brought there.
bool ScrollToRow(CQObjList& list, int row) {
  HWND window = list.GetSafeHwnd();
  for (int step = 0; step <= list.GetRowCount(); ++step) {
    if (list.RowFromPoint(RowPoint(list, row)) == row) return true;
    const WORD request = row < list.GetTopRow() ? SB_LINEUP : SB_LINEDOWN;
    const int topBefore = list.GetTopRow();
    SendMessage(window, WM_VSCROLL, request, 0);
    if (list.GetTopRow() == topBefore) return false;
  }
  return false;
}

}  // namespace

bool UserClickListRow(CQObjList& list, int row, bool doubleClick, std::string* error) {
  HWND window = list.GetSafeHwnd();
  if (!IsWindowVisible(window)) {
    *error = "the list is not shown";
    return false;
  }
  if (!ScrollToRow(list, row)) {
    *error = "the row cannot be scrolled into view";
    return false;
  }
  // As the user gives it: the list tells its parent of the new row, and of
  // the double-click after the first click.
  const POINT point = RowPoint(list, row);
  const LPARAM at = MAKELPARAM(WORD(point.x), WORD(point.y));
  SendMessage(window, WM_LBUTTONDOWN, kLeftButtonDown, at);
  if (IsWindow(window)) SendMessage(window, WM_LBUTTONUP, 0, at);
  if (doubleClick && IsWindow(window)) {
    SendMessage(window, WM_LBUTTONDBLCLK, kLeftButtonDown, at);
    if (IsWindow(window)) SendMessage(window, WM_LBUTTONUP, 0, at);
  }
  return true;
}

}  // namespace hostapp
