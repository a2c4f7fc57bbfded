/*
 * Carries out script lines on the controls of one window and prints what they hold. RunControlLine
 * chooses the action by verb and, for lists, by word count; its helpers find the control by id, or
 * the window's only list, and then act on it or print it. A wrong word count goes to the caller's
 * misfit, a control that is lacking or refuses raises a ScriptError, and an unknown verb returns
 * false.
 */
#include "hostapp/app/control_lines.h"

#include "hostapp/app/list_box_lines.h"
#include "hostapp/app/list_clicks.h"
#include "hostapp/app/load_watch.h"
#include "hostapp/app/modal_frames.h"
#include "hostapp/app/script_arguments.h"
#include "hostapp/app/script_line.h"
#include "platform/tlx/qobjlist.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/message_loop.h"
#include "platform/win/user_input.h"

namespace hostapp {

namespace {

// Dialog controls without an id of their own (labels, group boxes).
bool IsUnnamed(int id) { return id == -1 || id == 0xFFFF; }

// Push buttons, group boxes and check boxes share the class BUTTON. The kind is a number in the
// low style bits, not a set of flags, so it is masked out and compared whole.
bool IsCheckButton(HWND w) {
  if (GetClassName(w) != "BUTTON") return false;
  switch (DWORD(GetWindowLong(w, GWL_STYLE)) & BS_TYPEMASK) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_RADIOBUTTON:
    case BS_3STATE:
    case BS_AUTO3STATE:
    case BS_AUTORADIOBUTTON:
      return true;
    default:
      return false;
  }
}

// One control as `show` prints it.
std::string ControlLine(HWND w) {
  // A disabled control 12 with the text Save gives "control 12: Save disabled"; a label has no
  // number to be addressed by.
  const int id = GetDlgCtrlID(w);
  std::string line = IsUnnamed(id) ? "label:" : "control " + std::to_string(id) + ":";
  const std::string text = ShowLineBreaks(GetWindowText(w));
  if (!text.empty()) line += " " + text;
  if (IsCheckButton(w)) {
    // An unchecked button gets no word of its own.
    const LRESULT state = SendMessage(w, BM_GETCHECK, 0, 0);
    if (state == LRESULT(BST_CHECKED)) line += " checked";
    if (state == LRESULT(BST_INDETERMINATE)) line += " indeterminate";
  }
  if (!IsWindowEnabled(w)) line += " disabled";
  // Reads the control's own style bit. IsWindowVisible would also call it hidden whenever a parent
  // is.
  if (!(DWORD(GetWindowLong(w, GWL_STYLE)) & WS_VISIBLE)) line += " hidden";
  return line;
}

// Never returns null: a missing id ends in a ScriptError that names the place.
HWND Control(const ControlTarget& target, const std::string& idText) {
  const long id = NumberArgument(idText, 0, 0xFFFF, "the control id");
  HWND control = GetDlgItem(target.window, int(id));
  if (!control) throw ScriptError(target.where + " has no control " + idText);
  return control;
}

// FromHandle gives null for a control that is not such a list, which becomes the error here.
CQObjList& ListControl(const ControlTarget& target, const std::string& idText) {
  CQObjList* list = CQObjList::FromHandle(Control(target, idText));
  if (!list) throw ScriptError("control " + idText + " on " + target.where + " is no list");
  return *list;
}

// The one list control of a dialog, for the lines that name no list.
CQObjList& OnlyList(const ControlTarget& target) {
  // The search goes on after the first list is found, so that two lists are refused instead of the
  // first being taken silently.
  CQObjList* found = nullptr;
  for (HWND child : GetChildWindows(target.window)) {
    if (CQObjList* list = CQObjList::FromHandle(child)) {
      if (found) throw ScriptError(target.where + " has more than one list: name it by its id");
      found = list;
    }
  }
  if (!found) throw ScriptError(target.where + " has no list");
  return *found;
}

// Each row's whole text with the data the owner attached to it.
void PrintRowsWithData(const CQObjList& list,
                       const std::function<void(const std::string&)>& print) {
  // Rows are counted from 0 in the list and from 1 in the script, here and in the other row
  // helpers.
  for (int row = 0; row < list.GetRowCount(); ++row) {
    std::string line = "row " + std::to_string(row + 1) + ": " + list.GetRowText(row) +
                       " | data " + list.GetData(row);
    if (row == list.GetCurrentRow()) line += " selected";
    print(line);
  }
}

// The form without a list id; ClickRow is the one with it.
void ClickOnlyListRow(const ControlTarget& target, const std::string& rowText, bool doubleClick) {
  CQObjList& list = OnlyList(target);
  // Tested first, since an empty list would leave the row number the impossible range 1 to 0.
  if (list.GetRowCount() == 0) throw ScriptError("the list on " + target.where + " has no rows");
  const int row =
      int(NumberArgument(rowText, 1, list.GetRowCount(), "the row (1 is the first)")) - 1;
  std::string error;
  if (!UserClickListRow(list, row, doubleClick, &error))
    throw ScriptError("the list on " + target.where + ": " + error);
}

// A row as the user sees it: the values of the shown columns, joined by "|".
std::string ShownRow(const CQObjList& list, int row) {
  // The row's text holds the values of all columns in order, hidden ones included. With the second
  // column hidden, "A|B|C" gives "A|C".
  const std::string text = list.GetRowText(row);
  std::string shown;
  size_t start = 0;
  bool first = true;
  for (const ListColumn& column : list.Columns()) {
    // With no further bar, find gives npos, and the minimum turns that into the end of the text.
    const size_t end = std::min(text.find('|', start), text.size());
    // After the last value start is one past the text's size, where substr would throw; columns
    // beyond the values read as empty.
    const std::string value = start <= text.size() ? text.substr(start, end - start) : "";
    // Moves on before the hidden test, so that a hidden column's value is skipped along with it.
    start = end + 1;
    if (column.Hidden()) continue;
    // Testing first, not whether shown is empty, keeps the bar after an empty leading value, as in
    // "|B".
    if (!first) shown += "|";
    shown += value;
    first = false;
  }
  return shown;
}

void PrintRows(const CQObjList& list, const std::function<void(const std::string&)>& print) {
  for (int row = 0; row < list.GetRowCount(); ++row) {
    std::string line = "row " + std::to_string(row + 1) + ": " + ShownRow(list, row);
    if (row == list.GetCurrentRow()) line += " selected";
    print(line);
  }
}

// Here words[1] is the list's id and words[2] the row, counted from 1.
void ClickRow(const ControlTarget& target, const Words& words, bool doubleClick) {
  CQObjList& list = ListControl(target, words[1]);
  if (list.GetRowCount() == 0)
    throw ScriptError("the list " + words[1] + " on " + target.where + " has no rows");
  const int row =
      int(NumberArgument(words[2], 1, list.GetRowCount(), "the row (1 is the first)")) - 1;
  std::string error;
  if (!UserClickListRow(list, row, doubleClick, &error))
    throw ScriptError("the list " + words[1] + " on " + target.where + ": " + error);
}

// A combo box's (or list box's) items as `item N: TEXT`, from 1, with
// ` selected` on the one selected (in a list box of several selections, on
// each one selected).
void PrintItems(const ControlTarget& target, const std::string& idText,
                const std::function<void(const std::string&)>& print) {
  HWND box = Control(target, idText);
  const std::string kind = GetClassName(box);
  // Both kinds of box answer the same questions through differently numbered messages, so each
  // send below chooses by this flag.
  const bool combo = kind == "COMBOBOX";
  if (!combo && kind != "LISTBOX")
    throw ScriptError("control " + idText + " on " + target.where + " has no items");
  const LRESULT count = SendMessage(box, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0);
  // With nothing selected this is -1, which matches no item.
  const LRESULT selected = SendMessage(box, combo ? CB_GETCURSEL : LB_GETCURSEL, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    const LRESULT length = SendMessage(box, combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN, WPARAM(i), 0);
    // The length leaves out the closing NUL, and the text message takes no buffer size, so the
    // extra place is needed. A negative length, meaning an error, counts as 0.
    std::string text(size_t(std::max<LRESULT>(length, 0)) + 1, '\0');
    SendMessage(box, combo ? CB_GETLBTEXT : LB_GETTEXT, WPARAM(i),
                reinterpret_cast<LPARAM>(text.data()));
    // Drops the closing NUL, which would otherwise end up inside the printed line.
    text.resize(size_t(std::max<LRESULT>(length, 0)));
    std::string line = "item " + std::to_string(i + 1) + ":";
    if (!text.empty()) line += " " + text;
    // A list box is asked item by item, since one current selection cannot describe several; an
    // error is negative and so counts as not selected.
    const bool on = combo ? i == selected : SendMessage(box, LB_GETSEL, WPARAM(i), 0) > 0;
    if (on) line += " selected";
    print(line);
  }
}

// Types the keys at the focused control of the window (the window itself
// when the focus is elsewhere), each through the modal loop as a user's key
// would come: the running modal dialog looks at it first.
void TypeKeys(const ControlTarget& target, const Words& words) {
  // Climbs out of child windows to the enclosing top window, so that focus anywhere within it
  // counts as inside. The style test stops the climb at a dialog, whose GetParent may give its
  // owner.
  HWND top = target.window;
  while (GetParent(top) && (DWORD(GetWindowLong(top, GWL_STYLE)) & WS_CHILD)) top = GetParent(top);
  for (size_t i = 1; i < words.size(); ++i) {
    UINT key = 0;
    bool alt = false;
    // Names are looked up as the keys go out, so the keys before an unknown name have already been
    // typed.
    if (!VirtualKeyByName(words[i], &key, &alt))
      throw ScriptError("no key is named \"" + words[i] + "\" (keys: " + KeyNames() +
                        ", alt+ any of them)");
    // Read anew for each key, because the key before, such as Tab, may have moved the focus.
    HWND focus = GetFocus();
    bool inside = false;
    for (HWND w = focus; w && !inside; w = GetParent(w)) inside = w == top;
    // Lparam: a repeat count of one, and with Alt the context bit.
    constexpr LPARAM kRepeatOne = 1, kAltDown = LPARAM(1) << 29;
    MSG msg{inside ? focus : target.window, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key,
            alt ? kRepeatOne | kAltDown : kRepeatOne, 0};
    // A message the modal step has taken is finished; dispatching it as well would handle the key
    // twice.
    if (!PreTranslateModalMessage(&msg)) DispatchMessage(&msg);
  }
}

}  // namespace

