// Zone command strings: the funnel's own states (SetStates, its InitString),
// the list zone's states (KvrStates) and the host's updates (OnUpdate).

#include "common/command_string.h"
#include "common/edition.h"
#include "funnel/funnel_ctrl.h"
#include "funnel/funnel_resource_ids.h"
#include "platform/mfc/dialog_bar.h"
#include "platform/win/controls.h"

namespace {

bool IsRebuildCode(long code) { return code == 4 || code == 5 || code == 13 || code == 14; }
constexpr long kFilterChangedCode = 26;

std::string TextArgument(std::span<const std::string> args, size_t i) {
  return i < args.size() ? args[i] : std::string();
}

int Flag(bool on) { return on ? 1 : 0; }

}  // namespace

BOOL FunnelCtrl::ExecuteCmd(const std::string& command) {
  static const std::string kStates = CommandNameOf(edition::kStatesCommand);
  return RunCommandGroups(command, [this](const std::string& name,
                                          std::span<const std::string> given) {
    if (name == "SETSTATES") {
      RunSetStates(given);
    } else if (name == kStates) {
      RunStates(given);
    } else if (name == "ONUPDATE") {
      RunOnUpdate(given);
    }
    // A name that matches no branch also gives true, so RunCommandGroups cannot tell it from one
    // that ran.
    return true;
  });
}

// The order must match the indexes RunSetStates reads. With the flags at their initial values,
// view V and field F this gives [SetStates(0|V|F|1|0|1|0|0)].
std::string FunnelCtrl::GetInitString() {
  return "[SetStates(" + std::to_string(Flag(rotate_)) + "|" + view_ + "|" + detailField_ + "|" +
         std::to_string(Flag(useFilter_)) + "|" + std::to_string(Flag(allContacts_)) + "|" +
         std::to_string(Flag(rollUp_)) + "|" + std::to_string(Flag(force_)) + "|" +
         std::to_string(Flag(mine_)) + ")]";
}

void FunnelCtrl::RunSetStates(std::span<const std::string> args) {
  rotate_ = CommandNumber(args, 0) != 0;
  const std::string view = TextArgument(args, 1);
  const std::string detailField = TextArgument(args, 2);
  if (!view.empty()) {
    view_ = view;
    SelectListEntry(funnel_res::kViewList, view_);
  }
  if (!detailField.empty()) {
    detailField_ = detailField;
    SelectListEntry(funnel_res::kDetailList, detailField_);
  }
  useFilter_ = CommandNumber(args, 3) != 0;
  allContacts_ = CommandNumber(args, 4) != 0;
  rollUp_ = CommandNumber(args, 5) != 0;
  force_ = CommandNumber(args, 6) != 0;
  mine_ = CommandNumber(args, 7) != 0;
  // Comes after useFilter_ is set, since that flag decides whether the text is read or emptied.
  // BuildChart is not called here, unlike in RunStates.
  RefreshFilterText();
}

// The flags stand in another order than in SetStates: 1|0|1|0|0 means roll-up and filter on, the
// rest off.
void FunnelCtrl::RunStates(std::span<const std::string> args) {
  rollUp_ = CommandNumber(args, 0) != 0;
  allContacts_ = CommandNumber(args, 1) != 0;
  useFilter_ = CommandNumber(args, 2) != 0;
  force_ = CommandNumber(args, 3) != 0;
  mine_ = CommandNumber(args, 4) != 0;
  RefreshFilterText();
  BuildChart();
}

void FunnelCtrl::RunOnUpdate(std::span<const std::string> args) {
  const long code = CommandNumber(args, 0);
  if (code == kFilterChangedCode) {
    // With the filter off the text must stay unread, or the next build would be handed it.
    if (!useFilter_) return;
    filterText_ = GetFilterText();
  } else if (!IsRebuildCode(code)) {
    return;
  }
  // A hidden zone schedules nothing, though a changed filter text is already stored for its next
  // build.
  if (IsVisible()) ScheduleRebuild();
}

void FunnelCtrl::SelectListEntry(UINT listId, const std::string& text) {
  // Callers have stored the word already, so without a bar only the shown selection lags.
  if (!bar_ || !bar_->HasWindow()) return;
  const HWND list = bar_->GetDlgItem(int(listId));
  if (!list) return;
  // The search from -1 covers the whole list and ignores case. CB_SETCURSEL sends no
  // CBN_SELCHANGE, so this selection does not come back as a user's choice.
  const LRESULT found =
      ::SendMessage(list, CB_FINDSTRINGEXACT, WPARAM(-1), reinterpret_cast<LPARAM>(text.c_str()));
  // Nothing changes in the list when no entry matches.
  if (found != CB_ERR) ::SendMessage(list, CB_SETCURSEL, WPARAM(found), 0);
}

void FunnelCtrl::SendTagCommand(const std::string& tag, const std::string& command) {
  if (host_.IsBound()) host_.TagExecuteCmd(tag, command);
}
