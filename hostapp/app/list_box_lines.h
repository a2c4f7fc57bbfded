// The lines on a dialog's list boxes: their items as `show` prints them and
// `pick ID N...`, which selects items as a user's clicks do.
#pragma once
#include <functional>
#include <string>

#include "hostapp/app/control_lines.h"

namespace hostapp {

// Whether the control is a list box.
bool IsListBox(HWND control);

// Each item as `control ID item N: TEXT` (N from 1), with ` selected` on
// every selected one.
void PrintListBoxItems(HWND box, const std::function<void(const std::string&)>& print);

// `pick ID N...`: afterwards exactly the items N (from 1) are selected, by
// clicks on the items that change. A list box of one selection takes one
// item. An item number that the list does not have, or one given twice,
// changes nothing and throws ScriptError.
void PickListBoxItems(const ControlTarget& target, HWND box, const Words& words);

}  // namespace hostapp
