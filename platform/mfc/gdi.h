// Drawing: a device context that keeps what was painted on it, and the
// bitmap handle that list rows show.
#pragma once
#include <vector>

#include "platform/win/window.h"

struct BitmapObject;
using HBITMAP = BitmapObject*;

class PLATFORM_API CDC {
 public:
  struct Fill {
    RECT rect;
    COLORREF color;
  };

  void FillSolidRect(const RECT& rect, COLORREF color);
  // Every fill so far, in order.
  const std::vector<Fill>& Fills() const { return fills_; }

 private:
  std::vector<Fill> fills_;
};
