// Registering zone controls and document property pages with the host: the
// host lists them under its own registry keys.
#pragma once
#include <string>

#include "platform/com/guid.h"

// One subkey per zone control ProgID, with the two numbers it was
// registered with as "MajorVersion" and "MinorVersion".
inline constexpr const char* kHostZoneListKey =
    "HKEY_LOCAL_MACHINE\\Software\\Orvo\\Contact\\4.0\\Zones";
// One subkey per page class id ("{...}"), with "CaptionId" and "Caption" (the
// caption string of the current module).
inline constexpr const char* kHostPageListKey =
    "HKEY_LOCAL_MACHINE\\Software\\Orvo\\Contact\\4.0\\DocumentPages";

PLATFORM_API BOOL TLX_RegisterOVZoneCtrl(const char* progId, LONG major, LONG minor);
PLATFORM_API BOOL TLX_UnRegisterOVZoneCtrl(const char* progId);
PLATFORM_API BOOL TLX_RegisterOVPropertyPage(REFCLSID clsid, UINT captionId);
PLATFORM_API BOOL TLX_UnRegisterOVPropertyPage(REFCLSID clsid);
