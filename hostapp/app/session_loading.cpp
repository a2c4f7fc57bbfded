// The script's commands around a zone's loading: keys typed ahead while rows
// are read, the row a user clicks in the list, the current row, and how much
// clock time each row read costs.
#include "hostapp/app/host_session.h"
#include "hostapp/app/list_clicks.h"
#include "hostapp/app/script_arguments.h"
#include "hostapp/app/zone_window.h"
#include "platform/tlx/qobjlist.h"

namespace hostapp {

namespace {

// A day per row is more than any script needs.
constexpr long kMaxRowCostMs = 24L * 3600 * 1000;

CQObjList& ShownList(IDispatch* control, const std::string& tag) {
  CQObjList* list = FindListControl(ControlWindow(control));
  if (!list) throw ScriptError(tag + ": the zone shows no list");
  return *list;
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
  // A click as the user gives it: the list tells the zone of the new row.
  std::string error;
  if (!UserClickListRow(list, row, false, &error)) throw ScriptError(tag + ": " + error);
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
