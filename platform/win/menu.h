// Menus: popup menus built item by item, and TrackPopupMenu, which hands
// the menu to the installed responder (modal.h) to choose from.
#pragma once
#include <string>

#include "platform/win/window.h"

struct MenuObject;
using HMENU = MenuObject*;

// Item flags (AppendMenu, InsertMenu, GetMenuState).
constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_UNCHECKED = 0x0000;
constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_CHECKED = 0x0008;
// The item opens a submenu: the id argument is the submenu's HMENU, which
// the menu then owns (DestroyMenu destroys it too).
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_SEPARATOR = 0x0800;
constexpr UINT MF_DEFAULT = 0x1000;
// Answer of the state functions for an item that is not there.
constexpr UINT kNoMenuItem = 0xFFFFFFFF;

// TrackPopupMenu flags.
constexpr UINT TPM_LEFTBUTTON = 0x0000;
constexpr UINT TPM_RIGHTBUTTON = 0x0002;
constexpr UINT TPM_LEFTALIGN = 0x0000;
constexpr UINT TPM_CENTERALIGN = 0x0004;
constexpr UINT TPM_RIGHTALIGN = 0x0008;
constexpr UINT TPM_TOPALIGN = 0x0000;
constexpr UINT TPM_VCENTERALIGN = 0x0010;
constexpr UINT TPM_BOTTOMALIGN = 0x0020;
constexpr UINT TPM_NONOTIFY = 0x0080;
constexpr UINT TPM_RETURNCMD = 0x0100;

PLATFORM_API HMENU CreatePopupMenu();
PLATFORM_API HMENU CreateMenu();
// Destroys the menu and its submenus. FALSE for a handle that is not a menu.
PLATFORM_API BOOL DestroyMenu(HMENU menu);
PLATFORM_API BOOL IsMenu(HMENU menu);
PLATFORM_API size_t LiveMenuCount();

// Adds an item at the end: a text (MF_STRING, `text` may hold "&" before
// the mnemonic and "\t" before the shortcut), a separator (MF_SEPARATOR,
// no text), or a submenu (MF_POPUP). FALSE for a bad menu or submenu.
PLATFORM_API BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR idOrSubmenu, const char* text);
// Inserts before the item at `position` (MF_BYPOSITION; past the end or -1
// appends) or before the item with that command (MF_BYCOMMAND).
PLATFORM_API BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrSubmenu,
                             const char* text);
// Removes the item (by command or position); a submenu item's submenu is
// destroyed (DeleteMenu) or handed back to the caller (RemoveMenu).
PLATFORM_API BOOL DeleteMenu(HMENU menu, UINT item, UINT flags);
PLATFORM_API BOOL RemoveMenu(HMENU menu, UINT item, UINT flags);

// MF_ENABLED, MF_GRAYED or MF_DISABLED (with MF_BYCOMMAND or MF_BYPOSITION);
// answers the former state (MF_GRAYED | MF_DISABLED bits), kNoMenuItem when
// the item is not there. By command the submenus are searched too.
PLATFORM_API UINT EnableMenuItem(HMENU menu, UINT item, UINT enable);
// MF_CHECKED or MF_UNCHECKED; answers the former check state, kNoMenuItem
// when the item is not there.
PLATFORM_API UINT CheckMenuItem(HMENU menu, UINT item, UINT check);
// -1 for a bad menu.
PLATFORM_API int GetMenuItemCount(HMENU menu);
// The item's flags (MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_SEPARATOR,
// MF_POPUP, MF_DEFAULT); for a submenu item the submenu's item count sits
// in the high byte of the low word. kNoMenuItem when the item is not there.
PLATFORM_API UINT GetMenuState(HMENU menu, UINT item, UINT flags);
// The command of the item at `position`: -1 (as UINT) for a submenu item or
// no item, 0 for a separator.
PLATFORM_API UINT GetMenuItemID(HMENU menu, int position);
PLATFORM_API HMENU GetSubMenu(HMENU menu, int position);
// The item's text as given; empty when the item is not there.
PLATFORM_API std::string GetMenuString(HMENU menu, UINT item, UINT flags);

// Shows the menu at (x, y) (screen coordinates) for `owner`: the owner gets
// WM_INITMENUPOPUP (wParam the menu) first, so that it can set the items'
// states; then the installed responder chooses. A choice of an item that is
// not an enabled command of the menu counts as no choice. With
// TPM_RETURNCMD the chosen command (0: none) is answered; otherwise the
// choice is posted to the owner as WM_COMMAND (MAKEWPARAM(id, 0), 0), as
// Windows does once the menu closes, and the answer is TRUE. FALSE (0) for a
// bad menu or owner, or an empty menu.
PLATFORM_API BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner,
                                 const RECT* ignored);
