/*
 * Checks how message boxes, modal dialogs and beeps are met without a user, by a scripted
 * responder or by the default one. A test queues the requests it expects on a ScriptedResponder,
 * installs it with a ScopedModalResponder, then opens boxes or runs a FakeDialog. The installed
 * responder picks the answer and records what it was asked, and the test reads those records
 * afterwards. Expected requests are met in the order of the script. One last test covers the
 * nesting depth of the wait cursor.
 */
#include "platform/win/scripted_responder.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// A dialog window with one edit box, and the request a modal loop would
// hand the responder for it.
class FakeDialog {
 public:
  FakeDialog(UINT templateId, const char* caption) {
    window_ = CreateWindowEx(0, "#32770", caption, WS_POPUP, 0, 0, 200, 100, nullptr, 0);
    edit_ = CreateWindowEx(0, "EDIT", "", WS_CHILD, 0, 0, 50, 10, window_, 1001);
    request_.dialog = window_;
    request_.templateId = templateId;
    request_.caption = caption;
    // The first result wins, so a script handler that ends the dialog itself is not overruled by a
    // later answer. The lambdas capture `this`, so the object must stay where it was built.
    request_.end = [this](INT_PTR r) {
      if (!result_) result_ = r;
    };
    request_.ended = [this] { return result_.has_value(); };
  }
  ~FakeDialog() { DestroyWindow(window_); }

  // Runs the dialog as a modal loop would: the responder drives it.
  INT_PTR Run() {
    GetModalResponder()->OnModalDialog(request_);
    // -1 tells that the responder returned without ending the dialog.
    return result_.value_or(-1);
  }
  HWND edit() const { return edit_; }

 private:
  HWND window_ = nullptr;
  HWND edit_ = nullptr;
  ModalDialogRequest request_;
  std::optional<INT_PTR> result_;
};

TEST(ScriptedResponderTest, AnswersTheScriptInOrder) {
  ScriptedResponder script;
  // Declared after the script, the guard is destroyed first, so the responder is uninstalled while
  // it still exists.
  ScopedModalResponder installed(&script);
  // Text and caption are matched as parts: "删除" is found inside "确实要删除吗?". The dialog's handler
  // runs while the window is still there and can fill in its controls before IDOK ends it.
  script.ExpectMessageBox("删除", IDYES, "合同")
      .ExpectDialog(
          140, IDOK,
          [](ModalDialogRequest& r) { SetWindowText(GetDlgItem(r.dialog, 1001), "new code"); })
      .ExpectMessageBox("", IDOK);

  EXPECT_EQ(MessageBox(nullptr, "确实要删除吗?", "合同", MB_YESNO | MB_ICONQUESTION), IDYES);
  FakeDialog dialog(140, "Code");
  EXPECT_EQ(dialog.Run(), IDOK);
  EXPECT_EQ(GetWindowText(dialog.edit()), "new code");
  EXPECT_EQ(MessageBox(nullptr, "Saved", "Info", MB_OK), IDOK);

  EXPECT_TRUE(script.Satisfied());
  EXPECT_EQ(script.Problems(), "");
  ASSERT_EQ(script.messageBoxes().size(), 2u);
  EXPECT_EQ(script.messageBoxes()[0].request.type, MB_YESNO | MB_ICONQUESTION);
  ASSERT_EQ(script.dialogs().size(), 1u);
  EXPECT_EQ(script.dialogs()[0].result, IDOK);
  // Boxes and dialogs share one log, which shows their order across both kinds; messageBoxes() and
  // dialogs() keep them apart.
  EXPECT_EQ(script.log(),
            (std::vector<std::string>{"message box: 合同: 确实要删除吗?", "dialog 140: Code",
                                      "message box: Info: Saved"}));
}

TEST(ScriptedResponderTest, UnexpectedRequestsAreRefusedAndKeepTheScript) {
  ScriptedResponder script;
  ScopedModalResponder installed(&script);
  script.ExpectMessageBox("Saved", IDOK);

  struct Case {
    UINT type;
    int refusal;
  };
  // A box that does not match is answered with its refusing button: No for yes/no, Cancel where
  // there is one, and OK when nothing else is offered.
  for (const Case& c : {Case{MB_YESNO, IDNO}, Case{MB_YESNOCANCEL, IDCANCEL},
                        Case{MB_OKCANCEL, IDCANCEL}, Case{MB_OK, IDOK}}) {
    EXPECT_EQ(MessageBox(nullptr, "Other", "Caption", c.type), c.refusal) << c.type;
  }
  FakeDialog dialog(0, "Find");
  EXPECT_EQ(dialog.Run(), IDCANCEL);

  // The expected box is still next.
  EXPECT_EQ(MessageBox(nullptr, "Saved", "", MB_OKCANCEL), IDOK);
  // Four boxes and one dialog were unexpected. The script was still used up, yet Satisfied() is
  // false, because unexpected requests count against it as well as pending ones.
  EXPECT_EQ(script.UnexpectedCount(), 5u);
  EXPECT_EQ(script.PendingCount(), 0u);
  EXPECT_FALSE(script.Satisfied());
  EXPECT_NE(script.Problems().find("unexpected dialog 0: Find"), std::string::npos);
  EXPECT_FALSE(script.messageBoxes()[0].expected);
  EXPECT_TRUE(script.messageBoxes().back().expected);
}

