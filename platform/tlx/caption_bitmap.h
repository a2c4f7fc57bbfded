// The platform's shaded caption: a bitmap of the caption rectangle that
// shades from the caption colour, with the window's text on it.
#pragma once
#include <string>

#include "platform/mfc/gdi.h"
#include "platform/mfc/wnd.h"

// Builds the caption bitmap of `window` in `bitmaps[state > 0 ? 1 : 0]` (a
// pair: inactive, active) the size of `rect`, showing `text` and
// `secondText` (when not empty) shaded from `color` when active, from grey
// when not; answers that bitmap, or null when it cannot be made.
PLATFORM_API CBitmap* GetCaptionBitmap(CWnd* window, CBitmap* bitmaps, const RECT& rect,
                                       const std::string& text, const std::string& secondText,
                                       COLORREF color, int state);
