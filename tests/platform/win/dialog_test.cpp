// Dialogs from templates: building them, initialising them, running them
// modally through a scripted responder, and the dialog-item helpers.
#include "platform/win/dialog.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "platform/win/controls.h"
#include "platform/win/scripted_responder.h"
#include "platform/win/user_input.h"

namespace {

constexpr int kCodeLabel = 1000;
constexpr int kCodeEdit = 1001;
constexpr int kKindCombo = 1002;
constexpr int kAllowCheck = 1003;

// Builds a template with six controls, measured in dialog units. Their order matters: it is the
// order in which the focus moves, and the edit is the first with WS_TABSTOP. The default style
// leaves out WS_VISIBLE, so tests that want a modeless dialog shown pass their own style.
DialogTemplate CodeDialog(DWORD style = WS_POPUP | WS_CAPTION | DS_MODALFRAME) {
  constexpr DWORD kShown = WS_VISIBLE;
  return DialogTemplate{
      140,
      "编辑代码",
      style,
      200,
      80,
      {
          {kCodeLabel, "STATIC", "代码(&C)", SS_LEFT | kShown, 7, 7, 40, 8, {}},
          {kCodeEdit, "EDIT", "", ES_AUTOHSCROLL | WS_TABSTOP | kShown, 50, 7, 100, 14, {}},
          {kKindCombo,
           "COMBOBOX",
           "",
           CBS_DROPDOWNLIST | CBS_SORT | WS_TABSTOP | kShown,
           50,
           25,
           100,
           60,
           {"类型乙", "类型甲"}},
          {kAllowCheck, "BUTTON", "允许", BS_AUTOCHECKBOX | WS_TABSTOP | kShown, 7, 45, 60, 10, {}},
          {IDOK, "BUTTON", "确定", BS_DEFPUSHBUTTON | WS_TABSTOP | kShown, 90, 60, 50, 14, {}},
          {IDCANCEL, "BUTTON", "取消", BS_PUSHBUTTON | WS_TABSTOP | kShown, 145, 60, 50, 14, {}},
      }};
}

class TemplateDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    liveAtStart_ = LiveWindowCount();
    owner_ = CreateWindowEx(0, "Zone", "", WS_VISIBLE, 0, 0, 400, 300, nullptr, 0);
  }
  void TearDown() override {
    SetFocus(nullptr);
    DestroyWindow(owner_);
    EXPECT_EQ(LiveWindowCount(), liveAtStart_);
    // Anything the responder has to report fails the test, even when the test body never asks.
    EXPECT_EQ(responder_.Problems(), "");
  }

  // A dialog procedure that notes each message, then lets `handle` answer.
  DLGPROC Recorder(std::function<INT_PTR(HWND, UINT, WPARAM, LPARAM)> handle = {}) {
    return [this, handle](HWND d, UINT msg, WPARAM wp, LPARAM lp) -> INT_PTR {
      messages_.push_back(msg);
      if (msg == WM_INITDIALOG) {
        initParam_ = lp;
        // For WM_INITDIALOG, wParam is the control about to get the focus and lParam is the value
        // given by the creator.
        initFocus_ = reinterpret_cast<HWND>(wp);
        controlsAtInit_ = GetChildWindows(d).size();
      }
      // Without a handler each message is answered FALSE, meaning not handled, and is left to the
      // default dialog handling.
      return handle ? handle(d, msg, wp, lp) : FALSE;
    };
  }

  HWND owner_ = nullptr;
  ScriptedResponder responder_;
  // Must follow responder_, so that it is destroyed while the responder still exists.
  ScopedModalResponder installed_{&responder_};
  std::vector<UINT> messages_;
  LPARAM initParam_ = 0;
  HWND initFocus_ = nullptr;
  size_t controlsAtInit_ = 0;
  size_t liveAtStart_ = 0;
};

