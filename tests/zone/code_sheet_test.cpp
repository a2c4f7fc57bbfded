// The code sheet opened from the list zone over the demo database: its
// pages' lists, adds, edits and deletes written to the quick-pick table,
// and the edit dialogs' OK state and trimming.
#include <gtest/gtest.h>

#include "platform/mfc/module_state.h"
#include "platform/mfc/property_sheet.h"
#include "platform/win/user_input.h"
#include "tests/zone/record_actions_fixture.h"
#include "zone/code_edit_dialogs.h"
#include "zone/code_sheet.h"

namespace zone_test {
namespace {

// The first tests work the code sheet as a user does: a queued answer runs while the sheet is
// modal, selects a page, types and clicks, and then the page's list and the quick-pick table are
// compared. OnSheetPage wraps that round, and the page handle it passes on is good only inside the
// callback. A nested dialog or message box must be queued before the press that brings it up,
// since the press does not return until it is answered. The later tests run each edit dialog by
// itself from a table of cases and check what it hands back.
constexpr const char* kSheetCaption = "编辑代码";
constexpr UINT kSheetList = 30000;
// The buttons of every page.
constexpr int kAdd = 1040;
constexpr int kEdit = 1041;
constexpr int kDelete = 1042;

class CodeSheetTest : public RecordActionsTest {
 protected:
  std::string Table() const { return zone_texts::kUnderTest.quickPickTable; }
  std::vector<std::string> Values(const std::string& dataField) {
    // `dataField` goes into the SQL text as it is, so a quote in it would have to be doubled by
    // the caller. The result is sorted by value and need not match the order of the page's list.
    return Column("SELECT Value FROM " + Table() + " WHERE DataField = '" + dataField +
                  "' ORDER BY Value");
  }
  // Opens the sheet on its page `page` (from 0) and runs `act` on that page.
  void OnSheetPage(int page, const std::function<void(HWND)>& act) {
    Responder().ExpectDialogCaption(kSheetCaption, IDOK, [&](ModalDialogRequest& r) {
      // The page must be selected first, because the next line asks for the window of whichever
      // page is current.
      SendMessage(r.dialog, PSM_SETCURSEL, WPARAM(page), 0);
      act(HWND(SendMessage(r.dialog, PSM_GETCURRENTPAGEHWND, 0, 0)));
    });
    Ctrl().OnEditCodes();
    // An expectation that was never met, such as a sheet that did not open or a box that did not
    // come, is reported here.
    EXPECT_TRUE(Responder().Satisfied()) << Responder().Problems();
  }
  // The shown texts of the page's list.
  static std::vector<std::string> Rows(HWND page, UINT id = kSheetList) {
    // If the page has no such list the result is empty, so a missing list and an empty one look
    // the same to the caller.
    CQObjList* list = CQObjList::FromHandle(GetDlgItem(page, int(id)));
    std::vector<std::string> rows;
    for (int i = 0; list && i < list->GetRowCount(); ++i) rows.push_back(list->GetString("Value", i));
    return rows;
  }
  // An edit dialog answered with these texts and OK.
  void ExpectCodeDialog(UINT templateId, const std::string& value, const std::string& hint = "") {
    // The texts are captured by value because the answer runs later, when this function has
    // returned and its arguments are gone.
    Responder().ExpectDialog(templateId, IDCANCEL, [value, hint](ModalDialogRequest& r) {
      UserTypeText(GetDlgItem(r.dialog, 1018), value);
      // An empty hint means that the field is not touched, not that it is cleared.
      if (!hint.empty()) UserTypeText(GetDlgItem(r.dialog, 1047), hint);
      UserClick(GetDlgItem(r.dialog, IDOK));
    });
  }
  static void Press(HWND page, int button) { UserClick(GetDlgItem(page, button)); }
};

TEST_F(CodeSheetTest, ATypeIsAddedTrimmedAndTheSameTypeAgainIsRefusedWithString209) {
  OnSheetPage(0, [&](HWND page) {
    // The count is taken before the first add, so the check at the end shows that two adds gave
    // one new row.
    const size_t listed = Rows(page).size();
    EXPECT_EQ(listed, Values("[Type]").size());
    ExpectCodeDialog(159, "  O'Neil 培训  ", "现场  ");
    Press(page, kAdd);
    // The second text has no outer blanks, yet it clashes with the first, which was typed with
    // them. The comparison is therefore with the trimmed value.
    ExpectCodeDialog(159, "O'Neil 培训");
    Responder().ExpectMessageBox(" type 'O'Neil 培训'已经存在。", IDOK);
    Press(page, kAdd);
    EXPECT_EQ(Rows(page).back(), "O'Neil 培训");
    EXPECT_EQ(Rows(page).size(), listed + 1);
  });
  // The apostrophe is doubled for this query only. Finding the row shows that the sheet wrote a
  // value with an apostrophe intact, and that the hint lost its trailing blanks.
  EXPECT_EQ(Column("SELECT Hint FROM " + Table() + " WHERE Value = 'O''Neil 培训'"),
            std::vector<std::string>{"现场"});
}

TEST_F(CodeSheetTest, EditAndDeleteActOnTheCurrentCodeAndDeleteAsksFirst) {
  // The contract edition has the status page one place earlier, so the index depends on the
  // edition.
  const int statusPage = test_edition::kContract ? 1 : 2;
  OnSheetPage(statusPage, [&](HWND page) {
    // Kept to prove at the end that the edit replaced this value and did not add a second one.
    const std::string first = Rows(page).at(0);
    Responder().ExpectDialog(158, IDCANCEL, [](ModalDialogRequest& r) {
      UserTypeText(GetDlgItem(r.dialog, 1018), " 改过 ");
      UserClick(GetDlgItem(r.dialog, IDOK));
    });
    Press(page, kEdit);
    EXPECT_EQ(Rows(page).at(0), " 改过 ") << "a status is kept as typed";
    // The box puts a blank of its own before the value. With " 改过 " that makes two blanks in front
    // and one behind.
    Responder().ExpectMessageBox("您确定想删除: '  改过 '吗?", IDNO);
    Press(page, kDelete);
    // Answering No must leave the row where it was, before the same delete is answered with Yes.
    EXPECT_EQ(Rows(page).at(0), " 改过 ");
    Responder().ExpectMessageBox("您确定想删除: '  改过 '吗?", IDYES);
    Press(page, kDelete);
    // at(0) throws on an empty list, so the demo data must hold at least two statuses for this
    // check.
    EXPECT_NE(Rows(page).at(0), " 改过 ");
    const std::vector<std::string> statuses = Values("[Status]");
    EXPECT_EQ(std::count(statuses.begin(), statuses.end(), first), 0) << "edited away";
  });
  EXPECT_TRUE(Column("SELECT Value FROM " + Table() + " WHERE Value = ' 改过 '").empty());
}

TEST_F(CodeSheetTest, AWriteTheDatabaseRefusesIsReportedAndTheListStaysAsItWas) {
  std::string error;
  // The trigger makes every insert into the table fail while reading still works, so the sheet
  // opens and lists as usual and only the add is refused.
  ASSERT_TRUE(db_->ExecuteNative("CREATE TRIGGER refuse BEFORE INSERT ON " + Table() +
                                     " BEGIN SELECT RAISE(ABORT, 'refused'); END",
                                 &error))
      << error;
  OnSheetPage(0, [&](HWND page) {
    const std::vector<std::string> before = Rows(page);
    // Two answers are queued for one press: the dialog closes with OK first, and the refused write
    // then brings up the box.
    ExpectCodeDialog(159, "新类型");
    Responder().ExpectMessageBox("数据库没有保存这个代码", IDOK);
    Press(page, kAdd);
    // The whole list is compared, so a row added before the write had succeeded would be noticed.
    EXPECT_EQ(Rows(page), before);
  });
  EXPECT_TRUE(Column("SELECT Value FROM " + Table() + " WHERE Value = '新类型'").empty());
}

TEST_F(CodeSheetTest, AnEmptyListHasEditAndDeleteDisabledUntilAnAdd) {
  // Done before the sheet opens, so that the page finds no phases when it reads its list.
  Sql("DELETE FROM " + Table() + " WHERE DataField = '[Phase]'");
  const int phasePage = test_edition::kContract ? 2 : 3;
  OnSheetPage(phasePage, [&](HWND page) {
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(page, kEdit)));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(page, kDelete)));
    ExpectCodeDialog(156, "新阶段");
    Press(page, kAdd);
    // The added code is enough to enable both buttons, without a click on its row.
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(page, kEdit)));
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(page, kDelete)));
  });
  EXPECT_EQ(Values("[Phase]"), std::vector<std::string>{"新阶段"});
}

