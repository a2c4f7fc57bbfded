#include "platform/mfc/dialog.h"

#include <gtest/gtest.h>

#include "platform/mfc/module_state.h"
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
  const size_t windows = LiveWindowCount();
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_TRUE(responder_.Satisfied()) << responder_.Problems();
  EXPECT_EQ(responder_.dialogs().at(0).caption, "关于");
  EXPECT_EQ(LiveWindowCount(), windows);
  EXPECT_EQ(dialog.name, "first");
}

TEST_F(CDialogTest, OkTakesTheDataOnlyWhenItIsValid) {
  std::string shown;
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
  CDialog missing(999);
  EXPECT_EQ(missing.DoModal(), -1);
  EXPECT_TRUE(responder_.dialogs().empty());
}

}  // namespace
