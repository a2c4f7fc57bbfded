// The templates of the code edit dialogs: description and coach text, for
// ratings a percentage with arrows, for statuses a percentage and the
// closing flag (shown in the opportunity edition only).
#include "common/edition.h"
#include "platform/win/common_controls.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "resources/zone/zone_resources.h"

namespace {

// Describes the pages of the code sheet and the dialogs that edit one code. Build adds the OK and
// Cancel buttons to an edit dialog's own controls, while CodePage makes a child page without them.
// CodeEditDialogs returns all of these templates, and ZoneDialogs adds its own to that map. Ids
// 1018 and 1047 are the description and the long text box in each of the edit dialogs, so the same
// ids reach them whichever dialog is open.
constexpr DWORD kDialogStyle = 0x80C80000 | DS_MODALFRAME | DS_SETFONT;
constexpr UINT kUnnamed = 0xFFFF;
constexpr DWORD kShown = WS_VISIBLE;
constexpr DWORD kTab = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD kLineEdit = kTab | WS_BORDER | ES_AUTOHSCROLL;
constexpr DWORD kTextEdit = kTab | WS_BORDER | ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL;
constexpr DWORD kDigits = kTab | WS_BORDER | ES_NUMBER;
// Hidden and disabled in the contract edition.
constexpr DWORD kStatusExtra = edition::kContract ? WS_DISABLED : WS_VISIBLE;

// Places both buttons from the lower right corner, with a margin of 7. For a dialog of 271 by 100
// they start at x = 159 and x = 214, the second ends at 264, and both cover y = 79 to 93.
std::vector<DialogControlTemplate> Buttons(int cx, int cy) {
  return {{1, "BUTTON", "确定", kTab | BS_DEFPUSHBUTTON, cx - 112, cy - 21, 50, 14, {}},
          {2, "BUTTON", "取消", kTab, cx - 57, cy - 21, 50, 14, {}}};
}

// Adds the buttons after the dialog's own controls, so Tab reaches them last. The controls are
// taken by value and moved on, which spares a copy of the list.
DialogTemplate Build(UINT id, int cx, int cy, std::vector<DialogControlTemplate> controls) {
  for (DialogControlTemplate& button : Buttons(cx, cy)) controls.push_back(std::move(button));
  return DialogTemplate{id, "Dialog", kDialogStyle, cx, cy, std::move(controls)};
}

// Serves two ids with the same layout. The text box ends at 44 + 28 = 72, above the buttons at 79.
DialogTemplate DescriptionAndCoach(UINT id) {
  return Build(id, 271, 100,
               {{kUnnamed, "STATIC", "描述(&D)", kShown, 7, 7, 60, 8, {}},
                {1018, "EDIT", "", kLineEdit, 7, 17, 257, 12, {}},
                {kUnnamed, "STATIC", "辅导(&C)", kShown, 7, 34, 60, 8, {}},
                {1047, "EDIT", "", kTextEdit, 7, 44, 257, 28, {}}});
}

// The arrows must stay right after box 1048, because UDS_AUTOBUDDY pairs them with the control
// created just before. They start at that box's right edge, 195 + 50 = 245. At a height of 98 the
// buttons start at 77, below the text box that ends at 70.
DialogTemplate Rating() {
  return Build(157, 271, 98,
               {{kUnnamed, "STATIC", "描述(&D)", kShown, 7, 7, 60, 8, {}},
                {1018, "EDIT", "", kLineEdit, 7, 17, 180, 12, {}},
                {kUnnamed, "STATIC", "成功概略(&P)", kShown, 195, 7, 60, 8, {}},
                {1048, "EDIT", "", kDigits, 195, 17, 50, 12, {}},
                {1046, UPDOWN_CLASS, "",
                 kShown | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_AUTOBUDDY, 245,
                 17, 10, 12, {}},
                {kUnnamed, "STATIC", "辅导(&C)", kShown, 7, 34, 60, 8, {}},
                {1047, "EDIT", "", kTextEdit, 7, 44, 257, 26, {}}});
}

// The percentage controls and the check box are created in both editions, so their ids exist even
// where kStatusExtra leaves them hidden and disabled. The extra height holds the check box: it
// ends at 86, and the buttons start at 114 - 21 = 93.
DialogTemplate Status() {
  return Build(158, 271, 114,
               {{kUnnamed, "STATIC", "描述(&D)", kShown, 7, 7, 60, 8, {}},
                {1018, "EDIT", "", kLineEdit, 7, 17, 180, 12, {}},
                {kUnnamed, "STATIC", "百分比(&P)", kStatusExtra, 195, 7, 60, 8, {}},
                {1048, "EDIT", "", kStatusExtra | WS_TABSTOP | WS_BORDER | ES_NUMBER, 195, 17,
                 60, 12, {}},
                {kUnnamed, "STATIC", edition::kContract ? "备注(&C)" : "辅导(&C)", kShown, 7, 34,
                 60, 8, {}},
                {1047, "EDIT", "", kTextEdit, 7, 44, 257, 28, {}},
                {1049, "BUTTON", "允许原因(&E)", kStatusExtra | WS_TABSTOP | BS_AUTOCHECKBOX, 7, 76,
                 100, 10, {}}});
}

// A page of the code sheet: Add, Edit and Delete at the top right and the
// coach label at the bottom left; the list and coach box are made at run time.
DialogTemplate CodePage(UINT id, const char* caption) {
  // WS_CHILD with DS_CONTROL lets the page sit inside a parent window and take part in its tab
  // order, unlike the popup style of the edit dialogs.
  constexpr DWORD kPageStyle = WS_CHILD | DS_CONTROL | DS_SETFONT;
  return DialogTemplate{id,
                        caption,
                        kPageStyle,
                        340,
                        199,
                        {{1040, "BUTTON", "添加(&A)...", kTab, 283, 7, 50, 14, {}},
                         {1041, "BUTTON", "编辑(&E)...", kTab, 283, 25, 50, 14, {}},
                         {1042, "BUTTON", "删除(&D)", kTab, 283, 43, 50, 14, {}},
                         {kUnnamed, "STATIC", "辅导", kShown, 7, 140, 40, 8, {}}}};
}

}  // namespace

// Each id is written twice, as the key and inside the template, and the two must match.
// ZoneDialogs adds its templates with emplace, which does nothing for a key already present, so an
// id used here would hide one of those.
std::map<UINT, DialogTemplate> CodeEditDialogs() {
  return {{160, CodePage(160, "类型(&T)")},
          {154, CodePage(154, "阶段(&P)")},
          {152, CodePage(152, "评级(&R)")},
          {153, CodePage(153, "状态(&S)")},
          {155, CodePage(155, "胜/负(&W)")},
          {156, DescriptionAndCoach(156)},
          {157, Rating()},
          {158, Status()},
          {159, DescriptionAndCoach(159)}};
}
