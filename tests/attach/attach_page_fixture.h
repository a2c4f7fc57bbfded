// The attach page placed as the host places it: created through the
// module's class factory, given an activity of a fresh demo database,
// activated inside a host window, with a recording host application in the
// running-object table and a scripted modal responder.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "attach/action_opp_page.h"
#include "attach/attach_app.h"
#include "hostapp/db/contact_db.h"
#include "hostapp/host_context.h"
#include "hostapp/objects/host_objects.h"
#include "platform/com/creation.h"
#include "platform/com/registry.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/locale.h"
#include "platform/win/message_loop.h"
#include "platform/tlx/qobjlist.h"
#include "platform/win/scripted_responder.h"
#include "tests/common/edition_under_test.h"
#include "tests/common/fake_host_application.h"

// Gives each test a live page over a throwaway database. SetUp empties the process-wide tables,
// creates the database in its own directory, registers the host's objects and makes the frame
// window. A test then prepares rows with AddRecord and Link, calls Open, and drives the page by
// control id. It judges the outcome by control texts, by the document's link and flags, and by the
// SQL lines collected in trace_. Rows the page should show at once must exist before Open, because
// activation loads them. TearDown lets go of the page first and the database it reads later.
MODULE_EXPORT HRESULT DllGetClassObject(REFCLSID clsid, REFIID riid, void** ppv);

namespace attach_test {

using test_host::FakeHostApplication;
using test_host::ScopedRunningObject;

inline constexpr CLSID kPageClsid = MakeGuid("F603F9C0-85A8-11D0-B48C-0000C05E020D");
// The demo activity of 王明 that follows nothing.
inline constexpr const char* kActivity = "{guid {F0000000-0000-4000-8000-000000000006}}";
inline constexpr const char* kWangMing = "{guid {C0000000-0000-4000-8000-000000000011}}";
inline constexpr const char* kAdmin = "{guid {A0000000-0000-4000-8000-000000000001}}";
inline constexpr const char* kZhangWei = "{guid {A0000000-0000-4000-8000-000000000002}}";
inline constexpr const char* kRecord = "{guid {B0000000-0000-4000-8000-000000000001}}";
inline constexpr const char* kOtherRecord = "{guid {B0000000-0000-4000-8000-000000000002}}";

// The record table differs by edition, so SQL in the tests takes its name from here.
inline const char* Table() { return test_edition::kContract ? "KVR_Data" : "PLX_Data"; }
inline std::string NoRecordAttached() {
  return test_edition::kContract ? "<< 无附加的合同 >>" : "<< 无附加的项目 >>";
}

class AttachPageTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 600;
  static constexpr int kHeight = 400;

