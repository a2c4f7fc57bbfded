// Windows: a tree of window objects with styles, rectangles, texts and a
// window procedure; messages sent (a direct call) or posted (the queue).
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/com/types.h"

struct WindowObject;
using HWND = WindowObject*;
struct FontObject;
using HFONT = FontObject*;

struct POINT {
  LONG x, y;
};
struct SIZE {
  LONG cx, cy;
};
struct RECT {
  LONG left, top, right, bottom;
  friend bool operator==(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
  }
};

using WNDPROC = std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)>;

// Packing two 16-bit words into message parameters, and taking them apart.
constexpr WORD LOWORD(uintptr_t v) { return static_cast<WORD>(v & 0xFFFF); }
constexpr WORD HIWORD(uintptr_t v) { return static_cast<WORD>((v >> 16) & 0xFFFF); }
constexpr DWORD MAKELONG(WORD low, WORD high) {
  return static_cast<DWORD>(low) | (static_cast<DWORD>(high) << 16);
}
constexpr WPARAM MAKEWPARAM(WORD low, WORD high) { return MAKELONG(low, high); }
constexpr LPARAM MAKELPARAM(WORD low, WORD high) {
  return static_cast<LPARAM>(MAKELONG(low, high));
}
constexpr LRESULT MAKELRESULT(WORD low, WORD high) {
  return static_cast<LRESULT>(MAKELONG(low, high));
}

// Styles.
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_DISABLED = 0x08000000;
constexpr DWORD WS_CLIPSIBLINGS = 0x04000000;
constexpr DWORD WS_CLIPCHILDREN = 0x02000000;
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_VSCROLL = 0x00200000;
constexpr DWORD WS_HSCROLL = 0x00100000;
constexpr DWORD WS_TABSTOP = 0x00010000;
constexpr DWORD WS_GROUP = 0x00020000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_DLGFRAME = 0x00400000;
constexpr DWORD WS_CAPTION = 0x00C00000;  // WS_BORDER | WS_DLGFRAME
constexpr DWORD WS_OVERLAPPED = 0x00000000;
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD ES_MULTILINE = 0x0004;
constexpr DWORD ES_AUTOVSCROLL = 0x0040;
constexpr DWORD ES_READONLY = 0x0800;
constexpr DWORD ES_WANTRETURN = 0x1000;
constexpr int GWL_STYLE = -16;
constexpr int GWL_EXSTYLE = -20;
constexpr int GWL_ID = -12;

// Messages.
constexpr UINT WM_NULL = 0x0000;
constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_MOVE = 0x0003;
constexpr UINT WM_SIZE = 0x0005;
constexpr UINT WM_SETFOCUS = 0x0007;
constexpr UINT WM_KILLFOCUS = 0x0008;
constexpr UINT WM_ENABLE = 0x000A;
constexpr UINT WM_SETTEXT = 0x000C;
constexpr UINT WM_GETTEXT = 0x000D;
constexpr UINT WM_GETTEXTLENGTH = 0x000E;
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_ERASEBKGND = 0x0014;
constexpr UINT WM_SHOWWINDOW = 0x0018;
constexpr UINT WM_SETFONT = 0x0030;
constexpr UINT WM_GETFONT = 0x0031;
constexpr UINT WM_NOTIFY = 0x004E;
constexpr UINT WM_CONTEXTMENU = 0x007B;
constexpr UINT WM_NCDESTROY = 0x0082;
constexpr UINT WM_KEYFIRST = 0x0100;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_SYSKEYDOWN = 0x0104;
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_CHAR = 0x0102;
constexpr UINT WM_KEYLAST = 0x0109;
constexpr UINT WM_INITDIALOG = 0x0110;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_TIMER = 0x0113;
constexpr UINT WM_HSCROLL = 0x0114;
constexpr UINT WM_VSCROLL = 0x0115;
constexpr UINT WM_INITMENUPOPUP = 0x0117;
constexpr UINT WM_NEXTDLGCTL = 0x0028;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
constexpr UINT WM_RBUTTONDOWN = 0x0204;
constexpr UINT WM_RBUTTONUP = 0x0205;
constexpr UINT WM_USER = 0x0400;
constexpr UINT VK_RETURN = 0x0D;
constexpr UINT VK_ESCAPE = 0x1B;
constexpr UINT VK_TAB = 0x09;
constexpr UINT VK_BACK = 0x08;
constexpr UINT VK_SPACE = 0x20;
constexpr UINT VK_END = 0x23;
constexpr UINT VK_HOME = 0x24;
constexpr UINT VK_LEFT = 0x25;
constexpr UINT VK_UP = 0x26;
constexpr UINT VK_RIGHT = 0x27;
constexpr UINT VK_DOWN = 0x28;
constexpr UINT VK_INSERT = 0x2D;
constexpr UINT VK_DELETE = 0x2E;
constexpr UINT VK_F5 = 0x74;

