// The icons of the host platform's resource library (tlxressv), as handles
// that an icon static shows (STM_SETICON).
#pragma once
#include "platform/com/types.h"

struct IconObject;
using HICON = IconObject*;

// The icon `iconId`; the library keeps it, so the same id gives the same
// handle, which the caller does not free. Null for an id of 0 or less.
PLATFORM_API HICON TLX_GetIcon(int iconId);
// The id an icon of TLX_GetIcon was made from; 0 for any other handle.
PLATFORM_API int TLX_GetIconId(HICON icon);
