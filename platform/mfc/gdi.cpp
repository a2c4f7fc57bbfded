/*
 * Records drawing instead of producing pixels: fills collect in the context, and a copy to a
 * window's context becomes a line of text.
 */
#include "platform/mfc/gdi.h"

#include "platform/win/non_client.h"

void CDC::FillSolidRect(const RECT& rect, COLORREF color) { fills_.push_back(Fill{rect, color}); }

BOOL CDC::CreateCompatibleDC(CDC*) {
  window_ = nullptr;
  selected_ = nullptr;
  return TRUE;
}

CBitmap* CDC::SelectObject(CBitmap* bitmap) {
  CBitmap* previous = selected_;
  // The context only points at the bitmap, which must outlive its selection.
  selected_ = bitmap;
  return previous;
}

BOOL CDC::BitBlt(int x, int y, int cx, int cy, CDC* source, int sx, int sy, DWORD rop) {
  (void)sx;
  (void)sy;
  (void)rop;
  if (!source || !source->selected_ || !source->selected_->HasBitmap()) return FALSE;
  if (window_) {
    // Position and size become edges: x 10, y 5, cx 20, cy 8 is recorded as "copy 10,5,30,13: "
    // and the picture. A context without a window records nothing yet still answers TRUE.
    AddNonClientRecord(window_, "copy " + std::to_string(x) + "," + std::to_string(y) + "," +
                                    std::to_string(x + cx) + "," + std::to_string(y + cy) + ": " +
                                    source->selected_->Picture());
  }
  return TRUE;
}

BOOL CBitmap::CreateCompatibleBitmap(CDC*, int cx, int cy) {
  if (cx < 0 || cy < 0) return FALSE;
  created_ = true;
  size_ = SIZE{cx, cy};
  picture_.clear();
  return TRUE;
}

void CBitmap::DeleteObject() {
  created_ = false;
  size_ = SIZE{0, 0};
  picture_.clear();
}
