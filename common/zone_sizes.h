// What every zone control answers about its size: its place in the host's
// zone set in pixels, and the minimum and preferred sizes the host asks for.
#pragma once
#include "platform/mfc/ole_control.h"

namespace zone_sizes {

inline constexpr SHORT kMinimumWidth = 300;
inline constexpr SHORT kMinimumHeight = 200;
inline constexpr SHORT kPreferredWidth = 800;
inline constexpr SHORT kPreferredHeight = 400;

// Moves the control to (0, 0, width, height) in its container unless it is
// there already.
inline void ResizeToPix(COleControl& control, SHORT width, SHORT height) {
  RECT now{0, 0, 0, 0};
  control.GetRectInContainer(&now);
  const RECT wanted{0, 0, width, height};
  if (!(now == wanted)) control.SetRectInContainer(&wanted);
}

inline BOOL Answer(SHORT* width, SHORT* height, SHORT w, SHORT h) {
  *width = w;
  *height = h;
  return TRUE;
}

}  // namespace zone_sizes
