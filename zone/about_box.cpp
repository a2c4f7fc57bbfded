// The About box.
#include "platform/mfc/dialog.h"
#include "zone/zone_ctrl.h"
#include "zone/zone_resource_ids.h"

void ZoneCtrl::AboutBox() {
  CDialog about(zone_res::kAboutDialog, GetSafeHwnd());
  // Blocks until the box is closed; the result is not used.
  about.DoModal();
}
