// The dialog templates: the About box, the property page (a placeholder
// text only) and the selector bar above the chart.
#include "common/edition.h"
#include "funnel/funnel_resource_ids.h"
#include "platform/win/controls.h"
#include "platform/win/window.h"
#include "resources/funnel/funnel_resources.h"

namespace {

// Builds the three dialog templates in code and returns them keyed by template id. The About box
// and the page have a fixed layout, with the About texts taken from the edition. The selector bar
// changes its width, positions and list entries with edition::kContract, and gains an amount list
// in the contract edition.
constexpr DWORD kDialogStyle = 0x80C80000;  // popup, caption, system menu
constexpr DWORD kChildStyle = WS_CHILD;
constexpr DWORD kStaticStyle = WS_VISIBLE;
constexpr DWORD kButtonStyle = WS_VISIBLE | WS_TABSTOP;
// CBS_SORT orders the entries by their text, so an entry's index need not match its place in the
// lists below; find entries by text.
constexpr DWORD kListStyle =
    WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_SORT;
// Shared by the controls that code does not address, so none of them can be found by this id.
constexpr UINT kUnnamedControl = 0xFFFF;
constexpr UINT kOkButton = 1;  // IDOK

DialogTemplate AboutDialog() {
  DialogTemplate d;
  d.id = funnel_res::kAboutDialog;
  d.caption = edition::kFunnelAboutCaption;
  d.style = kDialogStyle;
  d.cx = 217;
  d.cy = 55;
  d.controls = {
      {kUnnamedControl, "STATIC", "", kStaticStyle, 10, 10, 20, 20, {}},  // the module's icon
      {funnel_res::kAboutLine, "STATIC", edition::kFunnelAboutLine, kStaticStyle, 40, 10, 119, 8,
       {}},
      {kOkButton, "BUTTON", "确定", kButtonStyle, 178, 7, 32, 14, {}},
  };
  return d;
}

DialogTemplate PageDialog() {
  DialogTemplate d;
  d.id = funnel_res::kPageTemplate;
  d.style = kChildStyle;
  d.cx = 250;
  d.cy = 62;
  d.controls = {{kUnnamedControl, "STATIC", "在这里放置控件的属性。", kStaticStyle, 26, 27,
                 197, 8, {}}};
  return d;
}

DialogTemplate SelectorBar() {
  using namespace funnel_res;
  const bool kvr = edition::kContract;
  DialogTemplate d;
  d.id = kSelectorBar;
  d.style = kChildStyle;
  // The contract bar is wider to hold the amount label and list. They take 90 to 180, between the
  // view list, which ends at 85, and the detail label, which starts at 183.
  d.cx = kvr ? 311 : 272;
  d.cy = 17;
  // The height of 62 given to a combo box includes its opened list, which is why it may exceed the
  // bar's own 17.
  d.controls = {
      {kViewList, "COMBOBOX", "", kListStyle, kvr ? 37 : 38, 3, 48, 62, {"阶段", "月份"}},
      {kDetailList, "COMBOBOX", "", kListStyle, kvr ? 222 : 129, 3, 52, 62,
       kvr ? std::vector<std::string>{"部门", "行业", "销售代表", "联系人", "合同"}
           : std::vector<std::string>{"评级", "销售代表", "联系人", "项目"}},
      {kUnnamedControl, "STATIC", "查看方式", kStaticStyle, 3, 7, 32, 8, {}},
      {kUnnamedControl, "STATIC", "查看细节", kStaticStyle | SS_RIGHT, kvr ? 183 : 91, 7, 35, 8,
       {}},
      {kPrintButton, "BUTTON", "打印", kButtonStyle, kvr ? 279 : 187, 3, 21, 12, {}},
  };
  if (kvr) {
    d.controls.push_back({kAmountList, "COMBOBOX", "", kListStyle, 128, 3, 52, 62,
                          {"合同额", "计划到款", "实收金额", "采购成本"}});
    d.controls.push_back(
        {kUnnamedControl, "STATIC", "查看金额", kStaticStyle | SS_RIGHT, 90, 7, 35, 8, {}});
  }
  return d;
}

}  // namespace

std::map<UINT, DialogTemplate> FunnelDialogs() {
  return {{funnel_res::kAboutDialog, AboutDialog()},
          {funnel_res::kPageTemplate, PageDialog()},
          {funnel_res::kSelectorBar, SelectorBar()}};
}
