// What the list tells the control: a key (Insert creates a record, Delete
// deletes the current one), a right click (the context menu) and a double
// click (opens the record); and the context menu itself.
#include "platform/win/menu.h"
#include "platform/mfc/module_state.h"
#include "platform/tlx/qobjlist_notify.h"
#include "zone/zone_command_ids.h"
#include "zone/zone_ctrl.h"
#include "zone/zone_resource_ids.h"

namespace {

constexpr int kRightButton = 2;

// The string of each menu item's text.
UINT MenuTextId(UINT command) {
  using namespace zone_cmd;
  switch (command) {
    case kSetColumns:
      return zone_res::kMenuSetColumns;
    case kProperties:
      return zone_res::kMenuProperties;
    case kDelete:
      return zone_res::kMenuDelete;
    case kCreate:
      return zone_res::kMenuCreate;
    case kRollUp:
      return zone_res::kMenuRollUp;
    case kAbout:
      return zone_res::kMenuAbout;
    case kEditCodes:
      return zone_res::kMenuEditCodes;
    case kViewAll:
      return zone_res::kMenuViewAll;
    case kUseFilter:
      return zone_res::kMenuUseFilter;
    case kGoToContact:
      return zone_res::kMenuGoToContact;
    default:
      // The view-mine command has no case of its own and gets its text here, as would an id added
      // to the menu without a case above.
      return zone_res::kMenuViewMine;
  }
}

}  // namespace

// Notifications from other windows, and codes or keys not taken up here, go to the base class,
// which then sets the result. A case that ends in break counts as handled: the result becomes TRUE
// and the base class never sees it.
BOOL ZoneCtrl::OnNotify(WPARAM wp, LPARAM lp, LRESULT* result) {
  const auto* header = reinterpret_cast<const NMHDR*>(lp);
  if (!header || !list_ || header->hwndFrom != list_->GetSafeHwnd())
    return COleControl::OnNotify(wp, lp, result);
  switch (header->code) {
    case kQListKeyDown: {
      // The code says which larger structure the header begins, so the cast holds only inside its
      // own case.
      const UINT key = reinterpret_cast<const NMQLISTKEY*>(header)->virtualKey;
      if (key == VK_INSERT) {
        AddDocument(edition::kRecordDocumentType);
      } else if (key == VK_DELETE) {
        // With no rows or no current row the key does nothing, yet still counts as handled.
        if (list_->GetRowCount() > 0 && list_->GetCurrentRow() >= 0) OnDeleteRecord();
      } else {
        return COleControl::OnNotify(wp, lp, result);
      }
      break;
    }
    case kQListMouseButton: {
      const auto* press = reinterpret_cast<const NMQLISTMOUSE*>(header);
      if (press->button != kRightButton || !list_->HasWindow())
        return COleControl::OnNotify(wp, lp, result);
      POINT point = press->point;
      // The press comes in the list's client coordinates, while OnContextMenu tests and shows the
      // menu in screen coordinates.
      ClientToScreen(list_->GetSafeHwnd(), &point);
      OnContextMenu(list_->GetSafeHwnd(), point);
      break;
    }
    case kQListDoubleClick:
      OnOpenRecord();
      break;
    default:
      return COleControl::OnNotify(wp, lp, result);
  }
  *result = TRUE;
  return TRUE;
}

void ZoneCtrl::OnContextMenu(HWND, POINT point) {
  // A menu asked for from the keyboard comes with a point off the list and
  // shows nothing.
  if (!list_ || !list_->HasWindow()) return;
  RECT rect{0, 0, 0, 0};
  ::GetClientRect(list_->GetSafeHwnd(), &rect);
  POINT origin{0, 0};
  ClientToScreen(list_->GetSafeHwnd(), &origin);
  // Right and bottom edges are outside: with the origin at (200, 100) and a client area of 300 by
  // 150, x from 200 to 499 and y from 100 to 249 pass.
  if (point.x < origin.x + rect.left || point.x >= origin.x + rect.right ||
      point.y < origin.y + rect.top || point.y >= origin.y + rect.bottom)
    return;
  HMENU menu = BuildContextMenu();
  if (!menu) return;
  TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, 0, GetSafeHwnd(),
                 nullptr);
  // TrackPopupMenu returns once the menu has closed, and the choice reaches the control's window
  // as a WM_COMMAND, so the menu is no longer needed.
  DestroyMenu(menu);
}

// The caller owns the returned menu and must destroy it. It is built anew each time, so its marks
// follow the current mode flags.
HMENU ZoneCtrl::BuildContextMenu() const {
  using namespace zone_cmd;
  ModuleStateScope module(ThisModuleInstance());
  HMENU menu = CreatePopupMenu();
  if (!menu) return nullptr;
  // AppendMenu copies the text, so the temporary string may end with the statement.
  auto item = [menu](UINT command, UINT flags = MF_STRING) {
    AppendMenu(menu, flags, command, LoadModuleString(MenuTextId(command)).c_str());
  };
  auto separator = [menu] { AppendMenu(menu, MF_SEPARATOR, 0, nullptr); };

  // In these modes the list can hold records of contacts other than the current one.
  if (viewAll_ || rollUp_ || ownRecords_) {
    item(kGoToContact);
    separator();
  }
  item(kCreate);
  item(kDelete);
  // RunListQuery does no roll-up for the user's own records, so that list goes without the mode
  // items.
  if (!ownRecords_) {
    separator();
    item(kViewMine);
    // While all records are listed roll-up means nothing.
    item(kRollUp, viewAll_ ? MF_GRAYED | MF_DISABLED : (rollUp_ ? MF_CHECKED : MF_UNCHECKED));
    item(kViewAll, viewAll_ ? MF_CHECKED : MF_UNCHECKED);
    item(kUseFilter, useFilter_ ? MF_CHECKED : MF_UNCHECKED);
  }
  separator();
  item(kSetColumns);
  item(kEditCodes);
  separator();
  item(kProperties);
  separator();
  item(kAbout);
  return menu;
}
