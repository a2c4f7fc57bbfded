// The record page's dialog (7080), one layout per edition.
#include "pages/page_identities.h"
#include "pages/page_resource_ids.h"
#include "platform/win/common_controls.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "resources/pages/pages_resources.h"

namespace {

using namespace record_ctl;

// Lays out the record page and collects the page DLL's dialog templates. Each helper builds one
// control from an id and a position, and AddHeader and AddStamps add the parts that both layouts
// share. The EDITION_KVR macro decides which RecordDialog is compiled, while PagesDialogs picks
// the further templates by edition::kContract, so the two switches must agree or one build would
// mix the editions. Coordinates are dialog units, and the order of the push_back calls is also the
// tab order.
constexpr DWORD kPageStyle = WS_CHILD | DS_CONTROL | DS_SETFONT;
constexpr UINT kUnnamed = 0xFFFF;
constexpr DWORD kVisible = WS_VISIBLE;
constexpr DWORD kTab = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD kEditStyle = kTab | WS_BORDER | ES_AUTOHSCROLL;
constexpr int kRowHeight = 12;
constexpr int kLabelHeight = 8;
constexpr int kListHeight = 100;  // a combo box with its list open

// Callers pass the y of the row, not of the text. For y = 34 the 8-unit text covers 36 to 44,
// centred beside an edit box covering 34 to 46.
DialogControlTemplate Label(UINT id, const char* text, int x, int y, int cx) {
  return {id, "STATIC", text, kVisible, x, y + 2, cx, kLabelHeight, {}};
}
// For labels that stay as laid out. They all share kUnnamed, so a label that code has to find by
// id needs the overload above.
DialogControlTemplate Label(const char* text, int x, int y, int cx) {
  return Label(kUnnamed, text, x, y, cx);
}
DialogControlTemplate Edit(UINT id, int x, int y, int cx, DWORD extra = 0) {
  return {id, "EDIT", "", kEditStyle | extra, x, y, cx, kRowHeight, {}};
}
// The user can only choose an entry from the list; where free text is wanted, use DropDown.
DialogControlTemplate DropList(UINT id, int x, int y, int cx) {
  return {id, "COMBOBOX", "", kTab | WS_VSCROLL | CBS_DROPDOWNLIST, x, y, cx, kListHeight, {}};
}
// Takes typed text as well as a choice from the list, and scrolls sideways when the text is longer
// than the box.
DialogControlTemplate DropDown(UINT id, int x, int y, int cx) {
  return {id, "COMBOBOX",  "", kTab | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL, x, y,
          cx, kListHeight, {}};
}
// A date combo: its text is the date the user types or picks.
DialogControlTemplate DateCombo(UINT id, int x, int y, int cx) { return DropDown(id, x, y, cx); }
DialogControlTemplate PickButton(UINT id, int x, int y) {
  return {id, "BUTTON", "...", kTab | BS_PUSHBUTTON, x, y, 13, kRowHeight, {}};
}
DialogControlTemplate CheckBox(UINT id, const char* text, int x, int y, int cx) {
  return {id, "BUTTON", text, kTab | BS_AUTOCHECKBOX, x, y, cx, 10, {}};
}
DialogControlTemplate Group(const char* text, int x, int y, int cx, int cy) {
  return {kUnnamed, "BUTTON", text, kVisible | BS_GROUPBOX, x, y, cx, cy, {}};
}
// Unlike Label, this adds no offset, so y is the real top of the text. SS_LEFTNOWORDWRAP cuts off
// text that is too long instead of wrapping it to a second line that would not fit.
DialogControlTemplate Stamp(UINT id, int x, int y, int cx) {
  return {id, "STATIC", "", kVisible | SS_LEFTNOWORDWRAP, x, y, cx, kLabelHeight, {}};
}
DialogControlTemplate Icon(UINT id, int x, int y) {
  return {id, "STATIC", "", kVisible | SS_ICON, x, y, 20, 20, {}};
}

// The header both pages share: icons and title.
void AddHeader(std::vector<DialogControlTemplate>* c, const char* title, int width) {
  c->push_back(Icon(kRecordIcon, 7, 7));
  c->push_back(Label(kTitle, title, 32, 8, 120));
  // 27 is the icon's 20 units plus a margin of 7: on a page 340 wide the icon covers 313 to 333.
  c->push_back(Icon(kSecondIcon, width - 27, 7));
}

// The creation and update stamps along the bottom.
void AddStamps(std::vector<DialogControlTemplate>* c, int y) {
  // Label adds 2 to its y, so passing y - 2 puts its text level with the stamps: for y = 236 it
  // gets 234 and lands on 236 again.
  c->push_back(Label("创建", 7, y - 2, 24));
  c->push_back(Stamp(kCreateDate, 33, y, 80));
  c->push_back(Stamp(kCreateUid, 115, y, 60));
  c->push_back(Label("更新", 180, y - 2, 24));
  c->push_back(Stamp(kUpdateDate, 206, y, 80));
  c->push_back(Stamp(kUpdateUid, 288, y, 45));
}

#if defined(EDITION_KVR)
// The contract layout: header, paired rows, two group boxes side by side and the stamps. Both
// groups run from 112 to 224 and their rows share the same 16-unit steps, so making one group
// taller also means moving the stamps and the page's lower edge.
DialogTemplate RecordDialog() {
  DialogTemplate d{pages_res::kRecordPageTemplate, "", kPageStyle, 340, 252, {}};
  auto& c = d.controls;
  AddHeader(&c, "合同", d.cx);
  c.push_back(Label("合同号", 7, 34, 40));
  c.push_back(Edit(kContractNum, 50, 34, 110));
  c.push_back(Label("合同类型", 175, 34, 40));
  c.push_back(DropList(kType, 218, 34, 115));
  c.push_back(Label("描述", 7, 50, 40));
  c.push_back(DropDown(kDescription, 50, 50, 283));
  c.push_back(Label("客户", 7, 66, 40));
  c.push_back(Edit(kContact, 50, 66, 95, ES_READONLY));
  c.push_back(PickButton(kPickContact, 147, 66));
  c.push_back(Label("部门", 175, 66, 40));
  c.push_back(Edit(kInsideBranch, 218, 66, 115));
  c.push_back(Label("销售代表", 7, 82, 40));
  c.push_back(Edit(kSalesRep, 50, 82, 95, ES_READONLY));
  c.push_back(PickButton(kPickSalesRep, 147, 82));
  c.push_back(Label("行业", 175, 82, 40));
  c.push_back(Edit(kIndustry, 218, 82, 115));
  c.push_back(CheckBox(kIncludeInRollup, "被记入合同统计上滚中", 50, 98, 150));

  c.push_back(Group("金额费用", 7, 112, 160, 112));
  const std::pair<UINT, const char*> amounts[] = {
      {kRevenue, "合同额"},         {kReceivedAmount, "已到金额"},
      {kInvoiceAmount, "开票金额"}, {kReceivableAmount, "应收帐款"},
      {kPurchaseCost, "采购成本"},  {kOtherCost, "其它成本"},
  };
  // The six rows start at 124, 140, 156, 172, 188 and 204. The last box ends at 216, inside the
  // group's lower edge at 112 + 112 = 224; a seventh row would start at 220 and cross it.
  int y = 124;
  for (const auto& [id, text] : amounts) {
    c.push_back(Label(text, 13, y, 45));
    // The contract, received and invoiced amounts follow the payment items.
    const bool computed = id == kRevenue || id == kReceivedAmount || id == kInvoiceAmount;
    // WS_DISABLED is added to the normal edit style, so the three computed boxes show their value
    // but take neither focus nor typing.
    c.push_back(Edit(id, 60, y, 100, computed ? WS_DISABLED : 0));
    y += 16;
  }

  c.push_back(Group("日期及备注", 173, 112, 160, 112));
  c.push_back(Label("状态", 179, 124, 44));
  c.push_back(DropList(kStatus, 225, 124, 102));
  c.push_back(Label("阶段", 179, 140, 44));
  c.push_back(DropList(kPhase, 225, 140, 102));
  c.push_back(Label("签约日", 179, 156, 44));
  c.push_back(DateCombo(kContractDate, 225, 156, 102));
  c.push_back(Label("合同收款日", 179, 172, 44));
  c.push_back(DateCombo(kCloseDate, 225, 172, 102));
  c.push_back(Label(kActualCloseLabel, "实际收款日", 179, 188, 44));
  c.push_back(DateCombo(kActualCloseDate, 225, 188, 102));
  c.push_back(Label("备注", 179, 204, 44));
  c.push_back(Edit(kComment, 225, 204, 102, ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN));
  // Raises the comment box from the 12 units that Edit gives it to 16, so it ends at 220, still
  // inside the group. This must directly follow its push_back, because back() is whichever control
  // was added last.
  c.back().cy = 16;
  AddStamps(&c, 236);
  return d;
}
#else
// The opportunity layout: header, type and people rows, then a forecast group and a status group,
// both from 96 to 188, with the stamps below them.
DialogTemplate RecordDialog() {
  DialogTemplate d{pages_res::kRecordPageTemplate, "", kPageStyle, 340, 200, {}};
  auto& c = d.controls;
  AddHeader(&c, "项目", d.cx);
  c.push_back(Label("项目", 7, 34, 40));
  c.push_back(DropList(kType, 50, 34, 283));
  c.push_back(Label("描述", 7, 50, 40));
  c.push_back(DropDown(kDescription, 50, 50, 283));
  c.push_back(Label("联系人", 7, 66, 40));
  c.push_back(Edit(kContact, 50, 66, 95, ES_READONLY));
  c.push_back(PickButton(kPickContact, 147, 66));
  c.push_back(Label("销售代表", 175, 66, 40));
  c.push_back(Edit(kSalesRep, 218, 66, 100, ES_READONLY));
  c.push_back(PickButton(kPickSalesRep, 320, 66));
  c.push_back(CheckBox(kIncludeInRollup, "被记入销售预测上滚中", 50, 82, 150));

  c.push_back(Group("预测", 7, 96, 160, 92));
  c.push_back(Label("评级", 13, 108, 45));
  c.push_back(DropList(kRating, 60, 108, 100));
  c.push_back(Label("潜在销售额", 13, 124, 45));
  c.push_back(Edit(kRevenue, 60, 124, 100));
  c.push_back(Label("成功概率", 13, 140, 45));
  // 88 units wide instead of the column's 100, to leave 12 for the arrows. ES_NUMBER refuses typed
  // characters other than digits but sets no upper limit.
  c.push_back(Edit(kProbability, 60, 140, 88, ES_NUMBER));
  // UDS_AUTOBUDDY pairs the arrows with the control created just before them, so this entry must
  // stay right after the probability box. It starts at 60 + 88 = 148 and ends at 160, level with
  // the boxes above and below.
  c.push_back({kProbabilitySpin,
               UPDOWN_CLASS,
               "",
               kVisible | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS,
               148,
               140,
               12,
               kRowHeight,
               {}});
  c.push_back(Label("预测额", 13, 156, 45));
  // Read-only rather than disabled, so the amount can still be selected and copied.
  c.push_back(Edit(kForecast, 60, 156, 100, ES_READONLY));

  c.push_back(Group("状态", 173, 96, 160, 92));
  c.push_back(Label("预计结束日", 179, 108, 44));
  c.push_back(DateCombo(kCloseDate, 225, 108, 102));
  c.push_back(Label("阶段", 179, 124, 44));
  c.push_back(DropList(kPhase, 225, 124, 102));
  c.push_back(Label("状态", 179, 140, 44));
  c.push_back(DropList(kStatus, 225, 140, 102));
  c.push_back(Label(kReasonLabel, "原因", 179, 156, 44));
  c.push_back(DropList(kReason, 225, 156, 102));
  c.push_back(Label(kActualCloseLabel, "实际结束日", 179, 172, 44));
  c.push_back(DateCombo(kActualCloseDate, 225, 172, 102));
  // This height replaces the 200 given at the top: the stamps cover 198 to 206, which leaves 8
  // units below them.
  d.cy = 214;
  AddStamps(&c, 198);
  return d;
}
#endif

}  // namespace

std::map<UINT, DialogTemplate> PagesDialogs() {
  std::map<UINT, DialogTemplate> dialogs{{pages_res::kRecordPageTemplate, RecordDialog()}};
  // merge takes over only ids that are not yet in the map, so a template id used twice would
  // silently keep the first template.
  if (edition::kContract) dialogs.merge(PayItemDialogs());
  dialogs.merge(SiblingPageDialogs());
  return dialogs;
}
