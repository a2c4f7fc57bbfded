// The menu object behind an HMENU, shared by the menu files (not part of
// the layer's public interface).
#pragma once
#include <string>
#include <vector>

#include "platform/win/menu.h"

namespace win_detail {

struct MenuItem {
  UINT flags = 0;  // MF_* without MF_BYPOSITION
  UINT id = 0;
  std::string text;
  HMENU submenu = nullptr;  // MF_POPUP
};

// The menu when `m` is a live handle, else null.
HMENU LiveMenu(HMENU m);

}  // namespace win_detail

struct MenuObject {
  bool popup = false;
  std::vector<win_detail::MenuItem> items;
};