TEST_F(TemplateDialogTest, ModelessDialogIsBuiltThenInitialisedThenShown) {
  const DialogTemplate page = CodeDialog(WS_CHILD | WS_VISIBLE | DS_CONTROL);
  HWND dialog = CreateDialogIndirectParam(
      nullptr, &page, owner_,
      Recorder([](HWND, UINT msg, WPARAM, LPARAM) -> INT_PTR { return msg == WM_INITDIALOG; }), 77);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(GetClassName(dialog), kDialogClassName);
  EXPECT_TRUE(IsDialogWindow(dialog));
  EXPECT_EQ(GetDialogTemplateId(dialog), 140u);
  EXPECT_EQ(GetWindowText(dialog), "编辑代码");

  // WM_INITDIALOG came once every control was there, before the window showed.
  const auto init = std::find(messages_.begin(), messages_.end(), WM_INITDIALOG);
  ASSERT_NE(init, messages_.end());
  // The search stops at init, so getting init back means that no WM_SHOWWINDOW came earlier. The
  // next line then requires one afterwards.
  EXPECT_EQ(std::find(messages_.begin(), init, WM_SHOWWINDOW), init);
  EXPECT_NE(std::find(init, messages_.end(), WM_SHOWWINDOW), messages_.end());
  EXPECT_EQ(controlsAtInit_, 6u);
  EXPECT_EQ(initParam_, 77);
  HWND edit = GetDlgItem(dialog, kCodeEdit);
  EXPECT_EQ(initFocus_, edit);  // the first tab stop
  EXPECT_EQ(GetFocus(), edit);  // given the focus because the procedure answered TRUE
  EXPECT_TRUE(IsWindowVisible(dialog));

  // Dialog units: x * 6 / 4 and y * 13 / 8, rounded.
  RECT client{}, place{};
  GetClientRect(dialog, &client);
  // 200 * 6 / 4 is 300 and 80 * 13 / 8 is 130.
  EXPECT_EQ(client, (RECT{0, 0, 300, 130}));
  GetWindowRect(edit, &place);
  // The edit's y of 7 becomes 11.375, rounded to 11, and its height of 14 becomes 22.75, rounded
  // to 23, so the bottom is 34. Across, 50 becomes 75 and the width of 100 becomes 150, so the
  // right edge is 225.
  EXPECT_EQ(place, (RECT{75, 11, 225, 34}));
  // The template does not list WS_CHILD for its controls; building the dialog adds it.
  EXPECT_EQ(GetWindowLong(edit, GWL_STYLE) & WS_CHILD, WS_CHILD);

  // The template's items, sorted by the combo box's style.
  HWND combo = GetDlgItem(dialog, kKindCombo);
  EXPECT_EQ(SendMessage(combo, CB_GETCOUNT, 0, 0), 2);
  // A start index of -1 searches from the first item.
  EXPECT_EQ(SendMessage(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                        reinterpret_cast<LPARAM>("类型甲")),
            1);

  // EndDialog on a modeless dialog only hides it.
  EXPECT_TRUE(EndDialog(dialog, IDOK));
  EXPECT_FALSE(IsWindowVisible(dialog));
  EXPECT_TRUE(IsDialogEnded(dialog));
  // The result outlives the call to EndDialog because the window still exists; it can be read
  // until DestroyWindow.
  EXPECT_EQ(GetDialogResult(dialog), IDOK);
  EXPECT_TRUE(DestroyWindow(dialog));
  EXPECT_FALSE(EndDialog(owner_, IDOK));  // not a dialog
}