TEST_F(CodeSheetTest, TheWinLossPageListsTheReasonsOfTheSelectedClosingStatus) {
  // Page 4 belongs to the other edition only, so the test ends here before it tries to select it.
  if (test_edition::kContract) GTEST_SKIP() << "the contract edition has no win/loss page";
  OnSheetPage(4, [&](HWND page) {
    EXPECT_EQ(Rows(page, 30000), (std::vector<std::string>{"成功", "失败"}));
    // No row has been clicked yet: these are the reasons of the first closing status, 成功.
    EXPECT_EQ(Rows(page, 30001), std::vector<std::string>{"服务"});
    // Rows count from 0, so 1 is the second closing status, 失败.
    const POINT second = RowPoint(1);
    // The row is chosen by a mouse message and not by setting the index, so the list's own click
    // handling has to refill the reasons below.
    SendMessage(GetDlgItem(page, 30000), WM_LBUTTONDOWN, 1, MakeLParam(second.x, second.y));
    EXPECT_EQ(Rows(page, 30001), (std::vector<std::string>{"价格", "服务"}));
    ExpectCodeDialog(156, "交期");
    Press(page, kAdd);
  });
  // The dialog was given only the reason's text. Its status comes from the row selected in the
  // upper list when Add was pressed.
  EXPECT_EQ(Column("SELECT ReasonStatus FROM " + Table() + " WHERE Value = '交期'"),
            std::vector<std::string>{"失败"});
}

