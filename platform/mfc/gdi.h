// Drawing: a device context that keeps what was painted on it, and the
// bitmap handle that list rows show.
#pragma once
#include <string>
#include <vector>

#include "platform/win/window.h"

struct BitmapObject;
using HBITMAP = BitmapObject*;

class CBitmap;

class PLATFORM_API CDC {
 public:
  struct Fill {
    RECT rect;
    COLORREF color;
  };

  void FillSolidRect(const RECT& rect, COLORREF color);
  // Every fill so far, in order.
  const std::vector<Fill>& Fills() const { return fills_; }
  // A memory context like `dc` (null: like the screen).
  BOOL CreateCompatibleDC(CDC* dc);
  // Selects the bitmap into a memory context; answers the one it replaces.
  CBitmap* SelectObject(CBitmap* bitmap);
  // Copies from `source` (its selected bitmap) onto this context; on a
  // window's context the copy goes into the window's non-client record as
  // "copy L,T,R,B: PICTURE".
  BOOL BitBlt(int x, int y, int cx, int cy, CDC* source, int sx, int sy, DWORD rop);
  HWND Window() const { return window_; }

 protected:
  HWND window_ = nullptr;  // a window's context: the whole window, frame included
  CBitmap* selected_ = nullptr;

 private:
  std::vector<Fill> fills_;
};

// A bitmap: its size and a description of what it shows (there are no
// pixels; what was drawn is what a test reads).
class PLATFORM_API CBitmap {
 public:
  BOOL CreateCompatibleBitmap(CDC* dc, int cx, int cy);
  BOOL HasBitmap() const { return created_; }
  SIZE Size() const { return size_; }
  const std::string& Picture() const { return picture_; }
  void SetPicture(std::string picture) { picture_ = std::move(picture); }
  void DeleteObject();

 private:
  bool created_ = false;
  SIZE size_{0, 0};
  std::string picture_;
};

// The device context of a whole window, frame and caption included
// (GetWindowDC), released when it goes.
class PLATFORM_API CWindowDC : public CDC {
 public:
  explicit CWindowDC(HWND window) { window_ = window; }
};

constexpr DWORD SRCCOPY = 0x00CC0020;

