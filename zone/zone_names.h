// The list zone's class names, which differ between the editions.
#pragma once
#include "common/edition.h"

#if defined(EDITION_KVR)
#define ZONE_CTRL_CLASS KvrZoneCtrl
#define ZONE_PAGE_CLASS KvrZonePropPage
#define ZONE_MODULE_CLASS KvrZoneModule
#else
#define ZONE_CTRL_CLASS PlxZoneCtrl
#define ZONE_PAGE_CLASS PlxZonePropPage
#define ZONE_MODULE_CLASS PlxZoneModule
#endif
