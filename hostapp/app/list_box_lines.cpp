/*
 * Prints a list box's items for a script and selects items in it through simulated user clicks.
 * Script numbers start at 1 and list box indexes at 0, so both directions convert. Picking checks
 * the whole request first and then clicks just the items whose state has to change, or the one
 * item in a single-selection box.
 */
#include "hostapp/app/list_box_lines.h"

#include <algorithm>
#include <vector>

#include "hostapp/app/script_arguments.h"
#include "platform/win/controls.h"
#include "platform/win/user_input.h"

namespace hostapp {

namespace {

std::string ItemText(HWND box, LRESULT index) {
  const LRESULT length = SendMessage(box, LB_GETTEXTLEN, WPARAM(index), 0);
  // LB_ERR is negative, so a failed query gives an empty text just as an empty item does.
  if (length <= 0) return {};
  // The extra character makes room for the terminating null that LB_GETTEXT writes; the resize
  // below drops it again.
  std::string text(size_t(length) + 1, '\0');
  SendMessage(box, LB_GETTEXT, WPARAM(index), reinterpret_cast<LPARAM>(text.data()));
  text.resize(size_t(length));
  return text;
}

bool IsSelected(HWND box, int index) { return SendMessage(box, LB_GETSEL, WPARAM(index), 0) > 0; }

}  // namespace

bool IsListBox(HWND control) { return GetClassName(control) == "LISTBOX"; }

void PrintListBoxItems(HWND box, const std::function<void(const std::string&)>& print) {
  const std::string prefix = "control " + std::to_string(GetDlgCtrlID(box)) + " item ";
  const LRESULT count = SendMessage(box, LB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    std::string line = prefix + std::to_string(i + 1) + ":";
    const std::string text = ItemText(box, i);
    if (!text.empty()) line += " " + text;
    if (IsSelected(box, int(i))) line += " selected";
    print(line);
  }
}

void PickListBoxItems(const ControlTarget& target, HWND box, const Words& words) {
  const std::string& idText = words[1];
  const std::string named = "the list box " + idText + " on " + target.where;
  // An error from LB_GETCOUNT is raised to 0 and so reported as a box without items.
  const int count = int(std::max<LRESULT>(SendMessage(box, LB_GETCOUNT, 0, 0), 0));
  if (count == 0) throw ScriptError(named + " has no items");
  const bool several = (DWORD(GetWindowLong(box, GWL_STYLE)) & LBS_MULTIPLESEL) != 0;
  if (!several && words.size() > 3) throw ScriptError(named + " selects one item only");
  // Every number is checked before anything is clicked.
  std::vector<int> wanted;
  // Items start at the third word, after the command and the control's number: item words 3 and 1
  // give the indexes 2 and 0.
  for (size_t w = 2; w < words.size(); ++w) {
    const int item =
        int(NumberArgument(words[w], 1, count, "an item of " + named + " (1 is the first)")) - 1;
    if (std::find(wanted.begin(), wanted.end(), item) != wanted.end())
      throw ScriptError("item " + words[w] + " of " + named + " is picked twice");
    wanted.push_back(item);
  }
  auto click = [&](int item) {
    if (!UserClickListItemAt(box, item)) throw ScriptError(named + " cannot be clicked");
  };
  // In a single-selection box a click replaces the selection, so nothing has to be turned off
  // first.
  if (!several) {
    click(wanted.front());
    return;
  }
  // A click turns an item on or off: first off what is not wanted, then on
  // the wanted ones in the order given.
  for (int item = 0; item < count; ++item)
    if (IsSelected(box, item) && std::find(wanted.begin(), wanted.end(), item) == wanted.end())
      click(item);
  // With items 1 and 2 selected and 2 and 3 wanted, item 1 was clicked off above, 2 is left alone
  // and 3 is clicked on here.
  for (int item : wanted)
    if (!IsSelected(box, item)) click(item);
}

}  // namespace hostapp
