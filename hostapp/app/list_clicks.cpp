#include "hostapp/app/list_clicks.h"

#include <algorithm>

namespace hostapp {

namespace {

// The wParam of a press: the button that is down.
constexpr WPARAM kLeftButtonDown = 0x0001;
constexpr WPARAM kRightButtonDown = 0x0002;

// The point a user clicks on a row that is in view (or, for the row past
// the last, below the last row).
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

// The point of the row, brought into view; for -1 the place below the last
// row. False, with `error` set, when there is none.
bool PointOfRow(CQObjList& list, int row, POINT* point, std::string* error) {
  if (!IsWindowVisible(list.GetSafeHwnd())) {
    *error = "the list is not shown";
    return false;
  }
  if (row >= 0) {
    if (!ScrollToRow(list, row)) {
      *error = "the row cannot be scrolled into view";
      return false;
    }
    *point = RowPoint(list, row);
    return true;
  }
  *point = RowPoint(list, list.GetRowCount());
  RECT client{0, 0, 0, 0};
  GetClientRect(list.GetSafeHwnd(), &client);
  if (point->y >= client.bottom) {
    *error = "the list has no room below its last row";
    return false;
  }
  return true;
}

}  // namespace

bool UserRightClickList(CQObjList& list, int row, std::string* error) {
  POINT point{0, 0};
  if (!PointOfRow(list, row, &point, error)) return false;
  HWND window = list.GetSafeHwnd();
  const LPARAM at = MAKELPARAM(WORD(point.x), WORD(point.y));
  SendMessage(window, WM_RBUTTONDOWN, kRightButtonDown, at);
  if (IsWindow(window)) SendMessage(window, WM_RBUTTONUP, 0, at);
  return true;
}

bool UserClickListRow(CQObjList& list, int row, bool doubleClick, std::string* error) {
  POINT point{0, 0};
  if (row < 0 || !PointOfRow(list, row, &point, error)) {
    if (row < 0) *error = "there is no such row";
    return false;
  }
  HWND window = list.GetSafeHwnd();
  // As the user gives it: the list tells its parent of the new row, and of
  // the double-click after the first click.
  const LPARAM at = MAKELPARAM(WORD(point.x), WORD(point.y));
  SendMessage(window, WM_LBUTTONDOWN, kLeftButtonDown, at);
  if (IsWindow(window)) SendMessage(window, WM_LBUTTONUP, 0, at);
  if (doubleClick && IsWindow(window)) {
    SendMessage(window, WM_LBUTTONDBLCLK, kLeftButtonDown, at);
    if (IsWindow(window)) SendMessage(window, WM_LBUTTONUP, 0, at);
  }
  return true;
}

bool UserClickListHeader(CQObjList& list, const std::string& field, std::string* error) {
  HWND window = list.GetSafeHwnd();
  if (!IsWindowVisible(window)) {
    *error = "the list is not shown";
    return false;
  }
  const int column = list.FindColumn(field);
  if (column < 0) {
    *error = "the list shows no field " + field;
    return false;
  }
  // The headers of the shown columns stand side by side from the left.
  const std::vector<ListColumn>& columns = list.Columns();
  int left = 0;
  for (int i = 0; i < column; ++i)
    if (!columns[size_t(i)].Hidden()) left += columns[size_t(i)].width * CQObjList::kWidthUnit;
  const int width = columns[size_t(column)].width * CQObjList::kWidthUnit;
  RECT client{0, 0, 0, 0};
  GetClientRect(window, &client);
  if (columns[size_t(column)].Hidden() || width <= 0) {
    *error = "the column of " + field + " is hidden";
    return false;
  }
  if (left >= client.right) {
    *error = "the column of " + field + " is out of view";
    return false;
  }
  const int x = std::min(left + width / 2, int(client.right) - 1);
  const LPARAM at = MAKELPARAM(WORD(x), WORD(CQObjList::kHeaderHeight / 2));
  SendMessage(window, WM_LBUTTONDOWN, kLeftButtonDown, at);
  if (IsWindow(window)) SendMessage(window, WM_LBUTTONUP, 0, at);
  return true;
}

}  // namespace hostapp
