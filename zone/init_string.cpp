// The init string the host keeps for the zone.
#include "zone/zone_ctrl.h"

std::string ZoneCtrl::GetInitString() { return initString_; }