TEST(ScriptedResponderTest, ReportsWhatWasNeverAsked) {
  ScriptedResponder script;
  // Nothing is installed or asked here, so both entries stay pending and Problems() lists them in
  // script order, one to a line.
  script.ExpectDialogCaption("Columns", IDOK).ExpectMessageBox("gone", IDOK, "Zone");
  EXPECT_EQ(script.Problems(),
            "not asked: dialog \"Columns\"\n"
            "not asked: message box with text containing \"gone\" and caption containing "
            "\"Zone\"\n");
}

TEST(ScriptedResponderTest, DialogMatchedByCaptionMayEndItself) {
  ScriptedResponder script;
  ScopedModalResponder installed(&script);
  // The handler ends the dialog with IDRETRY before the scripted IDOK can apply, and the record
  // below keeps the result that took effect.
  script.ExpectDialogCaption("Columns", IDOK, [](ModalDialogRequest& r) { r.end(IDRETRY); });
  // "Column" does not contain "Columns", so this dialog is refused and the expectation waits for
  // the next one.
  FakeDialog wrongCaption(0, "Column");
  EXPECT_EQ(wrongCaption.Run(), IDCANCEL);
  FakeDialog dialog(0, "Columns");
  EXPECT_EQ(dialog.Run(), IDRETRY);
  EXPECT_EQ(script.dialogs().back().result, IDRETRY);
  EXPECT_EQ(script.UnexpectedCount(), 1u);
}

TEST(ScriptedResponderTest, BeepsAreRecordedAndGuardRestoresFormerResponder) {
  // Compared with whatever was installed before, so the test does not depend on that being the
  // default responder.
  ModalResponder* before = GetModalResponder();
  {
    ScriptedResponder script;
    ScopedModalResponder installed(&script);
    EXPECT_EQ(GetModalResponder(), &script);
    MessageBeep(MB_ICONEXCLAMATION);
    EXPECT_EQ(script.beeps(), (std::vector<UINT>{MB_ICONEXCLAMATION}));
    script.Reset();
    EXPECT_TRUE(script.beeps().empty());
  }
  EXPECT_EQ(GetModalResponder(), before);
}

TEST(DefaultResponderTest, AnswersFirstButtonAndNotesOnStderr) {
  // Null brings back the default responder, which takes the affirmative button for message boxes
  // but cancels dialogs.
  SetModalResponder(nullptr);
  struct Case {
    UINT type;
    int answer;
  };
  for (const Case& c : {Case{MB_OK, IDOK}, Case{MB_OKCANCEL, IDOK}, Case{MB_YESNO, IDYES},
                        Case{MB_YESNOCANCEL | MB_ICONQUESTION, IDYES}}) {
    // Captured afresh for each case, so that the comparison sees the note of one box alone.
    testing::internal::CaptureStderr();
    EXPECT_EQ(MessageBox(nullptr, "Text", "Caption", c.type), c.answer) << c.type;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "message box: Caption: Text\n");
  }
  testing::internal::CaptureStderr();
  FakeDialog dialog(5, "Properties");
  EXPECT_EQ(dialog.Run(), IDCANCEL);
  testing::internal::GetCapturedStderr();
}

TEST(MessageBoxTest, OwnerThatIsGoneGetsNoBox) {
  ScriptedResponder script;
  ScopedModalResponder installed(&script);
  HWND owner = CreateWindowEx(0, "Zone", "", 0, 0, 0, 1, 1, nullptr, 0);
  // The handle is kept after its window is destroyed. MessageBox then answers 0 and does not ask
  // the responder, so the log stays empty.
  DestroyWindow(owner);
  EXPECT_EQ(MessageBox(owner, "Text", "Caption", MB_OK), 0);
  EXPECT_TRUE(script.log().empty());
}

TEST(WaitCursorTest, NestsAndNeverGoesBelowZero) {
  const int start = WaitCursorDepth();
  BeginWaitCursor();
  BeginWaitCursor();
  EXPECT_EQ(WaitCursorDepth(), start + 2);
  EndWaitCursor();
  EndWaitCursor();
  // One end more than there were beginnings: from a start of 0 the depth goes 2, 1, 0 and stays at
  // 0.
  EndWaitCursor();
  EXPECT_EQ(WaitCursorDepth(), 0);
}

}  // namespace
