// Loading the list.
#include "zone/zone_ctrl.h"

void ZoneCtrl::LoadList() {
  if (list_) list_->ClearList();
  reloadPending_ = false;
}

HBITMAP ZoneCtrl::GetRowIcon(int, COLORREF, IUnknown*) { return nullptr; }
