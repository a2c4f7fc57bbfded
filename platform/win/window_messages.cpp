// Sending messages, the built-in classes' handling (DefWindowProc) and
// registered message names.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>

#include "platform/win/non_client.h"
#include "platform/win/window.h"
#include "platform/win/window_object.h"

using win_detail::LiveWindow;

namespace {

// Bytes of `text` that fit in `capacity` bytes, not splitting a character.
size_t FittingBytes(const std::string& text, size_t capacity) {
  // If the cut falls inside a character, n backs up over UTF-8 continuation bytes (10xxxxxx) to
  // its lead byte. With the bytes 61 C3 A9 and capacity 2, text[2] is A9, so n drops to 1 and only
  // 61 is kept.
  size_t n = std::min(text.size(), capacity);
  if (n == text.size()) return n;
  while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  return n;
}

bool IsBuiltIn(const WindowObject& w) { return w.kind != WindowKind::kPlain; }

// A visible window with a caption: the system draws it.
bool ShowsSystemCaption(HWND w) {
  // WS_CAPTION is two bits, so the whole mask is compared; a window with WS_BORDER alone does not
  // pass.
  return IsWindowVisible(w) && (DWORD(GetWindowLong(w, GWL_STYLE)) & WS_CAPTION) == WS_CAPTION;
}

// Reads the window without a null check, so callers must already have found it live.
void DrawSystemCaption(HWND w) {
  WindowObject* self = LiveWindow(w);
  AddNonClientRecord(w, "system caption: " + self->text + (self->ncActive ? " (active)" : " (inactive)"));
}

// The band of the caption, below the top frame, in screen coordinates.
RECT SystemCaptionOnScreen(HWND w) {
  const RECT r = WindowRectOnScreen(w);
  const bool sizing = (DWORD(GetWindowLong(w, GWL_STYLE)) & WS_THICKFRAME) != 0;
  const int frameX = GetSystemMetrics(sizing ? SM_CXFRAME : SM_CXDLGFRAME);
  const int frameY = GetSystemMetrics(sizing ? SM_CYFRAME : SM_CYDLGFRAME);
  // With a window top of 100, a frame of 4, a caption of 19 and a border of 1, the band runs from
  // 104 to 122.
  return RECT{r.left + frameX, r.top + frameY, r.right - frameX,
              r.top + frameY + GetSystemMetrics(SM_CYCAPTION) - GetSystemMetrics(SM_CYBORDER)};
}

using ClassHandler = LRESULT (*)(HWND, UINT, WPARAM, LPARAM, bool*);

ClassHandler HandlerOf(WindowKind kind) {
  switch (kind) {
    case WindowKind::kEdit:
      return win_detail::EditClassMessage;
    case WindowKind::kButton:
      return win_detail::ButtonClassMessage;
    case WindowKind::kStatic:
      return win_detail::StaticClassMessage;
    case WindowKind::kComboBox:
      return win_detail::ComboBoxClassMessage;
    case WindowKind::kListBox:
      return win_detail::ListBoxClassMessage;
    case WindowKind::kProgress:
      return win_detail::ProgressClassMessage;
    case WindowKind::kUpDown:
      return win_detail::UpDownClassMessage;
    case WindowKind::kPlain:
      break;
  }
  // Only kPlain gets here; null tells DefWindowProc to go straight to the common messages.
  return nullptr;
}

}  // namespace

LRESULT win_detail::CopyTextOut(const std::string& text, WPARAM capacity, LPARAM buffer) {
  char* out = reinterpret_cast<char*>(buffer);
  if (!out || capacity == 0) return 0;
  // One byte is held back for the terminator; the zero capacity refused above would wrap around
  // here.
  const size_t n = FittingBytes(text, static_cast<size_t>(capacity) - 1);
  std::memcpy(out, text.data(), n);
  out[n] = '\0';
  return static_cast<LRESULT>(n);
}