TEST_F(TemplateDialogTest, ModalDialogDrivenByTheResponder) {
  const DialogTemplate dialogTemplate = CodeDialog();
  std::string codeAtOk;
  // This and the next variable start at values the test does not expect, so a procedure that never
  // sees IDOK is noticed.
  LRESULT kindAtOk = -1;
  UINT allowAtOk = 99;
  auto proc = [&](HWND d, UINT msg, WPARAM wp, LPARAM) -> INT_PTR {
    if (msg == WM_INITDIALOG) {
      SetDlgItemText(d, kCodeEdit, "旧代码");
      return TRUE;
    }
    if (msg == WM_COMMAND && LOWORD(wp) == IDOK) {
      // The controls are read before EndDialog and inside the procedure, because the dialog is
      // destroyed by the time the modal call returns.
      codeAtOk = GetDlgItemText(d, kCodeEdit);
      kindAtOk = SendDlgItemMessage(d, kKindCombo, CB_GETCURSEL, 0, 0);
      allowAtOk = IsDlgButtonChecked(d, kAllowCheck);
      EndDialog(d, IDOK);
      return TRUE;
    }
    return FALSE;
  };
  bool ownerDisabledMeanwhile = false;
  std::string textSeenByResponder;
  // The script plays the user while the modal call is running. Its click on OK reaches proc, which
  // ends the dialog with IDOK, so the scripted answer IDCANCEL is not used. The differing values
  // show which of the two decided the result.
  responder_.ExpectDialog(140, IDCANCEL, [&](ModalDialogRequest& r) {
    ownerDisabledMeanwhile = !IsWindowEnabled(owner_);
    textSeenByResponder = GetDlgItemText(r.dialog, kCodeEdit);
    EXPECT_EQ(r.caption, "编辑代码");
    EXPECT_TRUE(IsWindowVisible(r.dialog));
    EXPECT_TRUE(UserTypeText(GetDlgItem(r.dialog, kCodeEdit), "新代码"));
    EXPECT_TRUE(UserChooseComboItem(GetDlgItem(r.dialog, kKindCombo), "类型甲"));
    EXPECT_TRUE(UserSetCheck(GetDlgItem(r.dialog, kAllowCheck), BST_CHECKED));
    EXPECT_TRUE(UserClick(GetDlgItem(r.dialog, IDOK)));
    EXPECT_TRUE(r.ended());
  });
  // Gives the owner a control that holds the focus, so the test can see it handed back after the
  // dialog.
  HWND ownersEdit = CreateWindowEx(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 0, 0, 9, 9, owner_, 1);
  SetFocus(ownersEdit);
  // Taken after the extra edit is made, so the later comparison concerns the dialog alone.
  const size_t liveBefore = LiveWindowCount();

  EXPECT_EQ(DialogBoxIndirectParam(nullptr, &dialogTemplate, owner_, proc, 0), IDOK);
  EXPECT_EQ(GetFocus(), ownersEdit);  // given back

  EXPECT_TRUE(ownerDisabledMeanwhile);
  EXPECT_TRUE(IsWindowEnabled(owner_));
  EXPECT_EQ(textSeenByResponder, "旧代码");
  EXPECT_EQ(codeAtOk, "新代码");
  EXPECT_EQ(kindAtOk, 1);
  EXPECT_EQ(allowAtOk, static_cast<UINT>(BST_CHECKED));
  EXPECT_EQ(LiveWindowCount(), liveBefore);  // the dialog is gone
  ASSERT_EQ(responder_.dialogs().size(), 1u);
  EXPECT_TRUE(responder_.dialogs()[0].expected);
}

TEST_F(TemplateDialogTest, DefaultHandlingEndsAModalDialogByItsButtons) {
  struct Case {
    const char* what;
    std::function<void(HWND)> act;
    INT_PTR expected;
  };
  // No button in the template has the id IDRETRY, so that result can only be the scripted answer,
  // used when the action leaves the dialog open. Enter in the edit presses the default button, but
  // on Cancel it presses Cancel itself.
  const Case cases[] = {
      {"OK clicked", [](HWND d) { UserClick(GetDlgItem(d, IDOK)); }, IDOK},
      {"Cancel clicked", [](HWND d) { UserClick(GetDlgItem(d, IDCANCEL)); }, IDCANCEL},
      {"Enter in the edit", [](HWND d) { UserPressKey(GetDlgItem(d, kCodeEdit), VK_RETURN); },
       IDOK},
      {"Enter on Cancel", [](HWND d) { UserPressKey(GetDlgItem(d, IDCANCEL), VK_RETURN); },
       IDCANCEL},
      {"Esc", [](HWND d) { UserPressKey(GetDlgItem(d, kCodeEdit), VK_ESCAPE); }, IDCANCEL},
      {"closed", [](HWND d) { SendMessage(d, WM_CLOSE, 0, 0); }, IDCANCEL},
      {"a check box clicked, then the scripted answer",
       [](HWND d) { UserClick(GetDlgItem(d, kAllowCheck)); }, IDRETRY},
  };
  const DialogTemplate dialogTemplate = CodeDialog();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears what the previous row left, so that Satisfied speaks for this row only.
    responder_.Reset();
    responder_.ExpectDialog(140, IDRETRY, [&c](ModalDialogRequest& r) { c.act(r.dialog); });
    // The empty procedure leaves every message to the default handling.
    EXPECT_EQ(DialogBoxIndirectParam(nullptr, &dialogTemplate, owner_, {}, 0), c.expected);
    EXPECT_TRUE(responder_.Satisfied());
  }
}

