// The script's commands around a zone's loading: keys typed ahead while rows
// are read, the row a user clicks in the list, the current row, and how much
// clock time each row read costs.
#include "hostapp/app/host_session.h"
#include "hostapp/app/script_arguments.h"
#include "hostapp/app/zone_window.h"
#include "platform/tlx/qobjlist.h"

namespace hostapp {

namespace {

// A day per row is more than any script needs.
constexpr long kMaxRowCostMs = 24L * 3600 * 1000;
// The wParam of a press: the left button is down.
constexpr WPARAM kLeftButtonDown = 0x0001;

CQObjList& ShownList(IDispatch* control, const std::string& tag) {
  CQObjList* list = FindListControl(ControlWindow(control));
  if (!list) throw ScriptError(tag + ": the zone shows no list");
  return *list;
}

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

void HostSession::QueueKeys(const std::string& tag, const std::vector<std::string>& keys) {
  HostedZone& zone = Zone(tag);
  HWND window = ControlWindow(zone.control.Get());
  if (!window) throw ScriptError("the zone " + tag + " has no window");
  std::vector<UINT> virtualKeys;
  for (const std::string& name : keys) {
    UINT key = 0;
    if (!VirtualKeyByName(name, &key))
      throw ScriptError("no key is named \"" + name + "\" (keys: " + KeyNames() + ")");
    virtualKeys.push_back(key);
  }
  for (UINT key : virtualKeys) loads_.QueueKey(window, key);
}

void HostSession::SelectRow(const std::string& tag, const std::string& rowText) {
  HostedZone& zone = Zone(tag);
  CQObjList& list = ShownList(zone.control.Get(), tag);
  if (list.GetRowCount() == 0) throw ScriptError(tag + ": the list has no rows");
  const int row =
      int(NumberArgument(rowText, 1, list.GetRowCount(), "the row (1 is the first)")) - 1;
  HWND window = list.GetSafeHwnd();
  if (!IsWindowVisible(window)) throw ScriptError(tag + ": the list is not shown");
  if (!ScrollToRow(list, row)) throw ScriptError(tag + ": the row cannot be scrolled into view");
  // A click as the user gives it: the list tells the zone of the new row.
  const POINT point = RowPoint(list, row);
  const LPARAM at = MAKELPARAM(WORD(point.x), WORD(point.y));
  SendMessage(window, WM_LBUTTONDOWN, kLeftButtonDown, at);
  if (IsWindow(window)) SendMessage(window, WM_LBUTTONUP, 0, at);
}

void HostSession::PrintCurrentRow(const std::string& tag) {
  HostedZone& zone = Zone(tag);
  const CQObjList& list = ShownList(zone.control.Get(), tag);
  const int row = list.GetCurrentRow();
  if (row < 0) {
    script_.Print("current: none");
    return;
  }
  script_.Print("current: " + std::to_string(row + 1));
  script_.Print("row: " + list.GetRowText(row));
}

void HostSession::SetRowCost(const std::string& ms) {
  loads_.SetRowCost(DWORD(NumberArgument(ms, 0, kMaxRowCostMs, "the time per row")));
}

}  // namespace hostapp
