// The bitmaps that list rows show, made from the resource library's icons.
#pragma once
#include "platform/mfc/gdi.h"

// The bitmap of icon `iconId` at `size` pixels on the background `color`;
// `dc` may be null (the screen). The library keeps it: the same arguments
// give the same handle, which the caller does not free. Null for an icon id
// of 0 or less or a size of 0 or less.
PLATFORM_API HBITMAP TLX_GetBitmapFromIcon(CDC* dc, int iconId, int size, COLORREF color);

// What a bitmap of TLX_GetBitmapFromIcon was made from.
struct RowBitmapInfo {
  int iconId = 0;
  int size = 0;
  COLORREF color = 0;
};
// False for a handle that TLX_GetBitmapFromIcon did not give.
PLATFORM_API bool TLX_GetBitmapInfo(HBITMAP bitmap, RowBitmapInfo* info);
