/*
 * Runs modal dialogs without a person at the screen: a dialog template is registered for the test
 * module, DoModal builds the dialog from it, and an installed responder plays the user. The
 * responder ends the dialog outright or works its controls through window messages, which drives
 * the data exchange between the edit box and the dialog object. The tests then look at DoModal's
 * result, the object's data and the messages that got through. The resources must be registered
 * and a responder installed before DoModal is called.
 */
#include "platform/mfc/dialog.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/mfc/module_state.h"
#include "platform/win/message_loop.h"
#include "platform/win/resources.h"
#include "platform/win/scripted_responder.h"

namespace {

constexpr UINT kDialog = 300;
constexpr UINT kEdit = 1000;

ModuleResources TestResources() {
  ModuleResources r;
  DialogTemplate d;
  d.id = kDialog;
  d.caption = "关于";
  d.cx = 100;
  d.cy = 50;
  d.controls = {{kEdit, "EDIT", "", WS_VISIBLE, 5, 5, 60, 12, {}},
                {IDOK, "BUTTON", "OK", WS_VISIBLE, 70, 5, 25, 12, {}}};
  r.dialogs = {{kDialog, d}};
  return r;
}

// A dialog that takes the edit box's text when it is confirmed, and refuses
// an empty one.
class NameDialog : public CDialog {
 public:
  NameDialog() : CDialog(kDialog) {}
  std::string name = "first";

 protected:
  // The exchange runs in both directions. Loading copies name into the edit box; saving reads the
  // box back. As in MFC, Fail leaves by an exception, so an empty text never reaches the
  // assignment to name.
  void DoDataExchange(CDataExchange* dx) override {
    HWND edit = GetDlgItem(GetSafeHwnd(), kEdit);
    if (!dx->m_bSaveAndValidate) {
      ::SetWindowText(edit, name.c_str());
      return;
    }
    std::string text = ::GetWindowText(edit);
    if (text.empty()) dx->Fail();
    name = text;
  }
};

class CDialogTest : public ::testing::Test {
 protected:
  // Registration takes the address of resources_, so TearDown withdraws it while that member still
  // exists.
  void SetUp() override { RegisterModuleResources(ThisModuleInstance(), &resources_); }
  void TearDown() override { UnregisterModuleResources(ThisModuleInstance()); }

  ModuleResources resources_ = TestResources();
  ModuleStateScope scope_{ThisModuleInstance()};
  ScriptedResponder responder_;
  ScopedModalResponder installed_{&responder_};
};

TEST_F(CDialogTest, TheResponderEndsTheDialog) {
  responder_.ExpectDialog(kDialog, IDCANCEL);
  NameDialog dialog;
  // The count is taken after the dialog object exists but before DoModal makes any windows, so an
  // equal count afterwards shows that the dialog and its controls were destroyed.
  const size_t windows = LiveWindowCount();
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_TRUE(responder_.Satisfied()) << responder_.Problems();
  EXPECT_EQ(responder_.dialogs().at(0).caption, "关于");
  EXPECT_EQ(LiveWindowCount(), windows);
  // Cancelling runs no saving pass that changes the data, so name keeps its starting value.
  EXPECT_EQ(dialog.name, "first");
}

TEST_F(CDialogTest, OkTakesTheDataOnlyWhenItIsValid) {
  std::string shown;
  // The callback runs while the dialog is open. The first IDOK meets an empty box and the dialog
  // stays open; the second finds "second", stores it and ends the dialog. The text is captured
  // before it is overwritten, to prove that name was loaded.
  responder_.ExpectDialog(kDialog, IDOK, [&shown](ModalDialogRequest& r) {
    HWND edit = GetDlgItem(r.dialog, kEdit);
    shown = GetWindowText(edit);
    SetWindowText(edit, "");
    SendMessage(r.dialog, WM_COMMAND, IDOK, 0);
    EXPECT_FALSE(r.ended()) << "an empty name is refused";
    SetWindowText(edit, "second");
    SendMessage(r.dialog, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(r.ended());
  });
  NameDialog dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(shown, "first");
  EXPECT_EQ(dialog.name, "second");
}

TEST_F(CDialogTest, AMissingTemplateShowsNothing) {
  // No template 999 is registered, so DoModal gives -1 and the responder is never asked.
  CDialog missing(999);
  EXPECT_EQ(missing.DoModal(), -1);
  EXPECT_TRUE(responder_.dialogs().empty());
}

// A dialog that takes Alt key-downs before they are dispatched and counts
// the key-downs that reach its edit box.
class AltTakingDialog : public CDialog {
 public:
  AltTakingDialog() : CDialog(kDialog) {}
  std::vector<UINT> taken;
  BOOL PreTranslateMessage(MSG* message) override {
    // Returning FALSE lets a message go on to its window; returning TRUE means it has been dealt
    // with and must not be dispatched.
    if (message->message != WM_SYSKEYDOWN) return FALSE;
    taken.push_back(UINT(message->wParam));
    return TRUE;
  }
};

// While the dialog runs, queued keys go through its PreTranslateMessage
// first, as the modal loop does; once it has ended nothing is offered to it.
TEST_F(CDialogTest, TheModalLoopPreTranslatesQueuedMessages) {
  struct Typist : ModalResponder {
    int dispatchedKeys = 0;
    int OnMessageBox(const MessageBoxRequest&) override { return IDOK; }
    void OnModalDialog(ModalDialogRequest& request) override {
      HWND edit = GetDlgItem(request.dialog, kEdit);
      // The edit box's procedure is replaced by one that counts key-downs and passes everything
      // on, so a key counts only if it was really dispatched.
      SetWindowProc(edit, [this](HWND w, UINT msg, WPARAM wp, LPARAM lp) {
        if (msg == WM_KEYDOWN || msg == WM_SYSKEYDOWN) ++dispatchedKeys;
        return DefWindowProc(w, msg, wp, lp);
      });
      // The keys are posted rather than sent, because a sent message goes straight to the window
      // procedure and skips the queue where pretranslation happens. The Alt key ends up in taken
      // and the plain key in dispatchedKeys, one each.
      PostMessage(edit, WM_SYSKEYDOWN, 'T', 0);
      PostMessage(edit, WM_KEYDOWN, 'T', 0);
      PumpPostedMessages();
      request.end(IDOK);
    }
  } typist;
  ScopedModalResponder typing(&typist);
  AltTakingDialog dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.taken, std::vector<UINT>{'T'});
  EXPECT_EQ(typist.dispatchedKeys, 1) << "the plain key is dispatched, the Alt key taken";
  // The same kind of key that was taken a moment ago is now refused, since the dialog has ended
  // even though its object is still in scope.
  MSG after{nullptr, WM_SYSKEYDOWN, 'T', 0, 0};
  EXPECT_FALSE(PreTranslateModalMessage(&after));
}

}  // namespace
