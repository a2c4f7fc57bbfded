// The dialog templates. The property page's template (1058) is not among
// them: the page shows nothing.
#include "common/edition.h"
#include "platform/win/common_controls.h"
#include "platform/win/window.h"
#include "resources/zone/zone_resources.h"
#include "zone/zone_resource_ids.h"

namespace {

constexpr DWORD kDialogStyle = 0x80C80000;  // popup, caption, system menu
constexpr DWORD kStaticStyle = WS_VISIBLE;
constexpr DWORD kButtonStyle = WS_VISIBLE | WS_TABSTOP;
constexpr UINT kUnnamedControl = 0xFFFF;
constexpr UINT kOkButton = 1;  // IDOK
// The progress dialog: popup with a caption and a modal frame, no system menu.
constexpr DWORD kProgressDialogStyle = 0x80C00080;
constexpr DWORD kGroupBoxStyle = WS_VISIBLE | 0x7;  // BS_GROUPBOX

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

// Shown while a long loading reads its rows.
DialogTemplate ProgressDialog() {
  DialogTemplate d;
  d.id = zone_res::kProgressDialog;
  d.caption = edition::kContract ? "联系人相关的合同" : "联系人相关的项目";
  d.style = kProgressDialogStyle;
  d.cx = 186;
  d.cy = 74;
  d.controls = {
      {kUnnamedControl, "BUTTON", "", kGroupBoxStyle, 7, 7, 172, 60, {}},
      {zone_res::kProgressText,
       "STATIC",
       "读取数据...\n\n 按<Esc>取消该过程。",
       kStaticStyle,
       17,
       17,
       152,
       28,
       {}},
      {zone_res::kProgressBar, PROGRESS_CLASS, "", WS_VISIBLE, 17, 49, 152, 10, {}},
  };
  return d;
}

}  // namespace

std::map<UINT, DialogTemplate> ZoneDialogs() {
  std::map<UINT, DialogTemplate> dialogs = CodeEditDialogs();
  dialogs.emplace(zone_res::kAboutDialog, AboutDialog());
  dialogs.emplace(zone_res::kProgressDialog, ProgressDialog());
  return dialogs;
}
