// The host property-page bases: the order in which their filter handles the
// host's messages, which it eats, and what reaches the page's overridables.
#include "platform/tlx/ov_property_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/mfc/com_instance.h"
#include "platform/mfc/module_state.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/resources.h"
#include "platform/win/user_input.h"

namespace {

constexpr UINT kTemplate = 400;
constexpr UINT kCaption = 401;
constexpr UINT kFirstEdit = 1001;
constexpr UINT kSecondEdit = 1002;
constexpr UINT kCheck = 1003;

ModuleResources TestResources() {
  ModuleResources r;
  DialogTemplate d{kTemplate, "", WS_CHILD, 120, 60, {}};
  // The order matters: kFirstEdit comes first and is therefore the page's first control, the one
  // that takes the focus when a field number is not in the table.
  d.controls = {
      {kFirstEdit, "EDIT", "", WS_VISIBLE | WS_TABSTOP | WS_BORDER, 5, 5, 60, 12, {}},
      {kSecondEdit, "EDIT", "", WS_VISIBLE | WS_TABSTOP | WS_BORDER, 5, 20, 60, 12, {}},
      {kCheck, "BUTTON", "x", WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 5, 35, 60, 10, {}},
  };
  r.dialogs = {{kTemplate, d}};
  r.strings = {{kCaption, "测试"}};
  return r;
}

// A page like the payment-item page: it filters neither "OV Pass Address"
// nor "OV Flush Dialog Data", and records what reaches its overridables.
class TestPage : public COVOleGenPropertyPage {
 public:
  // The table runs against the order of the controls in the template, so a focus chosen by control
  // order instead of by table entry would show up as the wrong edit.
  static constexpr UINT kFields[] = {kSecondEdit, kFirstEdit};
  TestPage() : COVOleGenPropertyPage(ThisModuleInstance(), kTemplate, kCaption, kFields, 2) {}

  BOOL OnValidation() override {
    calls.push_back("OnValidation");
    // Passed on as it was set, so a test can answer with a nonzero value other than TRUE.
    return validation;
  }
  void OnDocTypeProcessing() override { calls.push_back("OnDocTypeProcessing"); }
  void DisablePage() override { calls.push_back("DisablePage"); }
  void OnShowWindow(BOOL shown, UINT) override {
    calls.push_back(shown ? "OnShowWindow 1" : "OnShowWindow 0");
  }
  // The page does not register the message for this call, so a record of it in a test means that
  // the filter took a message that is not the page's own.
  BOOL OnPassAddress(LPARAM) override {
    calls.push_back("OnPassAddress");
    return TRUE;
  }

  BOOL validation = TRUE;
  std::vector<std::string> calls;

 protected:
  const OvPageMessages& FilteredMessages() const override {
    // The ids are looked up once and kept for the process. RegisterWindowMessage gives the same id
    // for the same name, so these match the ones Send() looks up by name.
    static const OvPageMessages m = [] {
      OvPageMessages ids;
      ids.setPropertyPageModified = RegisterWindowMessage("OV Set Property Page Modified");
      ids.validation = RegisterWindowMessage("OV Validation");
      ids.pageInfo = RegisterWindowMessage("OV Page Info");
      ids.docInfo = RegisterWindowMessage("OV Doc Info");
      ids.disablePropertyPage = RegisterWindowMessage("OV Disable Property Page");
      return ids;
    }();
    return m;
  }
};

class OvPageTest : public ::testing::Test {
 protected:
  // The resources must be registered before Activate, which builds the page from its dialog
  // template. The modified flag is cleared last, so that each test starts from an unmodified page
  // whatever the activation did.
  void SetUp() override {
    RegisterModuleResources(ThisModuleInstance(), &resources_);
    frame_ = CreateWindowEx(0, "Sheet", "", WS_VISIBLE, 0, 0, 400, 300, nullptr, 0, {});
    page_ = new ComInstance<TestPage>();
    RECT rect{0, 0, 300, 200};
    ASSERT_EQ(page_->Activate(frame_, &rect, FALSE), S_OK);
    page_->SetModifiedFlag(FALSE);
  }
  // SetUp is undone backwards: the page leaves its parent window before that is destroyed, and the
  // resources go last.
  void TearDown() override {
    page_->Deactivate();
    page_->Release();
    DestroyWindow(frame_);
    UnregisterModuleResources(ThisModuleInstance());
  }

  // The message is handed straight to TranslateAccelerator, where the page's filter sees it;
  // nothing is posted or dispatched. S_OK means that the filter ate it and S_FALSE that it is left
  // to others.
  HRESULT Send(const char* name, WPARAM wp = 0, LPARAM lp = 0) {
    MSG msg{page_->GetSafeHwnd(), RegisterWindowMessage(name), wp, lp, 0};
    return page_->TranslateAccelerator(&msg);
  }
  HWND Item(UINT id) const { return GetDlgItem(page_->GetSafeHwnd(), int(id)); }

