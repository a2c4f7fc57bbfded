// Frame metrics, the system version, regions and the non-client record.
#include "platform/win/non_client.h"

#include <algorithm>
#include <set>

#include "platform/win/window_object.h"

using win_detail::LiveWindow;

// Regions are lists of rectangles behind raw pointers, and a set of live handles decides whether a
// pointer may be followed. Creating a region enters it in the set and DeleteObject takes it out,
// so null and deleted handles fail the lookup. CombineRgn cuts rectangles into pieces that
// RectInRegion then tests one by one. The non-client record is kept in the window object itself
// and reached through LiveWindow, so it is there only while the window is live.
struct RegionObject {
  std::vector<RECT> rects;
};

namespace {

DWORD& Version() {
  static DWORD version = 4;  // 4.0
  return version;
}

std::set<HRGN>& LiveRegions() {
  static std::set<HRGN> live;
  return live;
}

// Looks the pointer up by value without following it, so it can be asked about a handle already
// deleted.
RegionObject* Live(HRGN r) { return LiveRegions().count(r) ? r : nullptr; }

bool IsEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

// Right and bottom edges are exclusive: rectangles that merely touch do not meet.
bool Meet(const RECT& a, const RECT& b) {
  return std::max(a.left, b.left) < std::min(a.right, b.right) &&
         std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

// `a` without `b`, as up to four rectangles: above, below, left, right.
void Subtract(const RECT& a, const RECT& b, std::vector<RECT>* out) {
  if (!Meet(a, b)) {
    out->push_back(a);
    return;
  }
  // The upper and lower pieces take the full width and the side pieces only the shared rows, so
  // none overlap. Cutting {2,3,6,7} from {0,0,10,10} gives {0,0,10,3}, {0,7,10,10}, {0,3,2,7} and
  // {6,3,10,7}; a piece without area is dropped.
  const LONG top = std::max(a.top, b.top), bottom = std::min(a.bottom, b.bottom);
  const RECT pieces[] = {{a.left, a.top, a.right, top},
                         {a.left, bottom, a.right, a.bottom},
                         {a.left, top, std::max(a.left, b.left), bottom},
                         {std::min(a.right, b.right), top, a.right, bottom}};
  for (const RECT& p : pieces)
    if (!IsEmpty(p)) out->push_back(p);
}

}  // namespace

int GetSystemMetrics(int index) {
  switch (index) {
    case SM_CYCAPTION:
      return 19;
    case SM_CYBORDER:
      return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
      return 3;
    case SM_CXFRAME:
    case SM_CYFRAME:
      return 4;
    default:
      return 0;
  }
}

DWORD GetVersion() { return Version(); }

// Version 4.10 is stored as 0x0A04.
void SetSystemVersion(BYTE major, BYTE minor) { Version() = DWORD(major) | (DWORD(minor) << 8); }

BOOL IsIconic(HWND w) {
  return (DWORD(GetWindowLong(w, GWL_STYLE)) & WS_MINIMIZE) ? TRUE : FALSE;
}

RECT WindowRectOnScreen(HWND w) {
  RECT r{};
  GetWindowRect(w, &r);
  // Having a parent is not enough: without WS_CHILD the rectangle is taken as being on the screen
  // already and is not shifted.
  if (HWND parent = GetParent(w); parent && (DWORD(GetWindowLong(w, GWL_STYLE)) & WS_CHILD)) {
    POINT origin{0, 0};
    ClientToScreen(parent, &origin);
    r = RECT{r.left + origin.x, r.top + origin.y, r.right + origin.x, r.bottom + origin.y};
  }
  return r;
}

HRGN CreateRectRgnIndirect(const RECT* rect) {
  auto* region = new RegionObject;
  // A null or empty rectangle still yields a live region, with no rectangles, that has to be
  // deleted like any other.
  if (rect && !IsEmpty(*rect)) region->rects.push_back(*rect);
  LiveRegions().insert(region);
  return region;
}

int CombineRgn(HRGN dest, HRGN a, HRGN b, int mode) {
  if (!Live(dest) || !Live(a) || !Live(b) || mode != RGN_DIFF) return RGN_ERROR;
  // Works on a copy and writes `dest` last, so `dest` may be the same region as `a` or `b`.
  std::vector<RECT> rest = a->rects;
  for (const RECT& cut : b->rects) {
    std::vector<RECT> next;
    for (const RECT& r : rest) Subtract(r, cut, &next);
    rest = std::move(next);
  }
  dest->rects = std::move(rest);
  // The kind follows from the count alone; adjoining pieces are not merged.
  return dest->rects.empty() ? NULLREGION : dest->rects.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

BOOL RectInRegion(HRGN region, const RECT* rect) {
  if (!Live(region) || !rect) return FALSE;
  return std::any_of(region->rects.begin(), region->rects.end(),
                     [rect](const RECT& r) { return Meet(r, *rect); });
}

std::vector<RECT> RegionRects(HRGN region) {
  return Live(region) ? region->rects : std::vector<RECT>{};
}

BOOL DeleteObject(HRGN region) {
  if (!Live(region)) return FALSE;
  LiveRegions().erase(region);
  delete region;
  return TRUE;
}

size_t LiveRegionCount() { return LiveRegions().size(); }

BOOL RedrawWindow(HWND w, const RECT* rect, HRGN region, UINT flags) {
  (void)rect;
  (void)region;
  if (!LiveWindow(w)) return FALSE;
  if ((flags & RDW_FRAME) && (flags & RDW_INVALIDATE)) AddNonClientRecord(w, "frame repaint asked");
  if (flags & RDW_INVALIDATE) InvalidateRect(w, nullptr, TRUE);
  return TRUE;
}

const std::vector<std::string>& NonClientRecord(HWND w) {
  // Gives a reference something lasting to refer to when the window is not live.
  static const std::vector<std::string> none;
  WindowObject* self = LiveWindow(w);
  return self ? self->nonClient : none;
}

void AddNonClientRecord(HWND w, std::string line) {
  if (WindowObject* self = LiveWindow(w)) self->nonClient.push_back(std::move(line));
}

void ClearNonClientRecord(HWND w) {
  if (WindowObject* self = LiveWindow(w)) self->nonClient.clear();
}