TEST_F(TemplateDialogTest, DialogEndedWhileInitialisingIsNeverShown) {
  const DialogTemplate dialogTemplate = CodeDialog();
  auto proc = [](HWND d, UINT msg, WPARAM, LPARAM) -> INT_PTR {
    if (msg == WM_INITDIALOG) EndDialog(d, 7);
    return FALSE;
  };
  EXPECT_EQ(DialogBoxIndirectParam(nullptr, &dialogTemplate, owner_, proc, 0), 7);
  // No dialog was expected, and the empty log shows that the responder was not consulted.
  EXPECT_TRUE(responder_.log().empty());
}

TEST_F(TemplateDialogTest, TemplatesAreFoundByModuleAndId) {
  static int anchor;
  // The address of a static variable serves as a module handle that no other object can share.
  HINSTANCE module = reinterpret_cast<HINSTANCE>(&anchor);
  ModuleResources resources;
  resources.dialogs[140] = CodeDialog();
  // The registry is given a pointer to a local, so the module is unregistered before the test
  // returns.
  RegisterModuleResources(module, &resources);
  responder_.ExpectDialog(140, IDOK);
  EXPECT_EQ(DialogBoxParam(module, 140, owner_, {}, 0), IDOK);
  // An unknown id gives -1 from the modal call and a null handle from the modeless one. Neither
  // needs a scripted answer, as no dialog is run.
  EXPECT_EQ(DialogBoxParam(module, 141, owner_, {}, 0), -1);
  EXPECT_EQ(CreateDialogParam(module, 141, owner_, {}, 0), nullptr);
  EXPECT_EQ(DialogBoxIndirectParam(nullptr, nullptr, owner_, {}, 0), -1);
  UnregisterModuleResources(module);
}

TEST_F(TemplateDialogTest, ProcedureAnswersThroughTheMessageResult) {
  const DialogTemplate dialogTemplate = CodeDialog(WS_POPUP);
  constexpr UINT kAsk = WM_USER + 50;
  HWND dialog = CreateDialogIndirectParam(
      nullptr, &dialogTemplate, owner_,
      [](HWND d, UINT msg, WPARAM, LPARAM) -> INT_PTR {
        if (msg != kAsk) return FALSE;
        // The procedure's own return value only says whether it handled the message. The answer
        // for the sender goes through this slot, so SendMessage gives 99 and not TRUE.
        SetWindowLongPtr(d, DWLP_MSGRESULT, 99);
        return TRUE;
      },
      0);
  EXPECT_EQ(SendMessage(dialog, kAsk, 0, 0), 99);
  // Unhandled, WM_CLOSE does not destroy a dialog.
  SendMessage(dialog, WM_CLOSE, 0, 0);
  EXPECT_TRUE(IsWindow(dialog));
  SetWindowLongPtr(dialog, DWLP_USER, 5);
  EXPECT_EQ(GetWindowLongPtr(dialog, DWLP_USER), 5);
  // WS_POPUP is the top bit, so as a signed LONG it is negative; the cast gives the expected value
  // the same sign.
  EXPECT_EQ(GetWindowLongPtr(dialog, GWL_STYLE), static_cast<LONG>(WS_POPUP));
  DestroyWindow(dialog);
}

TEST_F(TemplateDialogTest, NextControlMovesTheFocusAlongTheTabStops) {
  const DialogTemplate dialogTemplate = CodeDialog(WS_POPUP | WS_VISIBLE);
  HWND dialog = CreateDialogIndirectParam(nullptr, &dialogTemplate, owner_, {}, 0);
  HWND edit = GetDlgItem(dialog, kCodeEdit);
  EXPECT_EQ(GetFocus(), edit);                           // no procedure: the first tab stop
  EnableWindow(GetDlgItem(dialog, kAllowCheck), FALSE);  // skipped while disabled
  // Starting from the edit, the walk passes over the disabled check box and wraps from Cancel back
  // to the edit. The label is not visited because it is no tab stop.
  const int forward[] = {kKindCombo, IDOK, IDCANCEL, kCodeEdit};
  for (int id : forward) {
    SendMessage(dialog, WM_NEXTDLGCTL, 0, FALSE);
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), id);
  }
  // With lParam FALSE, a nonzero wParam means the previous control, so the focus wraps backwards
  // from the edit to Cancel.
  SendMessage(dialog, WM_NEXTDLGCTL, 1, FALSE);
  EXPECT_EQ(GetDlgCtrlID(GetFocus()), IDCANCEL);
  // Straight to a control; an edit reached so has its text selected.
  SetWindowText(edit, "abc");
  // With lParam TRUE, wParam is the handle of the control to focus instead of a direction.
  SendMessage(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(edit), TRUE);
  EXPECT_EQ(GetFocus(), edit);
  EXPECT_EQ(SendMessage(edit, EM_GETSEL, 0, 0), MAKELRESULT(0, 3));
  DestroyWindow(dialog);
}