TEST_F(CodeSheetTest, TheSheetHasOnlyItsCloseButtonAndAltWithATabsLetterShowsThatTab) {
  Responder().ExpectDialogCaption(kSheetCaption, IDOK, [](ModalDialogRequest& r) {
    EXPECT_EQ(GetWindowText(GetDlgItem(r.dialog, IDOK)), "关闭(&C)");
    for (int hidden : {2, 0x3021, 9})
      EXPECT_FALSE(GetWindowLong(GetDlgItem(r.dialog, hidden), GWL_STYLE) & WS_VISIBLE) << hidden;
    RECT close{}, page{};
    GetWindowRect(GetDlgItem(r.dialog, IDOK), &close);
    GetWindowRect(HWND(SendMessage(r.dialog, PSM_GETCURRENTPAGEHWND, 0, 0)), &page);
    EXPECT_EQ(close.right, page.right);

    auto* sheet = dynamic_cast<CQCodes*>(CWnd::FromHandle(r.dialog));
    // A failed assertion leaves only this lambda; the checks after OnEditCodes still run.
    ASSERT_NE(sheet, nullptr);
    // FALSE means that the sheet does not use up the key and the message goes on to normal
    // handling.
    MSG enter{r.dialog, WM_KEYDOWN, VK_RETURN, 0, 0};
    EXPECT_FALSE(sheet->PreTranslateMessage(&enter));
    MSG altType{r.dialog, WM_SYSKEYDOWN, 't', 0, 0};
    EXPECT_FALSE(sheet->PreTranslateMessage(&altType)) << "the tab shown already";
    // The letter is lower case while the tab's label has (&P), so the match ignores case. TRUE
    // tells that the message was consumed by the change of tab.
    MSG altPhase{r.dialog, WM_SYSKEYDOWN, 'p', 0, 0};
    EXPECT_TRUE(sheet->PreTranslateMessage(&altPhase));
    EXPECT_EQ(GetWindowText(HWND(SendMessage(r.dialog, PSM_GETCURRENTPAGEHWND, 0, 0))),
              "阶段(&P)");
  });
  Ctrl().OnEditCodes();
  EXPECT_TRUE(Responder().Satisfied()) << Responder().Problems();
}

// --- The edit dialogs -------------------------------------------------------

struct DialogCase {
  // This becomes part of the test's name, so it must be unique and made of letters and digits,
  // without blanks.
  const char* name;
  int kind;  // 0 type, 1 status, 2 reason, 3 rating
  std::string typed;
  std::string typedHint;
  std::string typedPercent;  // rating only; empty: left as given
  bool okEnabled;
  // With FALSE the expected texts and percent must be the ones the test starts from: 旧, 旧说明 and
  // 20.
  BOOL result;
  std::string value;
  std::string hint;
  int percent;
  const char* message = nullptr;  // what the dialog tells on OK, if anything
};

