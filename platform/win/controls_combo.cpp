// The combo box: a list of items with one selected, and either an edit
// control of its own for the text (drop-down, simple) or the selected
// item's text (drop-down list). The edit reports to the combo box, which
// passes the user's changes on as CBN_EDITUPDATE and CBN_EDITCHANGE.
#include "platform/win/controls.h"
#include "platform/win/item_list.h"
#include "platform/win/window_object.h"

using win_detail::ItemList;
using win_detail::LiveWindow;
using win_detail::NotifyParent;

namespace {

struct ComboState : ControlState {
  ItemList items;
  int selection = -1;
  bool dropped = false;
  HWND edit = nullptr;  // null for a drop-down list
};

ComboState& State(HWND w) { return *win_detail::StateOf<ComboState>(w); }

HWND EditOf(HWND w) {
  HWND edit = State(w).edit;
  return LiveWindow(edit) ? edit : nullptr;
}

bool IsDropDownList(const WindowObject& w) {
  return (w.style & kComboTypeMask) == CBS_DROPDOWNLIST;
}

void CreateEdit(HWND w) {
  WindowObject& self = *LiveWindow(w);
  if (IsDropDownList(self)) return;
  DWORD style = WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL;
  if (self.style & CBS_UPPERCASE) style |= ES_UPPERCASE;
  if (self.style & CBS_LOWERCASE) style |= ES_LOWERCASE;
  if (self.style & WS_DISABLED) style |= WS_DISABLED;
  const RECT r = self.rect;
  HWND edit = CreateWindowEx(0, "EDIT", self.text.c_str(), style, 0, 0, r.right - r.left,
                             r.bottom - r.top, w, kComboEditId);
  if (LiveWindow(w)) State(w).edit = edit;
}

// Text put into the edit by the combo box itself: the edit does not report
// it, and it ends up selected, as after choosing an item.
void SetEditText(HWND w, const std::string& text) {
  HWND edit = EditOf(w);
  if (!edit) return;
  SendMessage(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
  SendMessage(edit, EM_SETSEL, 0, static_cast<LPARAM>(-1));
}

// Selects the item (-1: none) and shows it in the edit.
void Select(HWND w, int index) {
  ComboState& state = State(w);
  state.selection = state.items.Valid(index) ? index : -1;
  const win_detail::ListItem* item = state.items.At(state.selection);
  SetEditText(w, item ? item->text : std::string());
}

// Keeps the selection on its item when an item is added before it.
void ItemAdded(ComboState& state, int index) {
  if (index >= 0 && state.selection >= index) ++state.selection;
}

// Opening and closing the list; CBN_DROPDOWN comes before the list shows, so
// that its handler may fill it.
void ShowDropDown(HWND w, bool show) {
  if (show == State(w).dropped) return;
  if (show) {
    NotifyParent(w, CBN_DROPDOWN);
    if (LiveWindow(w)) State(w).dropped = true;
  } else {
    State(w).dropped = false;
    NotifyParent(w, CBN_CLOSEUP);
  }
}

// The user changed the edit's text: the list follows the text while it is
// open and loses its selection while it is closed.
void EditChanged(HWND w) {
  ComboState& state = State(w);
  const std::string text = GetWindowText(EditOf(w));
  state.selection = state.dropped && !text.empty() ? state.items.Find(-1, text, false) : -1;
}

LRESULT FromEdit(HWND w, WPARAM wp) {
  switch (HIWORD(wp)) {
    case EN_UPDATE:
      NotifyParent(w, CBN_EDITUPDATE);
      break;
    case EN_CHANGE:
      EditChanged(w);
      NotifyParent(w, CBN_EDITCHANGE);
      break;
    case EN_SETFOCUS:
      NotifyParent(w, CBN_SETFOCUS);
      break;
    case EN_KILLFOCUS:
      NotifyParent(w, CBN_KILLFOCUS);
      break;
    default:
      break;
  }
  return 0;
}

LRESULT SelectedText(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  const ComboState& state = State(w);
  const win_detail::ListItem* item = state.items.At(state.selection);
  const std::string text = item ? item->text : std::string();
  if (msg == WM_GETTEXTLENGTH) return static_cast<LRESULT>(text.size());
  return win_detail::CopyTextOut(text, wp, lp);
}

LRESULT ItemMessage(HWND w, UINT msg, WPARAM wp, LPARAM lp, bool* handled) {
  WindowObject& self = *LiveWindow(w);
  ComboState& state = State(w);
  const int index = static_cast<int>(wp);
  switch (msg) {
    case CB_ADDSTRING: {
      const int at = state.items.Add(win_detail::ItemText(lp), (self.style & CBS_SORT) != 0);
      ItemAdded(state, at);
      return at;
    }
    case CB_INSERTSTRING: {
      const int at = state.items.Insert(index, win_detail::ItemText(lp));
      ItemAdded(state, at);
      return at < 0 ? CB_ERR : at;
    }
    case CB_DELETESTRING:
      if (!state.items.Remove(index)) return CB_ERR;
      if (state.selection == index) {
        state.selection = -1;
      } else if (state.selection > index) {
        --state.selection;
      }
      return state.items.Count();
    case CB_RESETCONTENT:
      state.items.Clear();
      state.selection = -1;
      SetEditText(w, {});
      return CB_OKAY;
    case CB_GETCOUNT:
      return state.items.Count();
    case CB_GETCURSEL:
      return state.selection < 0 ? CB_ERR : state.selection;
    case CB_SETCURSEL: {
      const LRESULT answer = state.items.Valid(index) ? index : CB_ERR;
      Select(w, index);
      return answer;
    }
    case CB_GETLBTEXT: {
      const win_detail::ListItem* item = state.items.At(index);
      return item ? win_detail::CopyItemText(*item, lp) : CB_ERR;
    }
    case CB_GETLBTEXTLEN: {
      const win_detail::ListItem* item = state.items.At(index);
      return item ? static_cast<LRESULT>(item->text.size()) : CB_ERR;
    }
    case CB_FINDSTRING:
    case CB_FINDSTRINGEXACT: {
      const int found =
          state.items.Find(index, win_detail::ItemText(lp), msg == CB_FINDSTRINGEXACT);
      return found < 0 ? CB_ERR : found;
    }
    case CB_SELECTSTRING: {
      const int found = state.items.Find(index, win_detail::ItemText(lp), false);
      if (found < 0) return CB_ERR;
      Select(w, found);
      return found;
    }
    case CB_SETITEMDATA: {
      win_detail::ListItem* item = state.items.At(index);
      if (!item) return CB_ERR;
      item->data = lp;
      return CB_OKAY;
    }
    case CB_GETITEMDATA: {
      const win_detail::ListItem* item = state.items.At(index);
      return item ? item->data : CB_ERR;
    }
    default:
      *handled = false;
      return 0;
  }
}

}  // namespace

bool win_detail::UserChoosesComboItem(HWND combo, const std::string& text) {
  // A click on the box gives it the focus, unless its edit has it already.
  HWND focus = GetFocus();
  if (focus != combo && (!focus || GetParent(focus) != combo)) SetFocus(combo);
  if (!LiveWindow(combo)) return false;
  ShowDropDown(combo, true);
  if (!LiveWindow(combo)) return false;
  const int index = State(combo).items.FindForUser(text);
  if (index < 0) {
    NotifyParent(combo, CBN_SELENDCANCEL);
    if (LiveWindow(combo)) ShowDropDown(combo, false);
    return false;
  }
  // The list's selection changes first; the edit shows the item only after
  // CBN_SELCHANGE (its handler reads the item, not the edit), as on Windows.
  State(combo).selection = index;
  NotifyParent(combo, CBN_SELCHANGE);
  if (!LiveWindow(combo)) return true;
  if (const ListItem* item = State(combo).items.At(State(combo).selection)) {
    SetEditText(combo, item->text);
  }
  NotifyParent(combo, CBN_SELENDOK);
  if (LiveWindow(combo)) ShowDropDown(combo, false);
  return true;
}

LRESULT win_detail::ComboBoxClassMessage(HWND w, UINT msg, WPARAM wp, LPARAM lp, bool* handled) {
  *handled = true;
  switch (msg) {
    case WM_CREATE:
      CreateEdit(w);
      return 0;
    case WM_SETTEXT:
      // A drop-down list has no text of its own to set.
      if (HWND edit = EditOf(w)) return SendMessage(edit, WM_SETTEXT, wp, lp);
      return CB_ERR;
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
      if (HWND edit = EditOf(w)) return SendMessage(edit, msg, wp, lp);
      return SelectedText(w, msg, wp, lp);
    case WM_COMMAND:
      if (EditOf(w) && reinterpret_cast<HWND>(lp) == EditOf(w)) return FromEdit(w, wp);
      return 0;
    case WM_SETFOCUS:
      if (HWND edit = EditOf(w)) {
        SetFocus(edit);
      } else {
        NotifyParent(w, CBN_SETFOCUS);
      }
      return 0;
    case WM_KILLFOCUS:
      if (!EditOf(w)) NotifyParent(w, CBN_KILLFOCUS);
      return 0;
    case WM_ENABLE:
      if (HWND edit = EditOf(w)) EnableWindow(edit, static_cast<BOOL>(wp));
      return 0;
    case WM_SETFONT:
      if (HWND edit = EditOf(w)) SendMessage(edit, WM_SETFONT, wp, lp);
      *handled = false;  // the combo box keeps it too
      return 0;
    case CB_LIMITTEXT:
      if (HWND edit = EditOf(w)) SendMessage(edit, EM_LIMITTEXT, wp, 0);
      return TRUE;
    case CB_SETEDITSEL: {
      HWND edit = EditOf(w);
      if (!edit) return CB_ERR;
      const auto start = static_cast<SHORT>(LOWORD(static_cast<uintptr_t>(lp)));
      const auto end = static_cast<SHORT>(HIWORD(static_cast<uintptr_t>(lp)));
      SendMessage(edit, EM_SETSEL, static_cast<WPARAM>(static_cast<intptr_t>(start)),
                  static_cast<LPARAM>(end));
      return TRUE;
    }
    case CB_GETEDITSEL:
      if (HWND edit = EditOf(w)) return SendMessage(edit, EM_GETSEL, wp, lp);
      return CB_ERR;
    case CB_SHOWDROPDOWN:
      ShowDropDown(w, wp != 0);
      return TRUE;
    case CB_GETDROPPEDSTATE:
      return State(w).dropped ? TRUE : FALSE;
    default:
      return ItemMessage(w, msg, wp, lp, handled);
  }
}
