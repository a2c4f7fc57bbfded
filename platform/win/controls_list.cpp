// The list box: items, the selected one (or with LBS_MULTIPLESEL any number
// of selected items), and the user's clicks reported with LBN_SELCHANGE and
// LBN_DBLCLK when it has LBS_NOTIFY.
#include "platform/win/controls.h"
#include "platform/win/item_list.h"
#include "platform/win/window_object.h"

using win_detail::ItemList;
using win_detail::LiveWindow;
using win_detail::NotifyParent;

namespace {

// Two kinds of selection are kept apart: `selection` is one index, while with LBS_MULTIPLESEL each
// item also carries its own `selected` flag. A user's click updates both, but LB_SETSEL changes
// only flags, and LB_SETCURSEL and LB_SELECTSTRING change only the index.
struct ListState : ControlState {
  ItemList items;
  // Index of the current item, or -1 for none; it must be adjusted whenever items are added or
  // removed before it.
  int selection = -1;
};

ListState& State(HWND w) { return *win_detail::StateOf<ListState>(w); }

// Looks the window up again on each call, so it answers false instead of touching a list that a
// notification handler has destroyed.
bool Notifies(HWND w) { return LiveWindow(w) && (LiveWindow(w)->style & LBS_NOTIFY); }
bool Multiple(HWND w) { return LiveWindow(w) && (LiveWindow(w)->style & LBS_MULTIPLESEL); }

LRESULT SelectedCount(const ItemList& items) {
  LRESULT n = 0;
  for (int i = 0; i < items.Count(); ++i) n += items.At(i)->selected ? 1 : 0;
  return n;
}

// Call after the insertion, with the new item's index; a negative one means nothing was added.
// With item 2 selected, an insertion at 1 or 2 moves the selection to 3, and one at 3 leaves it.
void ItemAdded(ListState& state, int index) {
  if (index >= 0 && state.selection >= index) ++state.selection;
}

}  // namespace

bool win_detail::UserClicksListItemAt(HWND list, int index) {
  SetFocus(list);
  // Changing the focus can run handlers that destroy the list or alter its items, so both are
  // checked only afterwards.
  if (!LiveWindow(list) || !State(list).items.Valid(index)) return false;
  State(list).selection = index;
  if (Multiple(list)) State(list).items.At(index)->selected = !State(list).items.At(index)->selected;
  if (Notifies(list)) NotifyParent(list, LBN_SELCHANGE);
  return true;
}

bool win_detail::UserChoosesListItem(HWND list, const std::string& text, bool doubleClick) {
  SetFocus(list);
  if (!LiveWindow(list)) return false;
  const int index = State(list).items.FindForUser(text);
  if (index < 0) return false;
  State(list).selection = index;
  if (Multiple(list)) State(list).items.At(index)->selected = !State(list).items.At(index)->selected;
  if (Notifies(list)) NotifyParent(list, LBN_SELCHANGE);
  // The LBN_SELCHANGE handler may have destroyed the list; Notifies checks that again before the
  // second notification.
  if (doubleClick && Notifies(list)) NotifyParent(list, LBN_DBLCLK);
  return true;
}

LRESULT win_detail::ListBoxClassMessage(HWND w, UINT msg, WPARAM wp, LPARAM lp, bool* handled) {
  WindowObject& self = *LiveWindow(w);
  ListState& state = State(w);
  // Narrowing to int turns a WPARAM of -1 back into -1, which LB_SETCURSEL relies on. Messages
  // that use wp otherwise ignore this value.
  const int index = static_cast<int>(wp);
  *handled = true;
  switch (msg) {
    case WM_SETFOCUS:
      NotifyParent(w, LBN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      NotifyParent(w, LBN_KILLFOCUS);
      return 0;
    case LB_ADDSTRING: {
      const int at = state.items.Add(ItemText(lp), (self.style & LBS_SORT) != 0);
      ItemAdded(state, at);
      return at;
    }
    case LB_INSERTSTRING: {
      const int at = state.items.Insert(index, ItemText(lp));
      ItemAdded(state, at);
      return at < 0 ? LB_ERR : at;
    }
    case LB_DELETESTRING:
      if (!state.items.Remove(index)) return LB_ERR;
      // Keeps the selection on the same item: with 4 selected, removing 2 makes it 3, removing 4
      // clears it, and removing 5 changes nothing.
      if (state.selection == index) {
        state.selection = -1;
      } else if (state.selection > index) {
        --state.selection;
      }
      return state.items.Count();
    case LB_RESETCONTENT:
      state.items.Clear();
      state.selection = -1;
      return LB_OKAY;
    case LB_GETCOUNT:
      return state.items.Count();
    case LB_GETCURSEL:
      return state.selection < 0 ? LB_ERR : state.selection;
    case LB_SETCURSEL:
      // -1 removes the selection and still answers LB_ERR, as on Windows.
      if (index == -1) state.selection = -1;
      if (!state.items.Valid(index)) return LB_ERR;
      state.selection = index;
      return index;
    case LB_GETTEXT: {
      const ListItem* item = state.items.At(index);
      return item ? CopyItemText(*item, lp) : LB_ERR;
    }
    case LB_GETTEXTLEN: {
      const ListItem* item = state.items.At(index);
      return item ? static_cast<LRESULT>(item->text.size()) : LB_ERR;
    }
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT: {
      const int found = state.items.Find(index, ItemText(lp), msg == LB_FINDSTRINGEXACT);
      return found < 0 ? LB_ERR : found;
    }
    case LB_SELECTSTRING: {
      // Not an exact search; when nothing matches, the old selection stays.
      const int found = state.items.Find(index, ItemText(lp), false);
      if (found < 0) return LB_ERR;
      state.selection = found;
      return found;
    }
    case LB_SETSEL: {
      if (!(self.style & LBS_MULTIPLESEL)) return LB_ERR;
      // The roles are swapped here: lp holds the item and wp the new state, with item -1
      // addressing all items.
      const int item = static_cast<int>(lp);
      if (item == -1) {
        for (int i = 0; i < state.items.Count(); ++i) state.items.At(i)->selected = wp != 0;
        return LB_OKAY;
      }
      if (!state.items.Valid(item)) return LB_ERR;
      state.items.At(item)->selected = wp != 0;
      return LB_OKAY;
    }
    case LB_GETSEL: {
      const ListItem* item = state.items.At(index);
      if (!item) return LB_ERR;
      if (self.style & LBS_MULTIPLESEL) return item->selected ? 1 : 0;
      return state.selection == index ? 1 : 0;
    }
    case LB_GETSELCOUNT:
      return (self.style & LBS_MULTIPLESEL) ? SelectedCount(state.items) : LB_ERR;
    case LB_GETSELITEMS: {
      if (!(self.style & LBS_MULTIPLESEL)) return LB_ERR;
      int* out = reinterpret_cast<int*>(lp);
      const int room = static_cast<int>(wp);
      int n = 0;
      // Stops once `room` indices are found: with items 1, 3 and 4 selected and room for 2, it
      // writes 1 and 3 and answers 2. A null buffer is still counted for.
      for (int i = 0; i < state.items.Count() && n < room; ++i)
        if (state.items.At(i)->selected) {
          if (out) out[n] = i;
          ++n;
        }
      return n;
    }
    case LB_SETITEMDATA: {
      ListItem* item = state.items.At(index);
      if (!item) return LB_ERR;
      item->data = lp;
      return LB_OKAY;
    }
    case LB_GETITEMDATA: {
      const ListItem* item = state.items.At(index);
      return item ? item->data : LB_ERR;
    }
    default:
      *handled = false;
      return 0;
  }
}
