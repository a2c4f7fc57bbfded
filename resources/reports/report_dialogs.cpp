// The report DLL's dialogs: the month criteria dialog (129), the week
// criteria dialog (132) and the sales-rep picker (134).
#include "reports/report_resource_ids.h"
#include "platform/win/common_controls.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "resources/reports/report_resources.h"

namespace {

// Describes the report DLL's three popup dialogs as data. The helpers set the window class, styles
// and fixed heights, the three dialog functions place the controls in dialog units, and
// ReportDialogs returns the templates keyed by id. The order of the controls matters: it is the
// tab order, and it decides which edit box each pair of arrows belongs to.
constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
constexpr UINT kUnnamed = 0xFFFF;
constexpr DWORD kTab = WS_VISIBLE | WS_TABSTOP;
// The up-down controls show their position in the edit box created just
// before them, take the arrow keys and group no thousands.
constexpr DWORD kSpinStyle = WS_VISIBLE | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY |
                             UDS_ARROWKEYS | UDS_NOTHOUSANDS;

// BS_PUSHBUTTON is zero, so passing BS_DEFPUSHBUTTON as extra yields a default button without a
// clash of types.
DialogControlTemplate Button(UINT id, const char* text, int x, int y, int cx, DWORD extra = 0) {
  return {id, "BUTTON", text, kTab | BS_PUSHBUTTON | extra, x, y, cx, 14, {}};
}
DialogControlTemplate GroupBox(const char* text, int x, int y, int cx, int cy) {
  return {kUnnamed, "BUTTON", text, WS_VISIBLE | BS_GROUPBOX, x, y, cx, cy, {}};
}
DialogControlTemplate Static(UINT id, const char* text, int x, int y, int cx) {
  return {id, "STATIC", text, WS_VISIBLE | SS_LEFT, x, y, cx, 8, {}};
}
// ES_NUMBER only blocks typed characters other than digits; pasted text and the range still have
// to be checked by whoever reads the box.
DialogControlTemplate NumberEdit(UINT id, int x, int y, int cx) {
  return {id, "EDIT", "", kTab | WS_BORDER | ES_NUMBER, x, y, cx, 12, {}};
}
// Add it right after its NumberEdit, at that box's right edge: the year box at 65 with a width of
// 40 puts the arrows at 105.
DialogControlTemplate Spin(UINT id, int x, int y) {
  return {id, UPDOWN_CLASS, "", kSpinStyle, x, y, 10, 12, {}};
}
// A drop-down list of the months "1" to "12".
DialogControlTemplate MonthList(UINT id, int x, int y) {
  DialogControlTemplate c{id, "COMBOBOX", "", kTab | WS_VSCROLL | CBS_DROPDOWNLIST, x, y, 40, 100, {}};
  // The list has no CBS_SORT, so the entries keep this order and the index of a month is the month
  // minus one; sorted as text, "10" would come before "2".
  for (int month = 1; month <= 12; ++month) c.items.push_back(std::to_string(month));
  return c;
}

DialogTemplate MonthCriteriaDialog() {
  using namespace month_ctl;
  DialogTemplate d{report_res::kMonthCriteriaTemplate, "报表选择标准", kDialogStyle, 236, 86, {}};
  auto& c = d.controls;
  // Ids 1 and 2 are IDOK and IDCANCEL, which the dialog manager also sends for Enter and Esc, so
  // these numbers must stay as they are.
  c.push_back(Button(1, "继续", 179, 7, 50, BS_DEFPUSHBUTTON));
  c.push_back(Button(2, "取消", 179, 24, 50));
  c.push_back(GroupBox("报表日期", 7, 7, 165, 32));
  c.push_back(MonthList(kMonth, 15, 19));
  c.push_back(NumberEdit(kYear, 65, 19, 40));
  c.push_back(Spin(kYearSpin, 105, 19));
  c.push_back(GroupBox("选择销售代表", 7, 45, 165, 34));
  c.push_back(Static(kSalesRepName, "", 15, 60, 120));
  c.push_back(Button(kPickSalesReps, "...", 145, 57, 20));
  return d;
}

DialogTemplate WeekCriteriaDialog() {
  using namespace week_ctl;
  DialogTemplate d{report_res::kWeekCriteriaTemplate, "报表选择标准", kDialogStyle, 224, 92, {}};
  auto& c = d.controls;
  c.push_back(Button(1, "继续", 167, 7, 50, BS_DEFPUSHBUTTON));
  c.push_back(Button(2, "取消", 167, 24, 50));
  c.push_back(GroupBox("报表日期", 7, 7, 153, 44));
  c.push_back(MonthList(kMonth, 15, 19));
  c.push_back(NumberEdit(kDay, 60, 19, 30));
  // The day box ends at 60 + 30 = 90, where its arrows start. The year box follows at 105, and its
  // arrows end at 155, inside the group's right edge at 160.
  c.push_back(Spin(kDaySpin, 90, 19));
  c.push_back(NumberEdit(kYear, 105, 19, 40));
  c.push_back(Spin(kYearSpin, 145, 19));
  c.push_back(Static(kUnnamed, "所在周", 15, 37, 60));
  c.push_back(GroupBox("选择销售代表", 7, 55, 153, 30));
  c.push_back(Static(kSalesRepName, "", 15, 69, 110));
  c.push_back(Button(kPickSalesReps, "...", 133, 66, 20));
  return d;
}

DialogTemplate SalesRepPickerDialog() {
  DialogTemplate d{report_res::kSalesRepPickerTemplate, "选择销售代表", kDialogStyle, 171, 164, {}};
  auto& c = d.controls;
  c.push_back(Button(1, "确定", 114, 7, 50, BS_DEFPUSHBUTTON));
  c.push_back(Button(2, "取消", 114, 24, 50));
  // LBS_MULTIPLESEL lets a click switch one row on or off without touching the others. LBS_SORT
  // means a row's index need not match the order of insertion, and LBS_NOINTEGRALHEIGHT keeps the
  // height at exactly 150, so 7 + 150 + 7 fills the 164 units.
  c.push_back({picker_ctl::kSalesReps, "LISTBOX", "",
               kTab | WS_BORDER | WS_VSCROLL | LBS_SORT | LBS_MULTIPLESEL | LBS_NOINTEGRALHEIGHT,
               7, 7, 100, 150, {}});
  return d;
}

}  // namespace

// Each key repeats the id inside its template; keep the two equal.
std::map<UINT, DialogTemplate> ReportDialogs() {
  return {{report_res::kMonthCriteriaTemplate, MonthCriteriaDialog()},
          {report_res::kWeekCriteriaTemplate, WeekCriteriaDialog()},
          {report_res::kSalesRepPickerTemplate, SalesRepPickerDialog()}};
}
