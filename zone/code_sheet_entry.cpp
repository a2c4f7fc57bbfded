// The entry to the quick-pick code sheet: only a known user below level 2
// may edit the codes, and only when the code table opens in the database.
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
  // The sheet's pages are not part of this module yet: the entry ends once
  // the user and the table are checked.
}