  // Registered by address in SetUp, so it has to live until TearDown has unregistered it.
  ModuleResources resources_ = TestResources();
  ModuleStateScope scope_{ThisModuleInstance()};
  HWND frame_ = nullptr;
  ComInstance<TestPage>* page_ = nullptr;
};

TEST_F(OvPageTest, TheFilterHandlesTheHostsMessagesInOrder) {
  struct Case {
    const char* message;
    WPARAM wp;
    HRESULT answer;  // S_OK: eaten
    std::vector<std::string> calls;
    bool modified;
  };
  const Case cases[] = {
      {"OV Page Info", 1, S_FALSE, {}, false},
      {"OV Set Property Page Modified", 1, S_OK, {}, true},
      {"OV Set Property Page Modified", 0, S_OK, {}, false},
      {"OV Doc Info", 3, S_FALSE, {"OnDocTypeProcessing"}, false},
      {"OV Validation", 0, S_OK, {"OnValidation"}, false},
      {"OV Disable Property Page", 0, S_FALSE, {"DisablePage"}, false},
      // Messages the page did not register are not its own.
      {"OV Pass Address", 0, S_FALSE, {}, false},
      {"OV Flush Dialog Data", 0, S_FALSE, {}, false},
      {"OV Show", 0, S_FALSE, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.message) + " " + std::to_string(c.wp));
    page_->calls.clear();
    // Cleared before each message, so the flag read afterwards is the work of that message alone.
    page_->SetModifiedFlag(FALSE);
    // The lParam is 5 in every case; the document check after the loop relies on it.
    EXPECT_EQ(Send(c.message, c.wp, 5), c.answer);
    EXPECT_EQ(page_->calls, c.calls);
    EXPECT_EQ(page_->IsModified() != FALSE, c.modified);
  }
  // Still set although the page's own flag was cleared before every case and ended false, so the
  // two states are kept apart.
  EXPECT_TRUE(page_->IsHostModified());
  // The 3 and 5 came with "OV Doc Info"; the messages sent after it, with wParam 0, must not have
  // replaced them.
  EXPECT_EQ(page_->DocInfoWParam(), 3u);
  EXPECT_EQ(page_->DocInfoLParam(), 5);
}

TEST_F(OvPageTest, ValidationAnswersExactlyOneOrZero) {
  // S_OK is 0 and S_FALSE is 1, so the overridable's answer cannot be passed through: 5 has to
  // become S_OK, and 0, which as an HRESULT would read as success, has to become S_FALSE.
  for (const auto& [answer, expected] : {std::pair{5, S_OK}, std::pair{0, S_FALSE}}) {
    page_->validation = answer;
    EXPECT_EQ(Send("OV Validation"), expected) << answer;
  }
}

TEST_F(OvPageTest, PageInfoMovesTheFocusToTheHostsField) {
  struct Case {
    WPARAM field;
    UINT focused;
  };
  // Field n is entry n of the field table; a number it has no entry for
  // gives the page's first control.
  for (const Case& c : {Case{1, kSecondEdit}, Case{2, kFirstEdit}, Case{9, kFirstEdit}}) {
    SCOPED_TRACE(c.field);
    // The focus is taken off the page first; otherwise case 9 would find it already on kFirstEdit,
    // left there by case 2.
    SetFocus(frame_);
    Send("OV Page Info", c.field);
    EXPECT_EQ(GetFocus(), Item(c.focused));
    EXPECT_EQ(page_->FieldFocus(), Item(c.focused));
  }
}

TEST_F(OvPageTest, TheUsersChangesMarkThePageModifiedAndTheProgramsDoNot) {
  SetWindowText(Item(kFirstEdit), "set by the program");
  SendMessage(Item(kCheck), BM_SETCHECK, BST_CHECKED, 0);
  EXPECT_FALSE(page_->IsModified());
  ASSERT_TRUE(UserTypeText(Item(kFirstEdit), "typed"));
  EXPECT_TRUE(page_->IsModified());
  // Cleared between the two actions, so that the click has to set the flag by itself and cannot
  // pass on what the typing left.
  page_->SetModifiedFlag(FALSE);
  ASSERT_TRUE(UserClick(Item(kCheck)));
  EXPECT_TRUE(page_->IsModified());
}

TEST_F(OvPageTest, ShowingThePageReachesOnShowWindow) {
  // Activation in SetUp may already have recorded calls, and the comparison below is for the exact
  // list.
  page_->calls.clear();
  ASSERT_EQ(page_->Show(SW_SHOW), S_OK);
  ASSERT_EQ(page_->Show(SW_HIDE), S_OK);
  EXPECT_EQ(page_->calls, (std::vector<std::string>{"OnShowWindow 1", "OnShowWindow 0"}));
}

}  // namespace
