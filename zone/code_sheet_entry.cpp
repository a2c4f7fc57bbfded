// The entry to the quick-pick code sheet: only a known user below level 2
// may edit the codes, and only when the code table opens in the database.
#include "platform/mfc/module_state.h"
#include "zone/code_sheet.h"
#include "zone/zone_command_ids.h"
#include "zone/zone_ctrl.h"
#include "zone/zone_recordset.h"

void ZoneCtrl::OnEditCodes() {
  if (!CommandEnabled(zone_cmd::kEditCodes)) return;
  WritableRecordset codes(isOdbc_, databaseName_);
  if (!codes.Created()) return;
  // A database without the code table shows nothing.
  if (FAILED(codes.Open(std::string(" SELECT * FROM ") + edition::kQuickPickTable +
                        " WHERE DataField = '[Type]'")))
    return;
  ShowCodeSheet();
}

void ZoneCtrl::ShowCodeSheet() {
  ModuleStateScope module(ThisModuleInstance());
  CQCodes sheet("编辑代码", GetSafeHwnd(), databaseName_, isOdbc_ ? TRUE : FALSE, 0);
  sheet.DoModal();
}
