// The attach DLL's dialogs: the attach page (7077), the same in both
// editions, and the record selection dialog (129).
#include "attach/attach_resource_ids.h"
#include "common/edition.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "resources/attach/attach_resources.h"

namespace {

// Builds the templates of the two dialogs in code, keyed by template id. Small helpers give labels
// and buttons their common class, style and height, and the two builders place them by fixed
// coordinates. The attach page reads the same in both editions, while the selection dialog takes
// its caption and label from edition::kContract.
constexpr DWORD kTab = WS_VISIBLE | WS_TABSTOP;

DialogControlTemplate Static(UINT id, const char* text, int x, int y, int cx) {
  return {id, "STATIC", text, WS_VISIBLE, x, y, cx, 8, {}};
}
// The extra style is combined with BS_PUSHBUTTON, which is zero, so passing BS_DEFPUSHBUTTON gives
// a default button.
DialogControlTemplate Button(UINT id, const char* text, int x, int y, int cx, DWORD extra = 0) {
  return {id, "BUTTON", text, kTab | BS_PUSHBUTTON | extra, x, y, cx, 14, {}};
}

DialogTemplate PageDialog() {
  using namespace attach_ctl;
  DialogTemplate d{attach_res::kPageTemplate, "", WS_CHILD | DS_CONTROL | DS_SETFONT, 250, 186, {}};
  auto& c = d.controls;
  c.push_back(Static(kContactName, "Contact Name", 7, 7, 170));
  c.push_back(Static(kCompanyName, "Company Name", 7, 18, 170));
  c.push_back(Static(kBranchName, "Branch Name", 7, 29, 170));
  // The value lines, each under its label.
  struct Line {
    UINT label;
    const char* text;
    UINT value;
  };
  // Label id, label text and value id of each line; the order here is the order on the page.
  const Line lines[] = {{1029, "类型:", kType},          {1038, "销售代表:", kSalesRep},
                        {1024, "阶段:", kPhase},         {1025, "预测结束日:", kCloseDate},
                        {1022, "状态:", kStatus},        {1052, "潜在销售额:", kRevenue},
                        {1023, "评级:", kRating}};
  // Seven lines, 11 units apart, run from 44 to 110 and leave y at 121. The description box then
  // starts at 124 and ends at 172, within the page height of 186. Another line moves the box down
  // by 11.
  int y = 44;
  for (const Line& line : lines) {
    c.push_back(Static(line.label, line.text, 7, y, 60));
    // The dashes are the text the value shows until it is replaced.
    c.push_back(Static(line.value, "----", 70, y, 110));
    y += 11;
  }
  c.push_back({kDescription, "EDIT", "",
               kTab | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_READONLY, 7, y + 3, 173, 48, {}});
  c.push_back(Button(kSelect, "选择(&S)...", 188, 7, 55));
  c.push_back(Button(kClear, "清除(&e)", 188, 25, 55));
  c.push_back(Button(kCreate, "创建(&N)...", 188, 43, 55));
  return d;
}

DialogTemplate SelectDialog() {
  using namespace select_ctl;
  const bool kvr = edition::kContract;
  DialogTemplate d{attach_res::kSelectTemplate, kvr ? "选择合同" : "选择项目",
                   WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, 330, 170, {}};
  auto& c = d.controls;
  // Ids 1 and 2 are IDOK and IDCANCEL, which Windows also sends for Enter and Escape.
  c.push_back(Button(1, "确定", 218, 7, 50, BS_DEFPUSHBUTTON));
  c.push_back(Button(2, "取消", 273, 7, 50));
  c.push_back(Static(kContactLabel, kvr ? "合同" : "项目", 7, 9, 30));
  c.push_back({kContactName, "EDIT", "", kTab | WS_BORDER | ES_AUTOHSCROLL | ES_READONLY, 40, 7,
               150, 12, {}});
  c.push_back(Button(kPickContact, "...", 192, 7, 14));
  // The list spans from the placeholder's left edge to the Create button's
  // right edge, below that button.
  c.push_back(Button(kCreate, "创建(&N)...", 263, 24, 60));
  // The right edge, 7 + 316 = 323, equals the Create button's 263 + 60, and the top at 48 clears
  // that button's bottom at 38. Moving either control means adjusting the other.
  c.push_back({kListArea, "BUTTON", "", WS_VISIBLE | BS_AUTOCHECKBOX, 7, 48, 316, 115, {}});
  return d;
}

}  // namespace

std::map<UINT, DialogTemplate> AttachDialogs() {
  return {{attach_res::kPageTemplate, PageDialog()}, {attach_res::kSelectTemplate, SelectDialog()}};
}
