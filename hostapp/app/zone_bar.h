// A zone's bar of controls (a child dialog of the zone control's window),
// as a person reads and uses it.
#pragma once
#include <string>
#include <vector>

#include "platform/win/window.h"

namespace hostapp {

// The first bar among the control window's children; null when none.
HWND FindZoneBar(HWND controlWindow);
// The bar's controls that have an id, in template order, each as
// `control ID: TEXT` (a list's selected entry, a button's caption), with
// ` disabled` where so.
std::vector<std::string> DescribeBar(HWND bar);
// The bar's control of that id; null when none.
HWND BarControl(HWND bar, int id);
// Whether the control is a drop-down list / a button.
bool IsListControl(HWND control);
bool IsButtonControl(HWND control);
// The text of the list's selected entry (empty when none).
std::string SelectedEntry(HWND list);

}  // namespace hostapp
