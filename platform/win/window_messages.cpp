// Sending messages, the built-in classes' handling (DefWindowProc) and
// registered message names.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>

#include "platform/win/window.h"
#include "platform/win/window_object.h"

using win_detail::LiveWindow;

namespace {

// Bytes of `text` that fit in `capacity` bytes, not splitting a character.
size_t FittingBytes(const std::string& text, size_t capacity) {
  size_t n = std::min(text.size(), capacity);
  if (n == text.size()) return n;
  while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  return n;
}

LRESULT CopyTextOut(const std::string& text, WPARAM capacity, LPARAM buffer) {
  char* out = reinterpret_cast<char*>(buffer);
  if (!out || capacity == 0) return 0;
  const size_t n = FittingBytes(text, static_cast<size_t>(capacity) - 1);
  std::memcpy(out, text.data(), n);
  out[n] = '\0';
  return static_cast<LRESULT>(n);
}

LRESULT LineCount(const WindowObject& w) {
  if (!(w.style & ES_MULTILINE)) return 1;
  LRESULT lines = 1;
  for (char c : w.text) lines += c == '\n';
  return lines;
}

bool IsBuiltIn(const WindowObject& w) { return w.kind != WindowKind::kPlain; }

LRESULT EditMessage(WindowObject& w, UINT msg, WPARAM wp, bool* handled) {
  *handled = true;
  switch (msg) {
    case EM_SETREADONLY:
      if (wp) {
        w.style |= ES_READONLY;
      } else {
        w.style &= ~ES_READONLY;
      }
      return TRUE;
    case EM_GETLINECOUNT:
      return LineCount(w);
    default:
      *handled = false;
      return 0;
  }
}

LRESULT ButtonMessage(WindowObject& w, UINT msg, WPARAM wp, bool* handled) {
  *handled = true;
  switch (msg) {
    case BM_GETCHECK:
      return static_cast<LRESULT>(w.checkState);
    case BM_SETCHECK:
      w.checkState = wp;
      return 0;
    default:
      *handled = false;
      return 0;
  }
}

}  // namespace

LRESULT SendMessage(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  WindowObject* self = LiveWindow(w);
  if (!self) return 0;
  if (!self->proc) return DefWindowProc(w, msg, wp, lp);
  // A copy: the procedure may replace itself or destroy the window.
  WNDPROC proc = self->proc;
  return proc(w, msg, wp, lp);
}

LRESULT DefWindowProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  WindowObject* self = LiveWindow(w);
  if (!self) return 0;
  bool handled = false;
  LRESULT result = 0;
  if (self->kind == WindowKind::kEdit) result = EditMessage(*self, msg, wp, &handled);
  if (self->kind == WindowKind::kButton) result = ButtonMessage(*self, msg, wp, &handled);
  if (handled) return result;

  switch (msg) {
    case WM_SETTEXT:
      self->text = lp ? reinterpret_cast<const char*>(lp) : "";
      return TRUE;
    case WM_GETTEXT:
      return CopyTextOut(self->text, wp, lp);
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
  for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  static std::map<std::string, UINT> registered;
  auto found = registered.find(key);
  if (found != registered.end()) return found->second;
  const UINT next = kFirst + static_cast<UINT>(registered.size());
  if (next > kLast) return 0;
  registered.emplace(std::move(key), next);
  return next;
}
