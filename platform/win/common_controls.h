// The progress bar and the up-down control, with the class names and
// messages of the common controls library.
#pragma once
#include "platform/win/window.h"

// ---- Progress bar --------------------------------------------------------
// Range 0..100, step 10 and position 0 until set. The position always lies
// in the range.
inline constexpr const char* PROGRESS_CLASS = "msctls_progress32";
constexpr DWORD PBS_SMOOTH = 0x01;
constexpr DWORD PBS_VERTICAL = 0x04;

// lParam MAKELPARAM(low, high) (16-bit); answers the former range the same way.
constexpr UINT PBM_SETRANGE = WM_USER + 1;
// wParam the new position; answers the former one.
constexpr UINT PBM_SETPOS = WM_USER + 2;
constexpr UINT PBM_DELTAPOS = WM_USER + 3;
// wParam the new step; answers the former one.
constexpr UINT PBM_SETSTEP = WM_USER + 4;
// Advances by the step; past the high end it starts over from the low end
// (the overshoot wrapped into the range). Answers the former position.
constexpr UINT PBM_STEPIT = WM_USER + 5;
// wParam low, lParam high (32-bit).
constexpr UINT PBM_SETRANGE32 = WM_USER + 6;
// wParam TRUE answers the low end, FALSE the high end; lParam (PBRANGE*, may
// be null) receives both.
constexpr UINT PBM_GETRANGE = WM_USER + 7;
constexpr UINT PBM_GETPOS = WM_USER + 8;

struct PBRANGE {
  int iLow;
  int iHigh;
};

// ---- Up-down control -----------------------------------------------------
// A position within a range (lower 100, upper 0 until set, so that the up
// arrow counts down, as on Windows), optionally bound to a buddy window
// whose text shows the position. A click on an arrow asks the parent with
// WM_NOTIFY UDN_DELTAPOS (a non-zero answer refuses the change), moves the
// position towards the upper end (up arrow) or the lower end, stopping at
// the ends or wrapping with UDS_WRAP, updates the buddy's text and sends the
// parent WM_VSCROLL (WM_HSCROLL with UDS_HORZ) SB_THUMBPOSITION with the new
// position; releasing the arrow sends SB_ENDSCROLL.
inline constexpr const char* UPDOWN_CLASS = "msctls_updown32";
constexpr DWORD UDS_WRAP = 0x0001;
// The buddy's text shows the position in decimal (with the user locale's
// thousands separator unless UDS_NOTHOUSANDS); a click first takes the
// position from the buddy's text when that is a number within the range.
constexpr DWORD UDS_SETBUDDYINT = 0x0002;
// The control moves to the buddy's right (left) edge and the buddy narrows.
constexpr DWORD UDS_ALIGNRIGHT = 0x0004;
constexpr DWORD UDS_ALIGNLEFT = 0x0008;
// The buddy is the window created just before the control.
constexpr DWORD UDS_AUTOBUDDY = 0x0010;
// The up and down arrow keys pressed in the buddy work the arrows.
constexpr DWORD UDS_ARROWKEYS = 0x0020;
constexpr DWORD UDS_HORZ = 0x0040;
constexpr DWORD UDS_NOTHOUSANDS = 0x0080;

// lParam MAKELPARAM(upper, lower), each a 16-bit signed value.
constexpr UINT UDM_SETRANGE = WM_USER + 101;
// Answers MAKELONG(upper, lower).
constexpr UINT UDM_GETRANGE = WM_USER + 102;
// lParam the position (low word, signed); kept within the range. Answers the
// former position.
constexpr UINT UDM_SETPOS = WM_USER + 103;
// Answers the position in the low word; the high word is non-zero when the
// buddy's text (UDS_SETBUDDYINT) is not a number within the range.
constexpr UINT UDM_GETPOS = WM_USER + 104;
// wParam the new buddy (HWND); answers the former one.
constexpr UINT UDM_SETBUDDY = WM_USER + 105;
constexpr UINT UDM_GETBUDDY = WM_USER + 106;
// wParam the base of the buddy's numbers; answers the former base. The
// buddy shows decimal numbers only, so any base but 10 is refused with 0.
constexpr UINT UDM_SETBASE = WM_USER + 109;
constexpr UINT UDM_GETBASE = WM_USER + 110;
// wParam lower, lParam upper (32-bit).
constexpr UINT UDM_SETRANGE32 = WM_USER + 111;
// wParam and lParam: int* for the lower and upper ends (either may be null).
constexpr UINT UDM_GETRANGE32 = WM_USER + 112;
constexpr UINT UDM_SETPOS32 = WM_USER + 113;
// lParam: BOOL* set as UDM_GETPOS's high word (may be null).
constexpr UINT UDM_GETPOS32 = WM_USER + 114;

constexpr UINT UDN_FIRST = 0U - 721U;
constexpr UINT UDN_DELTAPOS = UDN_FIRST - 1;

struct NMUPDOWN {
  NMHDR hdr;
  int iPos;    // the position before the change
  int iDelta;  // the proposed change; the parent may alter it
};
