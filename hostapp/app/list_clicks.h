// A user's clicks on the rows of a list control, as the script gives them:
// the row is scrolled into view with the scroll arrows, then pressed.
#pragma once
#include <string>

#include "platform/tlx/qobjlist.h"

namespace hostapp {

// Clicks (or double-clicks) the row, counted from 0. False, with `error`
// set, when the list is not shown or the row cannot be brought into view.
bool UserClickListRow(CQObjList& list, int row, bool doubleClick, std::string* error);
// Right-clicks the row, counted from 0, or for -1 the place below the last
// row. False, with `error` set, when there is no such place in view.
bool UserRightClickList(CQObjList& list, int row, std::string* error);
// Clicks the header of the first column that shows `field`. False, with
// `error` set, when the list is not shown, shows no such column, or the
// column is hidden or out of view.
bool UserClickListHeader(CQObjList& list, const std::string& field, std::string* error);

}  // namespace hostapp
