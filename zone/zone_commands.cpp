// Zone command strings: the groups the host (ExecuteCmd, InitString) and the
// funnel chart send, and the state exchange with the funnel chart.
#include <array>
#include <cstdio>
#include <cstdlib>

#include "common/command_string.h"
#include "common/edition.h"
#include "platform/mfc/exceptions.h"
#include "platform/tlx/string_array.h"
#include "zone/zone_ctrl.h"

namespace {

// Host update codes that restart the reload timer.
bool IsReloadCode(long code) { return code == 4 || code == 5 || code == 13 || code == 14; }
constexpr long kFilterChangedCode = 26;

// An argument read as a number: its leading decimal digits (after an
// optional sign); 0 for an argument that is absent or not a number.
long NumberArgument(std::span<const std::string> args, size_t i) {
  if (i >= args.size()) return 0;
  return std::strtol(args[i].c_str(), nullptr, 10);
}

std::string Upper(const char* text) {
  std::string upper(text);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return upper;
}

}  // namespace

BOOL ZoneCtrl::ExecuteCmd(const std::string& command) {
  static const std::string kSendStates = Upper(edition::kSendStatesCommand);
  std::array<std::string, kMaxCommandGroups> groups;
  int groupCount = 0;
  SplitCommandGroups(command, groups, &groupCount);
  BOOL answer = FALSE;
  std::array<std::string, kMaxCommandArgs> args;
  for (int g = 0; g < groupCount; ++g) {
    std::string name;
    int argCount = 0;
    answer = ParseCommand(groups[size_t(g)], &name, args, &argCount);
    if (!answer) continue;
    const std::span<const std::string> given(args.data(), size_t(argCount));
    if (name == "SETSTATES") {
      RunSetStates(given);
    } else if (name == "SETLISTCOLUMNS") {
      if (!RunSetListColumns(given)) return FALSE;
    } else if (name == "ONUPDATE") {
      RunOnUpdate(given);
    } else if (name == kSendStates) {
      SendStates();
    }
  }
  return answer;
}

void ZoneCtrl::RunSetStates(std::span<const std::string> args) {
  viewAll_ = false;
  ownRecords_ = NumberArgument(args, 4) != 0;
  // The filter now in use is the contact set's current one.
  useFilter_ = true;
  ReadFilterText();
  if (NumberArgument(args, 0) != 0) OnRollUp();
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
  const long code = NumberArgument(args, 0);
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