// Scroll-bar request codes (low word of WM_VSCROLL / WM_HSCROLL's wParam).
constexpr WORD SB_LINEUP = 0;
constexpr WORD SB_LINEDOWN = 1;
constexpr WORD SB_THUMBPOSITION = 4;
constexpr WORD SB_ENDSCROLL = 8;

// The header of every WM_NOTIFY (lParam points at it; wParam is the id).
struct NMHDR {
  HWND hwndFrom;
  UINT_PTR idFrom;
  UINT code;
};

// ShowWindow.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOW = 5;

// Edit messages.
constexpr UINT EM_SETREADONLY = 0x00CF;
constexpr UINT EM_GETLINECOUNT = 0x00BA;

// Button messages and check states.
constexpr UINT BM_GETCHECK = 0x00F0;
constexpr UINT BM_SETCHECK = 0x00F1;
constexpr WPARAM BST_UNCHECKED = 0;
constexpr WPARAM BST_CHECKED = 1;
constexpr WPARAM BST_INDETERMINATE = 2;

// WM_SETTEXT: lParam is a const char* (null: empty). WM_GETTEXT: wParam is
// the size in bytes of the char buffer in lParam, terminator included; the
// text is cut at a character boundary and the bytes copied are answered.
// WM_GETTEXTLENGTH answers the length in bytes.

// Window classes built in: "EDIT", "STATIC", "BUTTON", "COMBOBOX", "LISTBOX"
// (controls.h), "msctls_progress32" and "msctls_updown32"
// (common_controls.h); class names compare without regard to letter case.
// Any other class name is a plain window whose
// messages go to `proc` (or nowhere). WM_CREATE is sent before the function
// returns; a WM_CREATE answer of -1 destroys the window and gives null.
// After WM_CREATE come WM_SIZE and WM_MOVE, then WM_SHOWWINDOW when the
// window is created visible, as on Windows.
PLATFORM_API HWND CreateWindowEx(DWORD exStyle, const char* className, const char* text,
                                 DWORD style, int x, int y, int cx, int cy, HWND parent, UINT id,
                                 WNDPROC proc = {});