TEST_F(TemplateDialogTest, ItemHelpers) {
  const DialogTemplate dialogTemplate = CodeDialog(WS_POPUP);
  HWND dialog = CreateDialogIndirectParam(nullptr, &dialogTemplate, owner_, {}, 0);

  struct IntCase {
    const char* text;
    BOOL isSigned;
    UINT value;
    BOOL translated;
  };
  // Leading blanks are skipped and reading stops at the first character that is not a digit, so
  // "12ab" gives 12. Text without a number, or a value outside the chosen range, gives 0 with
  // translated FALSE. The signed range is uneven: -2147483648 fits, 2147483648 does not.
  const IntCase ints[] = {
      {"  42", TRUE, 42, TRUE},
      {"-7", TRUE, static_cast<UINT>(-7), TRUE},
      {"-7", FALSE, 0, FALSE},
      {"12ab", FALSE, 12, TRUE},
      {"", TRUE, 0, FALSE},
      {"4294967295", FALSE, 4294967295u, TRUE},
      {"4294967296", FALSE, 0, FALSE},
      {"2147483648", TRUE, 0, FALSE},
      {"-2147483648", TRUE, static_cast<UINT>(INT_MIN), TRUE},
  };
  for (const IntCase& c : ints) {
    SCOPED_TRACE(c.text);
    SetDlgItemText(dialog, kCodeEdit, c.text);
    // Neither TRUE nor FALSE, so the call has to write it in every row.
    BOOL translated = -1;
    EXPECT_EQ(GetDlgItemInt(dialog, kCodeEdit, &translated, c.isSigned), c.value);
    EXPECT_EQ(translated, c.translated);
  }
  // Both calls pass the same bits; the last argument decides how they are shown. Read as unsigned,
  // -5 is 4294967296 - 5, or 4294967291.
  SetDlgItemInt(dialog, kCodeEdit, static_cast<UINT>(-5), TRUE);
  EXPECT_EQ(GetDlgItemText(dialog, kCodeEdit), "-5");
  SetDlgItemInt(dialog, kCodeEdit, static_cast<UINT>(-5), FALSE);
  EXPECT_EQ(GetDlgItemText(dialog, kCodeEdit), "4294967291");

  // Leaves four bytes for text. "代" takes three and "码" would need three more, so the copy stops
  // at the whole character and the count returned is 3 bytes.
  char small[5];
  SetDlgItemText(dialog, kCodeLabel, "代码");
  EXPECT_EQ(GetDlgItemText(dialog, kCodeLabel, small, sizeof small), 3u);  // one character fits
  EXPECT_STREQ(small, "代");
  // A missing control still empties the buffer, so the earlier text does not linger.
  EXPECT_EQ(GetDlgItemText(dialog, 4242, small, sizeof small), 0u);
  EXPECT_STREQ(small, "");

  EXPECT_TRUE(CheckDlgButton(dialog, kAllowCheck, BST_CHECKED));
  EXPECT_EQ(IsDlgButtonChecked(dialog, kAllowCheck), static_cast<UINT>(BST_CHECKED));
  // Works on the id range from IDCANCEL to kAllowCheck: the check box set above is cleared and
  // IDCANCEL becomes the checked one.
  EXPECT_TRUE(CheckRadioButton(dialog, IDCANCEL, kAllowCheck, IDCANCEL));
  EXPECT_EQ(IsDlgButtonChecked(dialog, kAllowCheck), 0u);
  EXPECT_EQ(IsDlgButtonChecked(dialog, IDCANCEL), static_cast<UINT>(BST_CHECKED));
  EXPECT_EQ(SendDlgItemMessage(dialog, 4242, WM_GETTEXTLENGTH, 0, 0), 0);
  DestroyWindow(dialog);
}

}  // namespace
