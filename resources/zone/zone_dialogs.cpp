// The dialog templates. The property page's template (1058) is not among
// them: the page shows nothing.
#include "common/edition.h"
#include "platform/win/window.h"
#include "resources/zone/zone_resources.h"
#include "zone/zone_resource_ids.h"

namespace {

constexpr DWORD kDialogStyle = 0x80C80000;  // popup, caption, system menu
constexpr DWORD kStaticStyle = WS_VISIBLE;
constexpr DWORD kButtonStyle = WS_VISIBLE | WS_TABSTOP;
constexpr UINT kUnnamedControl = 0xFFFF;
constexpr UINT kOkButton = 1;  // IDOK

DialogTemplate AboutDialog() {
  DialogTemplate d;
  d.id = zone_res::kAboutDialog;
  d.caption = edition::kAboutCaption;
  d.style = kDialogStyle;
  d.cx = 217;
  d.cy = 55;
  d.controls = {
      {kUnnamedControl, "STATIC", "", kStaticStyle, 10, 10, 20, 20, {}},  // the module's icon
      {zone_res::kAboutLine, "STATIC", edition::kAboutLine, kStaticStyle, 40, 10, 119, 8, {}},
      {kUnnamedControl,
       "STATIC",
       std::string("Version ") + edition::kZoneFileVersion,
       kStaticStyle,
       40,
       25,
       119,
       8,
       {}},
      {kOkButton, "BUTTON", "OK", kButtonStyle, 178, 7, 32, 14, {}},
  };
  return d;
}

}  // namespace

std::map<UINT, DialogTemplate> ZoneDialogs() { return {{zone_res::kAboutDialog, AboutDialog()}}; }
