// Zone command strings: the groups the host (ExecuteCmd, InitString) and the
// funnel chart send, and the state exchange with the funnel chart.
#include <cstdio>

#include "common/command_string.h"
#include "common/edition.h"
#include "platform/mfc/exceptions.h"
#include "platform/tlx/string_array.h"
#include "zone/zone_ctrl.h"

namespace {

// Host update codes that restart the reload timer.
bool IsReloadCode(long code) { return code == 4 || code == 5 || code == 13 || code == 14; }
constexpr long kFilterChangedCode = 26;

}  // namespace

BOOL ZoneCtrl::ExecuteCmd(const std::string& command) {
  static const std::string kSendStates = CommandNameOf(edition::kSendStatesCommand);
  return RunCommandGroups(command, [this](const std::string& name,
                                          std::span<const std::string> given) {
    if (name == "SETSTATES") {
      RunSetStates(given);
    } else if (name == "SETLISTCOLUMNS") {
      // A string array that cannot be made ends the command string.
      if (!RunSetListColumns(given)) return false;
    } else if (name == "ONUPDATE") {
      RunOnUpdate(given);
    } else if (name == kSendStates) {
      SendStates();
    }
    return true;
  });
}

void ZoneCtrl::RunSetStates(std::span<const std::string> args) {
  viewAll_ = false;
  ownRecords_ = CommandNumber(args, 4) != 0;
  // The filter now in use is the contact set's current one.
  useFilter_ = true;
  ReadFilterText();
  if (CommandNumber(args, 0) != 0) OnRollUp();
  SendStates();
}

bool ZoneCtrl::RunSetListColumns(std::span<const std::string> args) {
  try {
    _QStringArrayDual columns;
    if (!columns.CreateDispatch() || !columns.Init()) ThrowMemoryException();
    for (const std::string& column : args) columns.AddItem(column);
    if (list_) {
      list_->ClearList();
      if (!args.empty()) list_->SetListColumns(columns.GetInterface());
    } else if (!args.empty()) {
      // Kept until the list exists.
      pendingColumns_.Attach(columns.DetachDispatch());
    }
  } catch (const CException&) {
    return false;
  }
  totalsShown_ = true;
  if (HasWindow()) {
    RECT client{0, 0, 0, 0};
    GetClientRect(&client);
    LayOut(client.right, client.bottom);
  }
  if (list_) list_->Invalidate();
  return true;
}

void ZoneCtrl::RunOnUpdate(std::span<const std::string> args) {
  const long code = CommandNumber(args, 0);
  if (code == kFilterChangedCode) {
    if (!useFilter_) return;
    ReadFilterText();
  } else if (!IsReloadCode(code)) {
    return;
  }
  if (IsVisible()) RestartReloadTimer();
}

void ZoneCtrl::SendStates() {
  if (ownRecords_) return;
  char states[64];
  std::snprintf(states, sizeof states, edition::kStatesFormat, rollUp_ ? 1 : 0, viewAll_ ? 1 : 0,
                useFilter_ ? 1 : 0, 0, 0);
  host_.TagExecuteCmd(edition::kGraphTag, states);
  host_.TagExecuteCmd(edition::kFunnelProgId, states);
}

// The switches: each reloads with the timer and tells the funnel chart.
void ZoneCtrl::OnRollUp() {
  rollUp_ = !rollUp_;
  RestartReloadTimer();
  SendStates();
}

void ZoneCtrl::OnViewAll() {
  viewAll_ = !viewAll_;
  RestartReloadTimer();
  SendStates();
}

void ZoneCtrl::OnUseFilter() {
  useFilter_ = !useFilter_;
  if (useFilter_) {
    ReadFilterText();
  } else {
    filterText_.clear();
  }
  RestartReloadTimer();
  SendStates();
}
