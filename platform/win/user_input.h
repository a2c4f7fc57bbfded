// Input as a user gives it, for modal responders, the host's scripts and
// tests: each goes through the controls' messages, so that subclass
// procedures, filters, limits and notifications all take part. Each answers
// false when the user could not do it: the window is gone, hidden (its own
// WS_VISIBLE is off), disabled, or not a control of the kind.
#pragma once
#include <string>

#include "platform/win/window.h"

// Replaces the text of an edit (or of a drop-down combo box's edit) as a
// user does: the control takes the focus, its text is selected and each
// character is typed with WM_CHAR ("\n" or "\r\n" as Enter); an empty text
// is typed as Backspace. False for a read-only edit or a drop-down list.
PLATFORM_API bool UserTypeText(HWND control, const std::string& text);
// Clicks a button (BM_CLICK: BN_CLICKED, automatic check and radio states);
// false for a group box. Another kind of window gets a press and release of
// the left mouse button.
PLATFORM_API bool UserClick(HWND control);
// Clicks a check box or radio button until its check state is `state`;
// false when clicking does not get it there.
PLATFORM_API bool UserSetCheck(HWND button, UINT state);
// Opens the combo box's list (CBN_DROPDOWN, whose handler may fill it),
// chooses the item with this text (exactly, else without regard to letter
// case: CBN_SELCHANGE, CBN_SELENDOK) and closes the list (CBN_CLOSEUP);
// without such an item the list closes with CBN_SELENDCANCEL and the answer
// is false.
PLATFORM_API bool UserChooseComboItem(HWND combo, const std::string& text);
// Clicks the list box's item with this text (LBN_SELCHANGE with LBS_NOTIFY);
// false when there is none.
PLATFORM_API bool UserChooseListItem(HWND list, const std::string& text);
// Double-clicks it: LBN_SELCHANGE, then LBN_DBLCLK (with LBS_NOTIFY).
PLATFORM_API bool UserDoubleClickListItem(HWND list, const std::string& text);
// A click on the list box's item at `index` (0 the first): in a box of
// several selections it turns the item's selection on or off.
PLATFORM_API bool UserClickListItemAt(HWND list, int index);
// Clicks the up-down control's up (or down) arrow.
PLATFORM_API bool UserClickUpDown(HWND updown, bool up);
// Presses and releases a key in the window, which takes the focus. Inside a
// dialog, Enter clicks the default button (the focused push button, the
// DM_GETDEFID one, else IDOK) unless the window is a multi-line edit with
// ES_WANTRETURN, Esc sends IDCANCEL and Tab moves the focus; other keys go
// to the window as WM_KEYDOWN, WM_CHAR (for Backspace, Tab, Enter, Esc,
// space, digits and letters, letters small) and WM_KEYUP.
PLATFORM_API bool UserPressKey(HWND w, UINT virtualKey);