class CodeDialogTest : public RecordActionsTest, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(CodeDialogTest, OkStateTrimmingAndResult) {
  const DialogCase& c = GetParam();
  // The dialogs are run here without the control, so the test itself makes this module's state
  // current for as long as they run.
  ModuleStateScope module(ThisModuleInstance());
  bool okEnabled = false;
  // Indexed by the case's kind, so the order must match it: kind 0 opens template 159 and kind 3
  // opens 157.
  const UINT templates[] = {159, 158, 156, 157};
  Responder().ExpectDialog(templates[c.kind], IDCANCEL, [&](ModalDialogRequest& r) {
    UserTypeText(GetDlgItem(r.dialog, 1018), c.typed);
    // Typed even when empty, which clears the old hint: ReasonAsTyped ends with an empty hint, not
    // 旧说明.
    UserTypeText(GetDlgItem(r.dialog, 1047), c.typedHint);
    if (!c.typedPercent.empty()) UserTypeText(GetDlgItem(r.dialog, 1048), c.typedPercent);
    // Read after the typing and before OK is sent, because the dialog may be gone afterwards.
    okEnabled = IsWindowEnabled(GetDlgItem(r.dialog, IDOK));
    // The command is sent directly because a click on a disabled button does nothing. In
    // BlanksOnly this shows that the dialog refuses OK even when the command gets through.
    SendMessage(r.dialog, WM_COMMAND, IDOK, 0);
  });
  if (c.message) Responder().ExpectMessageBox(c.message, IDOK);
  // The dialogs take these by reference, so the old values show whether a refused run left them
  // alone.
  std::string value = "旧", hint = "旧说明";
  int percent = 20;
  BOOL closing = FALSE;
  BOOL result = FALSE;
  switch (c.kind) {
    case 0: result = CCodeTypeDlg().Run("类型", value, hint, TRUE); break;
    case 1: result = CCodeStatusDlg().Run("状态", value, hint, closing, percent, FALSE); break;
    case 2: result = CCodeReasonDlg().Run("原因", value, hint, TRUE); break;
    default: result = CCodeRatingDlg().Run("Rating", value, hint, percent, TRUE); break;
  }
  EXPECT_EQ(okEnabled, c.okEnabled);
  EXPECT_EQ(result, c.result);
  EXPECT_EQ(value, c.value);
  EXPECT_EQ(hint, c.hint);
  EXPECT_EQ(percent, c.percent);
  EXPECT_TRUE(Responder().Satisfied()) << Responder().Problems();
}

// One character over the limit; At50Characters expects the first 50 back.
const std::string k51(51, 'x');

// A type loses its outer blanks in value and hint, while a status or reason keeps them. Blanks
// alone disable OK, but a bar or a percent out of range is only refused when OK is given. 150
// passes because the upper limit is 32767, not 100; 40000 is beyond it.
INSTANTIATE_TEST_SUITE_P(
    Cases, CodeDialogTest,
    ::testing::Values(
        DialogCase{"TypeTrimmed", 0, "  软件  ", "说明  ", "", true, TRUE, "软件", "说明", 20},
        DialogCase{"BlanksOnly", 0, "   ", "", "", false, FALSE, "旧", "旧说明", 20},
        DialogCase{"BarRefused", 0, "a|b", "", "", true, FALSE, "旧", "旧说明", 20,
                   "描述和辅导中不能有字符“|”。"},
        DialogCase{"At50Characters", 0, k51, "", "", true, TRUE, std::string(50, 'x'), "", 20},
        DialogCase{"StatusAsTyped", 1, " 进行 ", "备注 ", "", true, TRUE, " 进行 ", "备注 ", 20},
        DialogCase{"ReasonAsTyped", 2, " 价格 ", "", "", true, TRUE, " 价格 ", "", 20},
        DialogCase{"RatingAbove100", 3, "高", "", "150", true, TRUE, "高", "", 150},
        DialogCase{"RatingPast16Bits", 3, "高", "", "40000", true, FALSE, "旧", "旧说明", 20,
                   "百分比必须在 0 到 32767 之间。"}),
    [](const ::testing::TestParamInfo<DialogCase>& info) { return info.param.name; });

}  // namespace
}  // namespace zone_test
