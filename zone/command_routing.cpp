// The context menu's commands: each id runs its action, and the control
// answers the state of its commands when the framework asks.
#include "platform/mfc/cmd_ui.h"
#include "zone/zone_command_ids.h"
#include "zone/zone_ctrl.h"

BOOL ZoneCtrl::OnCommand(WPARAM wp, LPARAM lp) {
  using namespace zone_cmd;
  switch (LOWORD(wp)) {
    case kProperties:
      OnOpenRecord();
      break;
    case kDelete:
      OnDeleteRecord();
      break;
    case kCreate:
      AddDocument(edition::kRecordDocumentType);
      break;
    case kRollUp:
      OnRollUp();
      break;
    case kAbout:
      AboutBox();
      break;
    case kEditCodes:
      OnEditCodes();
      break;
    case kSetColumns:
      OnSetListColumns();
      break;
    case kViewAll:
      OnViewAll();
      break;
    case kUseFilter:
      OnUseFilter();
      break;
    case kGoToContact:
      OnGoToContact();
      break;
    case kViewMine:
      OnViewMyContracts();
      break;
    default:
      break;
  }
  return COleControl::OnCommand(wp, lp);
}

BOOL ZoneCtrl::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) {
  using namespace zone_cmd;
  const bool stateQuery = code == CN_UPDATE_COMMAND_UI && extra && !handlerInfo;
  if (stateQuery && !queryFailed_ && id >= kFirstState && id <= kLastState &&
      id != kFrameworkState1 && id != kFrameworkState2) {
    static_cast<CCmdUI*>(extra)->Enable(CommandEnabled(id) ? TRUE : FALSE);
    return TRUE;
  }
  return COleControl::OnCmdMsg(id, code, extra, handlerInfo);
}

bool ZoneCtrl::CommandEnabled(UINT id) const {
  using namespace zone_cmd;
  const int row = list_ ? list_->GetCurrentRow() : -1;
  switch (id) {
    case kCurrentRow:
    case kProperties:
    case kDelete:
      return row >= 0;
    case kRollUp:
      return !viewAll_ && !ownRecords_;
    case kEditCodes:
      // Before a workspace gave a user there is no level to go by.
      return UserKnown() && userLevel_ < 2;
    case kGoToContact: {
      // Without a current row there is no contact to go to.
      if (row < 0) return false;
      const std::string contact = list_->GetString("ContactGUID", row);
      return !contact.empty() && contact != contactGuid_;
    }
    default:
      return true;
  }
}