const char* ControlLineWords() {
  return "set ID TEXT, check ID 0|1, choose ID TEXT, press ID, show, items ID, rows ID, "
         "select ID N, dblclick ID N, pick ID N..., key KEY...";
}

// Needs at least one word, the verb. misfit must not return, since the branches go on to read the
// words whose absence it reports.
bool RunControlLine(const ControlTarget& target, const Words& words,
                    const std::function<void()>& misfit,
                    const std::function<void(const std::string&)>& print) {
  const std::string& verb = words[0];
  const size_t args = words.size() - 1;
  auto fits = [&](bool shape) {
    if (!shape) misfit();
  };
  if (verb == "set") {
    fits(args >= 2);
    if (!UserTypeText(Control(target, words[1]), JoinWords(words, 2)))
      throw ScriptError("control " + words[1] + " on " + target.where + " takes no text");
  } else if (verb == "check") {
    fits(args == 2);
    const bool on = SwitchArgument(words[2], "check");
    if (!UserSetCheck(Control(target, words[1]), on ? BST_CHECKED : BST_UNCHECKED))
      throw ScriptError("control " + words[1] + " on " + target.where + " cannot be " +
                        (on ? "checked" : "unchecked"));
  } else if (verb == "choose") {
    fits(args >= 2);
    const std::string entry = JoinWords(words, 2);
    if (!UserChooseComboItem(Control(target, words[1]), entry))
      throw ScriptError("control " + words[1] + " on " + target.where + " offers no \"" + entry +
                        "\"");
  } else if (verb == "press") {
    fits(args == 1);
    if (!UserClick(Control(target, words[1])))
      throw ScriptError("control " + words[1] + " on " + target.where + " cannot be pressed");
  } else if (verb == "show") {
    fits(args == 0);
    // A list box's items follow directly after its own line.
    for (HWND child : GetChildWindows(target.window)) {
      print(ControlLine(child));
      if (IsListBox(child)) PrintListBoxItems(child, print);
    }
  } else if (verb == "pick") {
    fits(args >= 2);
    HWND box = Control(target, words[1]);
    if (!IsListBox(box))
      throw ScriptError("control " + words[1] + " on " + target.where + " is no list box");
    PickListBoxItems(target, box, words);
  } else if (verb == "items") {
    fits(args == 1);
    PrintItems(target, words[1], print);
  } else if (verb == "rows" && args == 0) {
    // Without an id, `rows` prints the whole row text and its data; with one, only the shown
    // columns.
    PrintRowsWithData(OnlyList(target), print);
  } else if (verb == "rows") {
    fits(args == 1);
    PrintRows(ListControl(target, words[1]), print);
  } else if (verb == "select" && args == 1) {
    // One argument is a row of the only list; two are a list's id and a row. `dblclick` divides
    // the same way.
    ClickOnlyListRow(target, words[1], false);
  } else if (verb == "select") {
    fits(args == 2);
    ClickRow(target, words, false);
  } else if (verb == "dblclick" && args == 1) {
    ClickOnlyListRow(target, words[1], true);
  } else if (verb == "dblclick") {
    fits(args == 2);
    ClickRow(target, words, true);
  } else if (verb == "key") {
    fits(args >= 1);
    TypeKeys(target, words);
  } else if (verb == "sort") {
    fits(args == 1);
    // Sorting names a field, not a list, so it works only where the window has exactly one list.
    CQObjList& list = OnlyList(target);
    if (!list.Sortby(words[1], 0))
      throw ScriptError("the list on " + target.where + " shows no field " + words[1]);
  } else {
    // Reached before anything is done or printed, so the caller is free to treat the line
    // otherwise.
    return false;
  }
  return true;
}

}  // namespace hostapp
