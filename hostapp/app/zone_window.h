// The host's side of a zone's windows: the plain top-level window a zone
// control is placed in, and reading back what the control shows.
#pragma once
#include <string>
#include <vector>

#include "hostapp/app/list_view.h"
#include "platform/com/dispatch.h"
#include "platform/win/window.h"

class CQObjList;

namespace hostapp {

constexpr int kZoneWidth = 800;
constexpr int kZoneHeight = 400;

// A visible top-level window of the zone size, captioned with the tag.
HWND CreateZoneFrame(const std::string& caption);

// The control's own window (IOleInPlaceObject::GetWindow); null when it has
// none.
HWND ControlWindow(IDispatch* control);

// The list control in the control's windows (class "QObjList"); null when
// it shows none.
CQObjList* FindListControl(HWND controlWindow);

// The rows of the control's list window (class "QObjList"), each as the list
// holds its text. False, with `error` set, when the control shows no list.
bool ReadListRows(HWND controlWindow, std::vector<std::string>* rows, std::string* error);
// The lines of the control's totals box (its read-only multi-line edit
// child). False, with `error` set, when it has none.
bool ReadTotalsLines(HWND controlWindow, std::vector<std::string>* lines, std::string* error);

// The list as a user sees it: its visible columns and their values in each
// row, and the totals box when the control has one. False, with `error`
// set, when the control shows no list.
bool ReadListView(HWND controlWindow, ListView* view, std::string* error);

}  // namespace hostapp
