// TrackPopupMenu: the menu is described to the installed responder, which
// chooses as the user would.
#include "platform/win/menu.h"
#include "platform/win/menu_object.h"
#include "platform/win/message_loop.h"
#include "platform/win/modal.h"

using win_detail::LiveMenu;
using win_detail::MenuItem;

namespace {

// Either bit alone makes an item unavailable.
constexpr UINT kEnableBits = MF_GRAYED | MF_DISABLED;

// Copies the menu and its submenus into plain values, so the responder works on a snapshot. A
// handle that is no longer live gives an empty list, at the top or in a submenu.
std::vector<PopupMenuItem> Describe(HMENU menu) {
  std::vector<PopupMenuItem> items;
  if (!LiveMenu(menu)) return items;
  for (const MenuItem& item : menu->items) {
    PopupMenuItem offered;
    offered.separator = (item.flags & MF_SEPARATOR) != 0;
    offered.popup = (item.flags & MF_POPUP) != 0;
    // Only real commands carry an id; separators and popups get 0, which also means that nothing
    // was chosen.
    offered.id = offered.separator || offered.popup ? 0 : item.id;
    offered.text = item.text;
    // A separator counts as disabled, so CanChoose passes over it without a test of its own.
    offered.enabled = !offered.separator && !(item.flags & kEnableBits);
    offered.checked = (item.flags & MF_CHECKED) != 0;
    offered.isDefault = (item.flags & MF_DEFAULT) != 0;
    if (offered.popup) offered.submenu = Describe(item.submenu);
    items.push_back(std::move(offered));
  }
  return items;
}

// The owner sets the items' states of the menu and each submenu as it opens.
void InitMenus(HWND owner, HMENU menu, WORD position) {
  // SendMessage returns only after the owner has handled the message, so the items read below
  // already have their new states. The handler may also have destroyed the menu, hence the check
  // that follows.
  SendMessage(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), MAKELPARAM(position, FALSE));
  if (!LiveMenu(menu)) return;
  const std::vector<MenuItem> items = menu->items;  // the handler may change the menu
  for (size_t i = 0; i < items.size(); ++i) {
    // The owner is tested again for each submenu, since handling the previous one may have
    // destroyed the window.
    if (items[i].submenu && IsWindow(owner))
      InitMenus(owner, items[i].submenu, static_cast<WORD>(i));
  }
}

// A command the user can reach: enabled, in submenus that are enabled.
bool CanChoose(const std::vector<PopupMenuItem>& items, UINT id) {
  for (const PopupMenuItem& item : items) {
    // A disabled popup hides everything below it, even enabled commands. The search goes on, so
    // another enabled item with the same id still counts.
    if (!item.enabled) continue;
    if (item.popup ? CanChoose(item.submenu, id) : item.id == id) return true;
  }
  return false;
}

}  // namespace

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner,
                    const RECT* ignored) {
  (void)reserved;
  (void)ignored;
  if (!LiveMenu(menu) || !IsWindow(owner)) return FALSE;
  InitMenus(owner, menu, 0);
  // InitMenus ran the owner's handlers, which may have destroyed the menu or the window or removed
  // the items, so the first checks no longer hold.
  if (!LiveMenu(menu) || !IsWindow(owner) || menu->items.empty()) return FALSE;

  // Describe has to follow InitMenus, or the responder would be offered stale states.
  PopupMenuRequest request{owner, POINT{x, y}, flags, Describe(menu)};
  UINT chosen = GetModalResponder()->OnPopupMenu(request);
  // An id that is absent, disabled or under a disabled popup is treated as no choice.
  if (chosen && !CanChoosePopupMenuCommand(request, chosen)) chosen = 0;
  // With TPM_RETURNCMD the result is the command id, 0 for none, and no WM_COMMAND is posted.
  // Otherwise the result is TRUE even when nothing was chosen.
  if (flags & TPM_RETURNCMD) return static_cast<BOOL>(chosen);
  // The responder may have destroyed the owner too. The command is posted, so it is handled after
  // this function returns.
  if (chosen && !(flags & TPM_NONOTIFY) && IsWindow(owner)) {
    PostMessage(owner, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(chosen), 0), 0);
  }
  return TRUE;
}

// Searches depth first and finds disabled items as well, so a caller can tell a missing command
// from one that CanChoosePopupMenuCommand refuses. The result points into the request.
const PopupMenuItem* FindPopupMenuCommand(const PopupMenuRequest& request, UINT id) {
  struct Search {
    static const PopupMenuItem* In(const std::vector<PopupMenuItem>& items, UINT id) {
      for (const PopupMenuItem& item : items) {
        if (item.popup) {
          if (const PopupMenuItem* found = In(item.submenu, id)) return found;
        } else if (!item.separator && item.id == id) {
          return &item;
        }
      }
      return nullptr;
    }
  };
  return Search::In(request.items, id);
}

const PopupMenuItem* FindPopupMenuText(const PopupMenuRequest& request, const std::string& text) {
  struct Search {
    static const PopupMenuItem* In(const std::vector<PopupMenuItem>& items,
                                   const std::string& text) {
      for (const PopupMenuItem& item : items) {
        if (item.popup) {
          if (const PopupMenuItem* found = In(item.submenu, text)) return found;
        } else if (!item.separator && (item.text == text || MenuTextShown(item.text) == text)) {
          return &item;
        }
      }
      return nullptr;
    }
  };
  return Search::In(request.items, text);
}

bool CanChoosePopupMenuCommand(const PopupMenuRequest& request, UINT id) {
  // The zero test keeps "no choice" from matching a command whose id is 0.
  return id != 0 && CanChoose(request.items, id);
}

std::string MenuTextShown(const std::string& text) {
  std::string shown;
  for (size_t i = 0; i < text.size(); ++i) {
    // The shortcut after the tab is not part of the shown text: "E&xit\tAlt+F4" gives "Exit".
    if (text[i] == '\t') break;
    if (text[i] == '&') {
      // A doubled mark stands for one literal "&", so "R&&D" gives "R&D"; a single one is dropped,
      // also at the end of the text.
      if (i + 1 < text.size() && text[i + 1] == '&') {
        shown += '&';
        ++i;
      }
      continue;
    }
    shown += text[i];
  }
  return shown;
}