// Sends WM_DESTROY to the window and then its children (children first are
// destroyed after the parent's WM_DESTROY, as Windows does), then WM_NCDESTROY.
PLATFORM_API BOOL DestroyWindow(HWND w);
PLATFORM_API BOOL IsWindow(HWND w);
// Visible when it and every ancestor have WS_VISIBLE.
PLATFORM_API BOOL IsWindowVisible(HWND w);
PLATFORM_API BOOL ShowWindow(HWND w, int cmd);
PLATFORM_API BOOL EnableWindow(HWND w, BOOL enable);
PLATFORM_API BOOL IsWindowEnabled(HWND w);
PLATFORM_API HWND GetParent(HWND w);
PLATFORM_API HWND GetDlgItem(HWND parent, int id);
PLATFORM_API int GetDlgCtrlID(HWND w);
PLATFORM_API std::vector<HWND> GetChildWindows(HWND parent);  // creation order
PLATFORM_API BOOL GetClientRect(HWND w, RECT* r);  // (0, 0, width, height)
PLATFORM_API BOOL GetWindowRect(HWND w, RECT* r);  // in the parent's client coordinates
// A point of the window's client area in screen coordinates, and back: a
// top-level window's place is on the screen, a child's in its parent.
PLATFORM_API BOOL ClientToScreen(HWND w, POINT* p);
PLATFORM_API BOOL ScreenToClient(HWND w, POINT* p);
// Moves and sizes; sends WM_SIZE (SIZE_RESTORED, width | height << 16) when
// the size changed, and counts a repaint when `repaint`.
PLATFORM_API BOOL MoveWindow(HWND w, int x, int y, int cx, int cy, BOOL repaint);
PLATFORM_API LONG GetWindowLong(HWND w, int index);
PLATFORM_API LONG SetWindowLong(HWND w, int index, LONG value);
PLATFORM_API BOOL SetWindowText(HWND w, const char* text);
PLATFORM_API std::string GetWindowText(HWND w);
PLATFORM_API const std::string& GetClassName(HWND w);
PLATFORM_API BOOL InvalidateRect(HWND w, const RECT* r, BOOL erase);
PLATFORM_API BOOL UpdateWindow(HWND w);
PLATFORM_API int RepaintCount(HWND w);  // invalidations and repainting moves so far
PLATFORM_API HWND SetFocus(HWND w);
PLATFORM_API HWND GetFocus();
PLATFORM_API HWND GetActiveWindow();
PLATFORM_API HWND SetActiveWindow(HWND w);
// Replaces the window procedure; returns the former one.
PLATFORM_API WNDPROC SetWindowProc(HWND w, WNDPROC proc);
// User data slot of a window (the framework keeps its object there).
PLATFORM_API void SetWindowUserData(HWND w, void* data);
PLATFORM_API void* GetWindowUserData(HWND w);
PLATFORM_API size_t LiveWindowCount();

PLATFORM_API LRESULT SendMessage(HWND w, UINT msg, WPARAM wp, LPARAM lp);
PLATFORM_API BOOL PostMessage(HWND w, UINT msg, WPARAM wp, LPARAM lp);
// The same name gives the same identifier in every module (0xC000..0xFFFF).
PLATFORM_API UINT RegisterWindowMessage(const char* name);
// The default window procedure: WM_SETTEXT/WM_GETTEXT keep the text; for the
// built-in classes also their own messages (fonts, EM_*, BM_*, CB_*, ...) and
// their notifications; WM_CLOSE destroys the window; the rest answers 0.
PLATFORM_API LRESULT DefWindowProc(HWND w, UINT msg, WPARAM wp, LPARAM lp);

// Fonts.
struct LOGFONT {
  LONG lfHeight = 0;
  LONG lfWidth = 0;
  LONG lfWeight = 0;
  BYTE lfCharSet = 0;
  BYTE lfPitchAndFamily = 0;
  std::string lfFaceName;
};
constexpr LONG FW_NORMAL = 400;
constexpr BYTE DEFAULT_CHARSET = 1;
constexpr BYTE FF_SWISS = 0x20;
PLATFORM_API HFONT CreateFontIndirect(const LOGFONT* lf);
PLATFORM_API const LOGFONT* GetFontInfo(HFONT f);
PLATFORM_API BOOL DeleteObject(HFONT f);
PLATFORM_API size_t LiveFontCount();
// The system's stock fonts: DEFAULT_GUI_FONT, the default font of dialogs
// and controls. A stock font is never deleted; other indexes give null.
constexpr int DEFAULT_GUI_FONT = 17;
PLATFORM_API HFONT GetStockObject(int index);
// A font's description copied into `out`; 0 when the font does not exist.
PLATFORM_API int GetObject(HFONT font, int size, LOGFONT* out);

// System colours.
constexpr int COLOR_ACTIVECAPTION = 2;
constexpr int COLOR_BTNFACE = 15;
PLATFORM_API COLORREF GetSysColor(int index);
