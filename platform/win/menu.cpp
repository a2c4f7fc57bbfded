// Menus: items with their flags, and the searches by command and position.
#include "platform/win/menu.h"

#include <unordered_set>

#include "platform/win/menu_object.h"

using win_detail::LiveMenu;
using win_detail::MenuItem;

namespace {

constexpr UINT kEnableBits = MF_GRAYED | MF_DISABLED;

// A handle is a raw pointer, and membership in this set is what makes it valid. The set is a
// function-local static, so it exists by the first call, even one made during static
// initialization.
std::unordered_set<HMENU>& LiveMenus() {
  static std::unordered_set<HMENU> live;
  return live;
}

HMENU NewMenu(bool popup) {
  auto* menu = new MenuObject;
  menu->popup = popup;
  LiveMenus().insert(menu);
  return menu;
}

// The item with command `id`, in order, each submenu searched where it
// stands (as Windows does); sets *owner to the menu that holds it.
MenuItem* FindCommand(HMENU menu, UINT id, HMENU* owner) {
  // An item can still hold the handle of a submenu that was destroyed on its own; the search
  // passes over such a submenu.
  if (!LiveMenu(menu)) return nullptr;
  for (MenuItem& item : menu->items) {
    if (item.flags & MF_POPUP) {
      if (MenuItem* found = FindCommand(item.submenu, id, owner)) return found;
    } else if (!(item.flags & MF_SEPARATOR) && item.id == id) {
      *owner = menu;
      // Points into the owner's vector, so it holds only until that vector's items are added to or
      // removed.
      return &item;
    }
  }
  return nullptr;
}

// By position only the menu's own items count; by command the submenus are searched too. The owner
// is dropped, so this suits callers that read or change an item in place.
MenuItem* FindItem(HMENU menu, UINT item, UINT flags) {
  if (!LiveMenu(menu)) return nullptr;
  if (flags & MF_BYPOSITION) return item < menu->items.size() ? &menu->items[item] : nullptr;
  HMENU owner = nullptr;
  return FindCommand(menu, item, &owner);
}

bool MakeItem(UINT flags, UINT_PTR idOrSubmenu, const char* text, MenuItem* out) {
  // MF_BYPOSITION tells where to insert and is no state of the item, so it is kept out of what
  // GetMenuState answers.
  out->flags = flags & ~MF_BYPOSITION;
  if (flags & MF_POPUP) {
    out->submenu = LiveMenu(reinterpret_cast<HMENU>(idOrSubmenu));
    if (!out->submenu) return false;
  } else if (!(flags & MF_SEPARATOR)) {
    out->id = static_cast<UINT>(idOrSubmenu);
  }
  if (!(flags & MF_SEPARATOR)) out->text = text ? text : "";
  return true;
}

BOOL Remove(HMENU menu, UINT item, UINT flags, bool destroySubmenu) {
  if (!LiveMenu(menu)) return FALSE;
  HMENU owner = menu;
  MenuItem* found = nullptr;
  if (flags & MF_BYPOSITION) {
    found = item < menu->items.size() ? &menu->items[item] : nullptr;
  } else {
    found = FindCommand(menu, item, &owner);
  }
  if (!found) return FALSE;
  // Must come before the erase, after which `found` no longer points at this item.
  if (destroySubmenu && found->submenu) DestroyMenu(found->submenu);
  // `owner` may be a submenu when the item was found by command, and the index must be taken in
  // that menu's vector: the third item lies at data() + 2, giving 2.
  owner->items.erase(owner->items.begin() + (found - owner->items.data()));
  return TRUE;
}

}  // namespace

// Looks the pointer up without dereferencing it, so a destroyed handle can be asked about.
HMENU win_detail::LiveMenu(HMENU m) { return m && LiveMenus().count(m) ? m : nullptr; }

HMENU CreatePopupMenu() { return NewMenu(true); }

HMENU CreateMenu() { return NewMenu(false); }

BOOL DestroyMenu(HMENU menu) {
  if (!LiveMenu(menu)) return FALSE;
  // Unregistered before the submenus are destroyed, so a chain of submenus leading back here gets
  // FALSE instead of a second delete.
  LiveMenus().erase(menu);
  for (MenuItem& item : menu->items) {
    if (item.submenu) DestroyMenu(item.submenu);
  }
  delete menu;
  return TRUE;
}

