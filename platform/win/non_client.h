// The window's frame and caption: system metrics and version, non-client
// messages, regions, and the record of what was drawn on a window's
// non-client area (the system's caption, bitmaps copied onto it), which
// stands in for the screen.
#pragma once
#include <string>
#include <vector>

#include "platform/win/window.h"

constexpr UINT WM_NCPAINT = 0x0085;
constexpr UINT WM_NCACTIVATE = 0x0086;
constexpr DWORD WS_THICKFRAME = 0x00040000;
constexpr DWORD WS_MINIMIZE = 0x20000000;

constexpr int SM_CYCAPTION = 4;
constexpr int SM_CYBORDER = 6;
constexpr int SM_CXDLGFRAME = 7;
constexpr int SM_CYDLGFRAME = 8;
constexpr int SM_CXFRAME = 32;
constexpr int SM_CYFRAME = 33;
PLATFORM_API int GetSystemMetrics(int index);

// The system version: the major number in the low byte, the minor in the
// next. The system reports 4.0 until told otherwise (tests, the host).
PLATFORM_API DWORD GetVersion();
PLATFORM_API void SetSystemVersion(BYTE major, BYTE minor);

PLATFORM_API BOOL IsIconic(HWND w);
// The window's rectangle in screen coordinates (a child's is in its parent's
// client area; every other window's is on the screen).
PLATFORM_API RECT WindowRectOnScreen(HWND w);

// Regions: a set of rectangles (screen coordinates for non-client paints).
// WM_NCPAINT's wParam is a region, or 1 for the whole window.
struct RegionObject;
using HRGN = RegionObject*;
constexpr int RGN_DIFF = 4;
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;
constexpr int COMPLEXREGION = 3;
constexpr int RGN_ERROR = 0;
PLATFORM_API HRGN CreateRectRgnIndirect(const RECT* rect);
// `dest` becomes `a` without `b` (RGN_DIFF only); answers the kind of region.
PLATFORM_API int CombineRgn(HRGN dest, HRGN a, HRGN b, int mode);
PLATFORM_API BOOL RectInRegion(HRGN region, const RECT* rect);
PLATFORM_API std::vector<RECT> RegionRects(HRGN region);
PLATFORM_API BOOL DeleteObject(HRGN region);
PLATFORM_API size_t LiveRegionCount();

// Asking for a repaint of the frame (RDW_FRAME | RDW_INVALIDATE): noted in
// the window's non-client record as "frame repaint asked".
constexpr UINT RDW_INVALIDATE = 0x0001;
constexpr UINT RDW_FRAME = 0x0400;
PLATFORM_API BOOL RedrawWindow(HWND w, const RECT* rect, HRGN region, UINT flags);

// What was drawn on the window's frame, a line each, oldest first:
//   "system frame"                       the default non-client painting
//   "system caption: TEXT (active|inactive)"  the system drew the caption
//   "copy L,T,R,B: WHAT"                 a bitmap copied onto the window
//   "frame repaint asked"
PLATFORM_API const std::vector<std::string>& NonClientRecord(HWND w);
PLATFORM_API void AddNonClientRecord(HWND w, std::string line);
PLATFORM_API void ClearNonClientRecord(HWND w);
