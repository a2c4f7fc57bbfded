// The payment-item page's dialog (7081) and the payment-item dialog (134).
#include "pages/page_resource_ids.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/modal.h"
#include "resources/pages/pages_resources.h"

namespace {

// Describes the payment-item page and the payment-item dialog as data. Small helpers turn an id, a
// text and a position into a control with the fitting window class and styles; PayItemPage and
// PayItemDialog list these controls, and PayItemDialogs returns both templates keyed by id, for
// PagesDialogs to merge in the contract edition. Positions and sizes are in dialog units. The
// order of the controls is also the order in which Tab visits them.
constexpr UINT kUnnamed = 0xFFFF;
constexpr DWORD kVisible = WS_VISIBLE;
constexpr DWORD kTab = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD kEditStyle = kTab | WS_BORDER | ES_AUTOHSCROLL;
constexpr int kRowHeight = 12;

// The 8-unit text is set 2 units down to centre it on a 12-unit row: with y = 17 it covers 19 to
// 27, beside an edit box covering 17 to 29.
DialogControlTemplate Label(const char* text, int x, int y, int cx) {
  return {kUnnamed, "STATIC", text, kVisible, x, y + 2, cx, 8, {}};
}
DialogControlTemplate Edit(UINT id, int x, int y, int cx, DWORD extra = 0) {
  return {id, "EDIT", "", kEditStyle | extra, x, y, cx, kRowHeight, {}};
}
// A date box: a drop-down combo box whose list is the calendar.
DialogControlTemplate DateBox(UINT id, int x, int y, int cx) {
  // The height of 100 is that of the box with its list open, not of the closed box.
  return {id, "COMBOBOX", "", kTab | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL, x, y, cx, 100,
          {}};
}
DialogControlTemplate Button(UINT id, const char* text, int x, int y, int cx, DWORD type) {
  return {id, "BUTTON", text, kTab | type, x, y, cx, 14, {}};
}
DialogControlTemplate Group(const char* text, int x, int y, int cx, int cy) {
  return {kUnnamed, "BUTTON", text, kVisible | BS_GROUPBOX, x, y, cx, cy, {}};
}
// A small disabled check box without text that marks a corner of the list.
DialogControlTemplate Marker(UINT id, int x, int y) {
  return {id, "BUTTON", "", kVisible | WS_DISABLED | BS_CHECKBOX, x, y, 9, 9, {}};
}

DialogTemplate PayItemPage() {
  using namespace payitem_page_ctl;
  DialogTemplate d{pages_res::kPayItemPageTemplate, "", WS_CHILD | DS_CONTROL | DS_SETFONT, 316,
                   202, {}};
  // The markers span the list area. It runs from x = 11 to 296 + 9 = 305, which leaves 11 units on
  // either side of the 316-unit page, and down to 161 + 9 = 170, just above the buttons at 178.
  d.controls = {
      Marker(kListTopLeft, 11, 16),
      Marker(kListBottomRight, 296, 161),
      Button(kNew, "创建(&N)", 11, 178, 60, BS_PUSHBUTTON),
      Button(kEdit, "编辑(&E)", 78, 178, 60, BS_PUSHBUTTON),
      Button(kDelete, "删除(&D)", 145, 178, 60, BS_PUSHBUTTON),
  };
  return d;
}

DialogTemplate PayItemDialog() {
  using namespace payitem_dlg_ctl;
  DialogTemplate d{pages_res::kPayItemDialogTemplate, "",
                   WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, 324, 156, {}};
  // The payment rows are 16 units apart (17, 33, 49), which leaves 4 units between boxes 12 units
  // high. The customer and sales-rep boxes are read-only, so the user cannot type into them; each
  // has a "..." button beside it.
  d.controls = {
      Group("付款情况", 7, 5, 310, 62),
      Label("合同计划到款", 13, 17, 60),
      Edit(kPlanPaidAmount, 75, 17, 80),
      Label("合同计划到款日期", 162, 17, 68),
      DateBox(kPlanPaidDate, 232, 17, 78),
      Label("实际收款", 13, 33, 60),
      Edit(kRealPaidAmount, 75, 33, 80),
      Label("实际收款日期", 162, 33, 68),
      DateBox(kRealPaidDate, 232, 33, 78),
      Label("开票金额", 13, 49, 60),
      Edit(kInvoiceAmount, 75, 49, 80),
      Label("开票日期", 162, 49, 68),
      DateBox(kInvoiceDate, 232, 49, 78),
      Group("其他信息", 7, 70, 310, 60),
      Label("客户", 13, 82, 40),
      Edit(kContact, 55, 82, 85, ES_READONLY),
      Button(kPickContact, "...", 142, 82, 13, BS_PUSHBUTTON),
      Label("销售代表", 162, 82, 40),
      Edit(kEmployee, 204, 82, 91, ES_READONLY),
      Button(kPickEmployee, "...", 297, 82, 13, BS_PUSHBUTTON),
      Label("备注", 13, 98, 40),
      Edit(kComment, 55, 98, 255),
      Button(IDOK, "确定", 210, 136, 50, BS_DEFPUSHBUTTON),
      Button(IDCANCEL, "取消", 267, 136, 50, BS_PUSHBUTTON),
  };
  return d;
}

}  // namespace

std::map<UINT, DialogTemplate> PayItemDialogs() {
  return {{pages_res::kPayItemPageTemplate, PayItemPage()},
          {pages_res::kPayItemDialogTemplate, PayItemDialog()}};
}