BOOL IsMenu(HMENU menu) { return LiveMenu(menu) ? TRUE : FALSE; }

// Submenus count as well, since each is registered on its own.
size_t LiveMenuCount() { return LiveMenus().size(); }

BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR idOrSubmenu, const char* text) {
  // -1 becomes the largest UINT, which InsertMenu takes as past the end; MF_BYPOSITION keeps it
  // from being looked up as a command.
  return InsertMenu(menu, static_cast<UINT>(-1), flags | MF_BYPOSITION, idOrSubmenu, text);
}

BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrSubmenu, const char* text) {
  if (!LiveMenu(menu)) return FALSE;
  MenuItem item;
  if (!MakeItem(flags, idOrSubmenu, text, &item)) return FALSE;
  HMENU owner = menu;
  size_t at = menu->items.size();
  if (flags & MF_BYPOSITION) {
    // With three items, position 1 inserts before the second, while 7 leaves `at` at 3, the end.
    if (position < menu->items.size()) at = position;
  } else {
    // Moves `owner` to the submenu holding the command, so the new item lands beside it there.
    MenuItem* before = FindCommand(menu, position, &owner);
    if (!before) return FALSE;
    at = static_cast<size_t>(before - owner->items.data());
  }
  owner->items.insert(owner->items.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
  return TRUE;
}

BOOL DeleteMenu(HMENU menu, UINT item, UINT flags) { return Remove(menu, item, flags, true); }

BOOL RemoveMenu(HMENU menu, UINT item, UINT flags) { return Remove(menu, item, flags, false); }

UINT EnableMenuItem(HMENU menu, UINT item, UINT enable) {
  MenuItem* found = FindItem(menu, item, enable);
  if (!found) return kNoMenuItem;
  const UINT previous = found->flags & kEnableBits;
  // The two bits are replaced together: MF_GRAYED on an item that was MF_DISABLED stores 1 and
  // answers 2, and MF_ENABLED, being 0, clears both. The mask also drops MF_BYPOSITION from
  // `enable`.
  found->flags = (found->flags & ~kEnableBits) | (enable & kEnableBits);
  return previous;
}

UINT CheckMenuItem(HMENU menu, UINT item, UINT check) {
  MenuItem* found = FindItem(menu, item, check);
  if (!found) return kNoMenuItem;
  const UINT previous = found->flags & MF_CHECKED;
  found->flags = (found->flags & ~MF_CHECKED) | (check & MF_CHECKED);
  return previous;
}

int GetMenuItemCount(HMENU menu) {
  return LiveMenu(menu) ? static_cast<int>(menu->items.size()) : -1;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
  const MenuItem* found = FindItem(menu, item, flags);
  if (!found) return kNoMenuItem;
  if (found->flags & MF_POPUP) {
    const auto count =
        static_cast<UINT>(LiveMenu(found->submenu) ? found->submenu->items.size() : 0);
    // A grayed submenu item (0x11) with three entries gives 0x311. Flags above the low byte are
    // cut off because they would mix with the count, which itself wraps at 256.
    return ((count & 0xFF) << 8) | (found->flags & 0xFF);
  }
  return found->flags;
}

UINT GetMenuItemID(HMENU menu, int position) {
  if (!LiveMenu(menu) || position < 0 || static_cast<size_t>(position) >= menu->items.size()) {
    return kNoMenuItem;
  }
  const MenuItem& item = menu->items[static_cast<size_t>(position)];
  if (item.flags & MF_POPUP) return kNoMenuItem;
  return item.id;
}

HMENU GetSubMenu(HMENU menu, int position) {
  if (!LiveMenu(menu) || position < 0 || static_cast<size_t>(position) >= menu->items.size()) {
    return nullptr;
  }
  // Answers null for a submenu that was destroyed on its own while the item kept its handle.
  return LiveMenu(menu->items[static_cast<size_t>(position)].submenu);
}

std::string GetMenuString(HMENU menu, UINT item, UINT flags) {
  const MenuItem* found = FindItem(menu, item, flags);
  return found ? found->text : std::string();
}
