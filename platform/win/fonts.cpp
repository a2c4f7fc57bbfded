// Fonts (kept as their LOGFONT) and the system colours.
#include <unordered_set>

#include "platform/win/window.h"

struct FontObject {
  LOGFONT info;
};

namespace {

// Holds the fonts made by CreateFontIndirect until DeleteObject removes them; the default font is
// not among them and is not counted.
std::unordered_set<HFONT>& LiveFonts() {
  static std::unordered_set<HFONT> live;
  return live;
}

FontObject& DefaultGuiFont() {
  static FontObject font{LOGFONT{-11, 0, 400, DEFAULT_CHARSET, FF_SWISS, "MS Shell Dlg"}};
  return font;
}

// Compares the pointer only and never reads through it, so a handle already deleted is answered
// with null.
HFONT LiveFont(HFONT f) {
  if (f == &DefaultGuiFont()) return f;
  return f && LiveFonts().count(f) ? f : nullptr;
}

// Red is in the lowest byte: Rgb(0, 0, 128) is 0x800000.
constexpr COLORREF Rgb(BYTE r, BYTE g, BYTE b) {
  return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) |
         (static_cast<COLORREF>(b) << 16);
}

}  // namespace

HFONT CreateFontIndirect(const LOGFONT* lf) {
  if (!lf) return nullptr;
  auto* font = new FontObject{*lf};
  LiveFonts().insert(font);
  return font;
}

// Points into the font itself, so for a created font it is valid only until DeleteObject.
const LOGFONT* GetFontInfo(HFONT f) {
  HFONT font = LiveFont(f);
  return font ? &font->info : nullptr;
}

BOOL DeleteObject(HFONT f) {
  HFONT font = LiveFont(f);
  if (!font) return FALSE;
  // The default font is static storage: deleting it reports success but frees nothing, and the
  // handle stays usable.
  if (font == &DefaultGuiFont()) return TRUE;
  LiveFonts().erase(font);
  delete font;
  return TRUE;
}

size_t LiveFontCount() { return LiveFonts().size(); }

HFONT GetStockObject(int index) { return index == DEFAULT_GUI_FONT ? &DefaultGuiFont() : nullptr; }

int GetObject(HFONT font, int size, LOGFONT* out) {
  const LOGFONT* info = GetFontInfo(font);
  // A buffer size below a whole LOGFONT is refused rather than partly filled.
  if (!info || !out || size < int(sizeof(LOGFONT))) return 0;
  *out = *info;
  return int(sizeof(LOGFONT));
}

COLORREF GetSysColor(int index) {
  constexpr int kColorWindow = 5;
  constexpr int kColorWindowText = 8;
  constexpr int kColorBtnText = 18;
  switch (index) {
    case COLOR_ACTIVECAPTION:
      return Rgb(0, 0, 128);
    case COLOR_BTNFACE:
      return Rgb(240, 240, 240);
    case kColorWindow:
      return Rgb(255, 255, 255);
    case kColorWindowText:
    case kColorBtnText:
      return Rgb(0, 0, 0);
    default:
      // An index not listed gives the same value as black.
      return 0;
  }
}