void win_detail::NotifyParent(HWND control, UINT code) {
  WindowObject* self = LiveWindow(control);
  if (!self || !LiveWindow(self->parent)) return;
  // The id goes in the low word and the code in the high word: id 5 with code 1 gives 0x00010005.
  const WPARAM wp =
      (static_cast<WPARAM>(self->id) & 0xFFFF) | ((static_cast<WPARAM>(code) & 0xFFFF) << 16);
  // This is a direct call, so the parent may have destroyed the control by the time it returns.
  SendMessage(self->parent, WM_COMMAND, wp, reinterpret_cast<LPARAM>(control));
}

LRESULT SendMessage(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  WindowObject* self = LiveWindow(w);
  if (!self) return 0;
  // A window with its own procedure gets the built-in handling only when that procedure calls
  // DefWindowProc.
  if (!self->proc) return DefWindowProc(w, msg, wp, lp);
  // A copy: the procedure may replace itself or destroy the window.
  WNDPROC proc = self->proc;
  return proc(w, msg, wp, lp);
}

LRESULT DefWindowProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  WindowObject* self = LiveWindow(w);
  if (!self) return 0;
  // The class handler sees each message first; what it leaves unhandled falls through to the
  // common cases below.
  if (ClassHandler handler = HandlerOf(self->kind)) {
    bool handled = false;
    const LRESULT result = handler(w, msg, wp, lp, &handled);
    if (handled) return result;
    // The handler may have sent messages that destroyed the window.
    self = LiveWindow(w);
    if (!self) return 0;
  }

  switch (msg) {
    case WM_SETTEXT:
      self->text = lp ? reinterpret_cast<const char*>(lp) : "";
      if (ShowsSystemCaption(w)) DrawSystemCaption(w);
      return TRUE;
    case WM_NCACTIVATE:
      // The flag is kept even when no caption shows, so a later WM_NCPAINT draws the right state.
      self->ncActive = wp != 0;
      if (ShowsSystemCaption(w)) DrawSystemCaption(w);
      return TRUE;
    case WM_NCPAINT: {
      if (!ShowsSystemCaption(w)) return 0;
      AddNonClientRecord(w, "system frame");
      const RECT caption = SystemCaptionOnScreen(w);
      // A wp of 1 stands for the whole frame; larger values are region handles, and the caption is
      // redrawn only when the region touches it.
      if (wp <= 1 || RectInRegion(reinterpret_cast<HRGN>(wp), &caption)) DrawSystemCaption(w);
      return 0;
    }
    case WM_GETTEXT:
      return win_detail::CopyTextOut(self->text, wp, lp);
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(self->text.size());
    case WM_SETFONT:
      if (IsBuiltIn(*self)) {
        self->font = reinterpret_cast<HFONT>(wp);
        if (lp) InvalidateRect(w, nullptr, TRUE);
      }
      return 0;
    case WM_GETFONT:
      return IsBuiltIn(*self) ? reinterpret_cast<LRESULT>(self->font) : 0;
    case WM_CLOSE:
      // The window may be freed here, so self must not be used afterwards.
      DestroyWindow(w);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    default:
      return 0;
  }
}

UINT RegisterWindowMessage(const char* name) {
  constexpr UINT kFirst = 0xC000;
  constexpr UINT kLast = 0xFFFF;
  if (!name || !*name) return 0;
  // Names compare without regard to case, as atom names do.
  std::string key(name);
  // toupper is undefined for negative values, hence the unsigned char cast for bytes above 0x7F.
  for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  static std::map<std::string, UINT> registered;
  auto found = registered.find(key);
  if (found != registered.end()) return found->second;
  // Entries are never removed, so the map's size yields an unused number: 0xC000 for the first
  // name, 0xC001 for the second.
  const UINT next = kFirst + static_cast<UINT>(registered.size());
  // After 16384 names new ones get 0, while those already registered are still found above.
  if (next > kLast) return 0;
  registered.emplace(std::move(key), next);
  return next;
}
