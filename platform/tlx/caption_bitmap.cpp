/*
 * Creates a caption bitmap in the slot for its state and attaches a line of text describing what
 * it shows: the strings, the state and the colour.
 */
#include "platform/tlx/caption_bitmap.h"

#include <cstdio>

namespace {

constexpr COLORREF kInactiveShade = 0x808080;

// "#RRGGBB" of a COLORREF (0x00BBGGRR).
std::string ColourText(COLORREF c) {
  // Seven characters and the terminator. Red is the lowest byte, so 0x00FF8000 becomes #0080FF.
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", unsigned(c & 0xFF), unsigned((c >> 8) & 0xFF),
                unsigned((c >> 16) & 0xFF));
  return text;
}

}  // namespace

CBitmap* GetCaptionBitmap(CWnd* window, CBitmap* bitmaps, const RECT& rect,
                          const std::string& text, const std::string& secondText, COLORREF color,
                          int state) {
  if (!window || !bitmaps) return nullptr;
  const int cx = rect.right - rect.left, cy = rect.bottom - rect.top;
  if (cx <= 0 || cy <= 0) return nullptr;
  const bool active = state > 0;
  // Zero and negative states count as inactive; building one slot leaves the other untouched.
  CBitmap& bitmap = bitmaps[active ? 1 : 0];
  CDC screen;
  if (!bitmap.CreateCompatibleBitmap(&screen, cx, cy)) return nullptr;
  std::string picture = "shaded caption \"" + text + "\"";
  if (!secondText.empty()) picture += " \"" + secondText + "\"";
  picture += std::string(active ? " active " : " inactive ") +
             ColourText(active ? color : kInactiveShade);
  bitmap.SetPicture(std::move(picture));
  return &bitmap;
}
