// What the host's property pages tell the host ("OV Command", always sent,
// so that the host has handled it before the page goes on).
#pragma once
#include "platform/win/window.h"

// The wParam of "OV Command": the record page's data-block address (or 0:
// the sibling pages write their fields back), the record or its payment
// items were written, the record's contact changed.
inline constexpr WPARAM kCommandPageDataAddress = 4;
inline constexpr WPARAM kCommandContactChanged = 5;
inline constexpr WPARAM kCommandRecordWritten = 7;

// "OV Command" 4 with `address` as lParam to the active window; nothing when
// no window is active. `page` is the sending page's window.
PLATFORM_API void SendPageDataAddress(HWND page, LPARAM address);
// "OV Command" 7 to `window` and then to each of its ancestors, at most
// four; nothing at all when the window has no parent.
PLATFORM_API void NotifyParentChain(HWND window);
// "OV Command" 5 to the active window and up to five of its ancestors;
// nothing when no window is active.
PLATFORM_API void NotifyContactChanged();
