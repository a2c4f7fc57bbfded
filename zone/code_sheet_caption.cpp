// The code sheet's shaded caption: on Windows 4.0 the sheet paints its
// caption itself with the platform's caption bitmap, keeping the system
// from drawing its own over it; on every other version the system's
// caption stands.
#include "platform/tlx/caption_bitmap.h"
#include "platform/win/non_client.h"
#include "zone/code_sheet.h"

namespace {

// The whole-window region that WM_NCPAINT may carry in place of a handle.
constexpr uintptr_t kWholeWindow = 1;

RECT Offset(RECT r, LONG dx, LONG dy) { return RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

// Runs `handling` with the window's visible style taken off, so that the
// system draws no caption meanwhile.
template <typename F>
LRESULT Unseen(HWND w, F handling) {
  const LONG style = ::GetWindowLong(w, GWL_STYLE);
  ::SetWindowLong(w, GWL_STYLE, LONG(DWORD(style) & ~WS_VISIBLE));
  const LRESULT result = handling();
  ::SetWindowLong(w, GWL_STYLE, style);
  return result;
}

}  // namespace

bool CQCodes::ShadesCaption() const { return windowsMajor_ == 4 && windowsMinor_ == 0; }

RECT CQCodes::ComputeCaptionRect() const {
  const HWND w = GetSafeHwnd();
  const RECT window = WindowRectOnScreen(w);
  const bool sizing = (DWORD(::GetWindowLong(w, GWL_STYLE)) & WS_THICKFRAME) != 0;
  const int frameX = GetSystemMetrics(sizing ? SM_CXFRAME : SM_CXDLGFRAME);
  const int frameY = GetSystemMetrics(sizing ? SM_CYFRAME : SM_CYDLGFRAME);
  RECT r{0, 0, window.right - window.left, window.bottom - window.top};
  r.left += frameX;
  r.right -= frameX;
  r.top += frameY;
  r.bottom = r.top + GetSystemMetrics(SM_CYCAPTION) - GetSystemMetrics(SM_CYBORDER);
  return r;
}

void CQCodes::OnNcPaint(HRGN region) {
  const HWND w = GetSafeHwnd();
  captionRect_ = ComputeCaptionRect();
  const RECT window = WindowRectOnScreen(w);
  const RECT onScreen = Offset(captionRect_, window.left, window.top);
  const bool whole = reinterpret_cast<uintptr_t>(region) <= kWholeWindow;
  if (!whole && !RectInRegion(region, &onScreen)) {
    ::DefWindowProc(w, WM_NCPAINT, WPARAM(region), 0);
    return;
  }
  // The system paints all but the caption, which the sheet draws.
  HRGN all = whole ? CreateRectRgnIndirect(&window) : nullptr;
  HRGN caption = CreateRectRgnIndirect(&onScreen);
  HRGN rest = CreateRectRgnIndirect(nullptr);
  CombineRgn(rest, whole ? all : region, caption, RGN_DIFF);
  ::DefWindowProc(w, WM_NCPAINT, WPARAM(rest), 0);
  DeleteObject(rest);
  DeleteObject(caption);
  if (all) DeleteObject(all);
  DrawCaption(captionActive_);
}

BOOL CQCodes::OnNcActivate(BOOL active) {
  const HWND w = GetSafeHwnd();
  const int state = !::IsWindowEnabled(w) ? 0 : StaysActive() ? 1 : (active ? 1 : 0);
  if (state == captionActive_) return TRUE;
  Unseen(w, [&] { return ::DefWindowProc(w, WM_NCACTIVATE, WPARAM(state), 0); });
  captionActive_ = state;
  RedrawWindow(w, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
  return TRUE;
}

void CQCodes::OnSetText(const char* text) {
  const HWND w = GetSafeHwnd();
  Unseen(w, [&] { return ::DefWindowProc(w, WM_SETTEXT, 0, LPARAM(text)); });
  // The caption is measured again when it is drawn.
  captionRect_ = RECT{0, 0, 0, 0};
  RedrawWindow(w, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
  DrawCaption(captionActive_);
}

void CQCodes::DrawCaption(int state) {
  const HWND w = GetSafeHwnd();
  if (IsIconic(w)) return;
  if (captionRect_.right <= captionRect_.left) captionRect_ = ComputeCaptionRect();
  CWindowDC window(w);
  CDC memory;
  memory.CreateCompatibleDC(&window);
  CBitmap* bitmap = GetCaptionBitmap(this, captionBitmaps_, captionRect_, ::GetWindowText(w), "",
                                     activeCaptionColor_, state);
  if (!bitmap) return;
  CBitmap* previous = memory.SelectObject(bitmap);
  window.BitBlt(captionRect_.left, captionRect_.top, captionRect_.right - captionRect_.left,
                captionRect_.bottom - captionRect_.top, &memory, 0, 0, SRCCOPY);
  memory.SelectObject(previous);
}

BOOL CQCodes::OnDialogMessage(UINT msg, WPARAM wp, LPARAM lp) {
  if (ShadesCaption()) {
    const HWND w = GetSafeHwnd();
    switch (msg) {
      case WM_NCPAINT:
        OnNcPaint(reinterpret_cast<HRGN>(wp));
        SetWindowLongPtr(w, DWLP_MSGRESULT, 0);
        return TRUE;
      case WM_NCACTIVATE:
        SetWindowLongPtr(w, DWLP_MSGRESULT, OnNcActivate(BOOL(wp)));
        return TRUE;
      case WM_SETTEXT:
        OnSetText(reinterpret_cast<const char*>(lp));
        SetWindowLongPtr(w, DWLP_MSGRESULT, TRUE);
        return TRUE;
      default:
        break;
    }
  }
  return CPropertySheet::OnDialogMessage(msg, wp, lp);
}
