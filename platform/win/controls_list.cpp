// The list box (single selection): items, the selected one, and the user's
// clicks reported with LBN_SELCHANGE and LBN_DBLCLK when it has LBS_NOTIFY.
#include "platform/win/controls.h"
#include "platform/win/item_list.h"
#include "platform/win/window_object.h"

using win_detail::ItemList;
using win_detail::LiveWindow;
using win_detail::NotifyParent;

namespace {

struct ListState : ControlState {
  ItemList items;
  int selection = -1;
};

ListState& State(HWND w) { return *win_detail::StateOf<ListState>(w); }

bool Notifies(HWND w) { return LiveWindow(w) && (LiveWindow(w)->style & LBS_NOTIFY); }

void ItemAdded(ListState& state, int index) {
  if (index >= 0 && state.selection >= index) ++state.selection;
}

}  // namespace

bool win_detail::UserChoosesListItem(HWND list, const std::string& text, bool doubleClick) {
  SetFocus(list);
  if (!LiveWindow(list)) return false;
  const int index = State(list).items.FindForUser(text);
  if (index < 0) return false;
  State(list).selection = index;
  if (Notifies(list)) NotifyParent(list, LBN_SELCHANGE);
  if (doubleClick && Notifies(list)) NotifyParent(list, LBN_DBLCLK);
  return true;
}

LRESULT win_detail::ListBoxClassMessage(HWND w, UINT msg, WPARAM wp, LPARAM lp, bool* handled) {
  WindowObject& self = *LiveWindow(w);
  ListState& state = State(w);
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
      const int found = state.items.Find(index, ItemText(lp), false);
      if (found < 0) return LB_ERR;
      state.selection = found;
      return found;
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