  void SetUp() override {
    // The module's static objects: its resources, application and factory.
    ASSERT_TRUE(TheAttachApp().GetInstanceHandle());
    // Fixes the Chinese (PRC) formats whatever the machine is set to; the page tests expect 1500
    // as "¥1,500.00".
    SetUserDefaultLocale(0x0804);
    // The queue, registry and running-object table belong to the process, so leftovers of an
    // earlier test would otherwise reach this one.
    ClearMessageQueue();
    Registry::Instance().Clear();
    RunningObjectTable::Instance().Clear();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    // Parameterized tests have slashes in their names, which would turn into nested directories:
    // "States/LoadStateTest" becomes "States_LoadStateTest". The process id keeps parallel runs
    // apart.
    for (char& c : name)
      if (c == '/') c = '_';
    dir_ = std::filesystem::temp_directory_path() /
           ("attach_" + name + "_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    std::string error;
    db_ = hostapp::ContactDb::Create((dir_ / "contacts.db").string(), true, &error);
    // A failure here leaves SetUp, yet TearDown still runs, so TearDown has to cope with members
    // that were not set.
    ASSERT_TRUE(db_) << error;
    ctx_.db = db_.get();
    // Rights are judged for this user: a record of view type 0 owned by kZhangWei is private to
    // the page under test.
    ctx_.currentUserGuid = kAdmin;
    ctx_.trace = [this](const std::string& line) { trace_.push_back(line); };
    // The host objects get the address of ctx_, not a copy, so later changes to its user or
    // preferences can reach them. It must stay alive until the class objects are revoked.
    hostapp::RegisterHostClassObjects(&ctx_);
    host_ = MakeCom<FakeHostApplication>();
    host_->database = hostapp::CreateContactDatabase(&ctx_);
    running_ = std::make_unique<ScopedRunningObject>(kHostApplicationDisplayName, host_.Get());
    responder_ = std::make_unique<ScopedModalResponder>(&script_);
    frame_ = CreateWindowEx(0, "HostSheet", "", WS_VISIBLE, 0, 0, kWidth, kHeight, nullptr, 0,
                            [](HWND w, UINT m, WPARAM wp, LPARAM lp) {
                              return DefWindowProc(w, m, wp, lp);
                            });
    SetActiveWindow(frame_);
  }

  void TearDown() override {
    // A test may fail before the page exists. Otherwise the page is deactivated while its frame
    // window still stands, then told to drop its document, then released.
    if (page_) {
      page_->Deactivate();
      page_->SetObjects(0, nullptr);
      page_.Reset();
    }
    document_.Reset();
    if (IsWindow(frame_)) DestroyWindow(frame_);
    responder_.reset();
    running_.reset();
    host_.Reset();
    hostapp::RevokeHostClassObjects();
    // The context holds a plain pointer, so it is cleared before the database it points to is
    // destroyed.
    ctx_.db = nullptr;
    db_.reset();
    RunningObjectTable::Instance().Clear();
    Registry::Instance().Clear();
    // With an error code, a directory that cannot be removed does not throw out of TearDown.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // A record of 王明 with the given rights (user columns by GUID or " ").
  void AddRecord(const std::string& guid, int viewType, const std::string& viewUser, int editType,
                 const std::string& editUser, const std::string& description = "测试记录") {
    // The values go into the statement as they are, so none may contain a single quote. Both group
    // columns are blank, which means a record made here grants nothing through a group.
    Execute(std::string("INSERT INTO ") + Table() +
            " (GUID, ContactGUID, ViewSecType, EditSecType, ViewUserGUID, EditUserGUID, "
            "ViewGroupGUID, EditGroupGUID, Description, Status, Phase, Rating, SalesRep, Revenue) "
            "VALUES ('" + guid + "', '" + kWangMing + "', " + std::to_string(viewType) + ", " +
            std::to_string(editType) + ", '" + viewUser + "', '" + editUser + "', ' ', ' ', '" +
            description + "', '进行中', '方案', '中', '张伟', 1500)");
  }
  // Writes the table, not a loaded document, so call it before Open. The GUID goes in unquoted as
  // a Jet literal, and an empty text becomes NULL.
  void Link(const std::string& record) {
    Execute(std::string("UPDATE Doc SET FollowUpGUID = ") +
            (record.empty() ? "NULL" : record) + " WHERE DocGUID = " + kActivity);
  }

  // The page with the document of `guid` (or `document`) as its one object,
  // activated: the first exchange loads.
  void Open(const std::string& guid = kActivity) {
    document_ = hostapp::LoadDocument(&ctx_, guid);
    ASSERT_TRUE(document_) << guid;
    OpenOn(document_.Get());
  }
  // A null object gives the page no objects at all. A failed assertion here leaves just this
  // helper, and the calling test goes on, possibly without a page.
  void OpenOn(IUnknown* object) {
    ComPtr<IClassFactory> factory;
    ASSERT_EQ(DllGetClassObject(kPageClsid, IClassFactory::iid, factory.PutVoid()), S_OK);
    ASSERT_EQ(factory->CreateInstance(nullptr, IPropertyPage::iid, page_.PutVoid()), S_OK);
    ASSERT_EQ(page_->SetObjects(object ? 1 : 0, object ? &object : nullptr), S_OK);
    RECT rect{0, 0, kWidth, kHeight};
    ASSERT_EQ(page_->Activate(frame_, &rect, FALSE), S_OK);
  }

  // The casts are unchecked: they hold because OpenOn asks the factory for kPageClsid, and page_
  // must be set. They step through COlePropertyPage, the base that carries the interface.
  CActionOppPage& Page() const {
    return *static_cast<CActionOppPage*>(static_cast<COlePropertyPage*>(page_.Get()));
  }
  HWND Control(UINT id) const { return GetDlgItem(Page().GetSafeHwnd(), int(id)); }
  std::string Text(UINT id) const { return GetWindowText(Control(id)); }
  // Select, Clear and Create as "SCN", a letter for each enabled button.
  std::string Buttons() const {
    std::string out;
    if (IsWindowEnabled(Control(1003))) out += "S";
    if (IsWindowEnabled(Control(1004))) out += "C";
    if (IsWindowEnabled(Control(1005))) out += "N";
    return out;
  }
  // The message is sent and handled before Press returns, so a dialog or message box the button
  // brings up must be scripted beforehand. It goes straight to the page, without asking whether
  // the button is enabled.
  void Press(UINT id) {
    SendMessage(Page().GetSafeHwnd(), WM_COMMAND, WPARAM(id) | (WPARAM(BN_CLICKED) << 16),
                LPARAM(Control(id)));
  }
  // "OV Validation" through the page's filter: the page's answer.
  bool Validate() {
    MSG msg{Page().GetSafeHwnd(), RegisterWindowMessage("OV Validation"), 0, 0, 0};
    return page_->TranslateAccelerator(&msg) == S_OK;
  }
  // Asks the document object rather than the Doc table, so a link the page has set shows up
  // without the document being saved.
  std::string FollowUp() const {
    Bstr guid;
    document_->GetFollowUpGUID(guid.Put());
    return guid.Str();
  }
  LONG Flags() const {
    LONG flags = 0;
    document_->GetFlags(&flags);
    return flags;
  }
  std::vector<std::string> Sql() const {
    std::vector<std::string> out;
    // Finding the prefix at position 0 means the line starts with it; the five characters of "sql:
    // " are then cut off and the order of the statements is kept.
    for (const std::string& line : trace_)
      if (line.rfind("sql: ", 0) == 0) out.push_back(line.substr(5));
    return out;
  }
  void Execute(const std::string& jet) {
    std::string error;
    ASSERT_TRUE(db_->Execute(jet, &error)) << jet << ": " << error;
  }

  std::filesystem::path dir_;
  std::unique_ptr<hostapp::ContactDb> db_;
  hostapp::HostContext ctx_;
  std::vector<std::string> trace_;
  ComPtr<FakeHostApplication> host_;
  std::unique_ptr<ScopedRunningObject> running_;
  // Declared before responder_, which holds its address, so that it is destroyed after it.
  ScriptedResponder script_;
  std::unique_ptr<ScopedModalResponder> responder_;
  HWND frame_ = nullptr;
  ComPtr<IContactDocument> document_;
  ComPtr<IPropertyPage> page_;
};

}  // namespace attach_test
