// The script's commands around a zone's loading: keys typed at the list (or
// ahead, while a reload is due, for the rows it reads), the row a user
// clicks in the list, the current row, and how much clock time each row
// read costs.
#include "hostapp/app/host_session.h"
#include "hostapp/app/list_clicks.h"
#include "hostapp/app/script_arguments.h"
#include "hostapp/app/zone_window.h"
#include "platform/tlx/qobjlist.h"
#include "platform/win/message_loop.h"

namespace hostapp {

namespace {

// A day per row is more than any script needs.
constexpr long kMaxRowCostMs = 24L * 3600 * 1000;

}  // namespace

CQObjList& HostSession::ZoneList(const std::string& tag) {
  HostedZone& zone = Zone(tag);
  CQObjList* list = FindListControl(ControlWindow(zone.control.Get()));
  if (!list) throw ScriptError(tag + ": the zone shows no list");
  return *list;
}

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
  // While the zone's reload is due the keys wait for its loading, one per
  // row read; otherwise they reach the list at once, each handled before the
  // next is typed.
  if (WindowTimerCount(window) > 0) {
    for (UINT key : virtualKeys) loads_.QueueKey(window, key);
    return;
  }
  CQObjList& list = ZoneList(tag);
  HWND listWindow = list.GetSafeHwnd();
  for (UINT key : virtualKeys) {
    if (!IsWindow(listWindow)) throw ScriptError(tag + ": the list is gone");
    SendMessage(listWindow, WM_KEYDOWN, key, 0);
    loads_.PumpPostedMessages();
  }
}

void HostSession::SelectRow(const std::string& tag, const std::string& rowText) {
  CQObjList& list = ZoneList(tag);
  const int row = ZoneRowArgument(list, rowText, tag, false);
  // A click as the user gives it: the list tells the zone of the new row.
  std::string error;
  if (!UserClickListRow(list, row, false, &error)) throw ScriptError(tag + ": " + error);
}

void HostSession::PrintCurrentRow(const std::string& tag) {
  const CQObjList& list = ZoneList(tag);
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
