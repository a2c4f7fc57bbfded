// The criteria page's dialog (149): the fixed criteria of the record type,
// status and phase (drop-down lists over hidden texts), description,
// minimum amount, sales representative and two dates.
#include "criteria/criteria_identities.h"
#include "criteria/criteria_resource_ids.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "resources/criteria/criteria_resources.h"

namespace {

using namespace criteria_ctl;

constexpr DWORD kPageStyle = WS_CHILD | DS_CONTROL | DS_SETFONT;
constexpr UINT kUnnamed = 0xFFFF;
constexpr DWORD kTab = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD kEditStyle = kTab | WS_BORDER | ES_AUTOHSCROLL;
constexpr int kRowHeight = 12;
constexpr int kListHeight = 100;  // a combo box with its list open

DialogControlTemplate Label(UINT id, const char* text, int x, int y, int cx) {
  return {id, "STATIC", text, WS_VISIBLE, x, y + 2, cx, 8, {}};
}
DialogControlTemplate Label(const char* text, int x, int y, int cx) {
  return Label(kUnnamed, text, x, y, cx);
}
DialogControlTemplate Edit(UINT id, int x, int y, int cx, DWORD extra = 0) {
  return {id, "EDIT", "", kEditStyle | extra, x, y, cx, kRowHeight, {}};
}
// The texts behind the lists: never shown.
DialogControlTemplate HiddenEdit(UINT id, int x, int y) {
  return {id, "EDIT", "", WS_BORDER | ES_AUTOHSCROLL, x, y, 20, kRowHeight, {}};
}
DialogControlTemplate DropList(UINT id, int x, int y, int cx) {
  return {id, "COMBOBOX", "", kTab | WS_VSCROLL | CBS_DROPDOWNLIST, x, y, cx, kListHeight, {}};
}
// A date control: a drop-down combo whose text is the date typed or picked.
DialogControlTemplate DateCombo(UINT id, int x, int y, int cx) {
  return {id, "COMBOBOX", "", kTab | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL,
          x, y, cx, kListHeight, {}};
}

DialogTemplate PageDialog() {
  const bool kvr = edition::kContract;
  DialogTemplate d;
  d.id = criteria_res::kPageTemplate;
  d.style = kPageStyle;
  d.cx = 278;
  d.cy = 135;
  auto& c = d.controls;
  c.push_back(Label(kvr ? "合同类型" : "项目类型", 7, 7, 50));
  c.push_back(DropList(kType, 60, 7, 80));
  c.push_back(Label("状态", 148, 7, 30));
  c.push_back(DropList(kStatus, 180, 7, 90));
  c.push_back(Label(kvr ? "合同描述" : "项目描述", 7, 25, 50));
  c.push_back(Edit(kDescription, 60, 25, 210));
  c.push_back(Label(kvr ? "合同额 >=" : "潜在额 >=", 7, 43, 50));
  c.push_back(Edit(kRevenue, 60, 43, 80));
  c.push_back(Label("阶段", 148, 43, 30));
  c.push_back(DropList(kPhase, 180, 43, 90));
  c.push_back(Label("销售代表", 7, 61, 50));
  c.push_back(Edit(kSalesRep, 60, 61, 80, ES_READONLY));
  c.push_back({kPickSalesRep, "BUTTON", "...", kTab | BS_PUSHBUTTON, 142, 61, 13, kRowHeight, {}});
  if (kvr) {
    // The first date filters the creation date, the second the signing date.
    c.push_back(Label("创建日期", 7, 79, 50));
    c.push_back(DateCombo(kFirstDate, 60, 79, 80));
    c.push_back(Label(kAfterLabel, "之后", 144, 79, 30));
    c.push_back(Label("签约日期", 7, 97, 50));
    c.push_back(DateCombo(kSecondDate, 60, 97, 80));
    c.push_back(Label(kBeforeLabel, "之前", 144, 97, 30));
  } else {
    c.push_back(Label(kAfterLabel, "日期 之后", 7, 79, 50));
    c.push_back(DateCombo(kFirstDate, 60, 79, 80));
    c.push_back(Label(kBeforeLabel, "之前", 144, 79, 20));
    c.push_back(DateCombo(kSecondDate, 166, 79, 80));
  }
  c.push_back(HiddenEdit(kTypeText, 7, 118));
  c.push_back(HiddenEdit(kStatusText, 30, 118));
  c.push_back(HiddenEdit(kPhaseText, 53, 118));
  return d;
}

}  // namespace

std::map<UINT, DialogTemplate> CriteriaDialogs() {
  return {{criteria_res::kPageTemplate, PageDialog()}};
}
