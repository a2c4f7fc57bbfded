// The list zone control placed as the host places it: created through the
// module's class factory, given the stand-in host's objects over a fresh
// demo database, with a recording host application in the running-object
// table and the clock moved by hand.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "hostapp/db/contact_db.h"
#include "hostapp/host_context.h"
#include "platform/com/creation.h"
#include "platform/com/registry.h"
#include "platform/win/message_loop.h"
#include "platform/win/resources.h"
#include "tests/common/fake_host_application.h"
#include "tests/common/zone_texts.h"
#include "zone/zone_ctrl.h"

MODULE_EXPORT HRESULT DllGetClassObject(REFCLSID clsid, REFIID riid, void** ppv);

namespace zone_test {

using test_host::FakeHostApplication;
using test_host::ScopedRunningObject;

// Demo contacts by the last digits of their GUID.
inline std::string DemoContact(int n) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "{guid {C0000000-0000-4000-8000-%012d}}", n);
  return buf;
}

class ZoneTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 800;
  static constexpr int kHeight = 400;

  void SetUp() override {
    ResetClock();
    ClearMessageQueue();
    Registry::Instance().Clear();
    RunningObjectTable::Instance().Clear();

    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("zone_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
            std::to_string(getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    std::string error;
    db_ = hostapp::ContactDb::Create((dir_ / "contacts.db").string(), true, &error);
    ASSERT_TRUE(db_) << error;
    ctx_.db = db_.get();
    ctx_.currentUserGuid = db_->DefaultUserGuid();
    hostapp::RegisterHostClassObjects(&ctx_);

    host_ = MakeCom<FakeHostApplication>();
    host_->database = hostapp::CreateContactDatabase(&ctx_);
    running_ = std::make_unique<ScopedRunningObject>(kHostApplicationDisplayName, host_.Get());

    frame_ = CreateWindowEx(
        0, "ZoneFrame", "", WS_VISIBLE, 0, 0, kWidth, kHeight, nullptr, 0,
        [](HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProc(w, m, wp, lp); });
    control_ = CreateControl();
    ASSERT_TRUE(control_);
  }

  void TearDown() override {
    if (control_) {
      if (auto ole = QueryAs<IOleObject>(control_.Get())) ole->Close(0);
      control_.Reset();
    }
    if (IsWindow(frame_)) DestroyWindow(frame_);
    running_.reset();
    host_.Reset();
    hostapp::RevokeHostClassObjects();
    ctx_.db = nullptr;
    db_.reset();
    RunningObjectTable::Instance().Clear();
    ResetClock();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // A new control through the module's class factory, as the host makes one.
  static ComPtr<IDispatch> CreateControl() {
    ComPtr<IClassFactory> factory;
    if (FAILED(DllGetClassObject(zone_texts::kUnderTest.controlClsid, IClassFactory::iid,
                                 factory.PutVoid())))
      return nullptr;
    ComPtr<IDispatch> control;
    factory->CreateInstance(nullptr, IDispatch::iid, control.PutVoid());
    return control;
  }

  ZoneCtrl& Ctrl() const {
    return *static_cast<ZoneCtrl*>(static_cast<COleControl*>(control_.Get()));
  }

  // The window as the host's DoVerb makes it, in the whole frame.
  HRESULT CreateWindow() {
    RECT rect{0, 0, kWidth, kHeight};
    return QueryAs<IOleObject>(control_.Get())->DoVerb(OLEIVERB_INPLACEACTIVATE, frame_, &rect);
  }
  HRESULT CloseWindow() { return QueryAs<IOleObject>(control_.Get())->Close(0); }
  HWND ControlWindow() const { return Ctrl().GetSafeHwnd(); }

  // Members by name, through IDispatch as the host calls them.
  DISPID Id(const char* name) const {
    DispatchDriver driver(control_.Get());
    DISPID id = DISPID_UNKNOWN;
    EXPECT_TRUE(SUCCEEDED(driver.GetIdOfName(name, &id))) << name;
    return id;
  }
  HRESULT Put(const char* name, const Variant& value) {
    return DispatchDriver(control_.Get()).PutProperty(Id(name), value);
  }
  Variant Get(const char* name) {
    Variant value;
    EXPECT_TRUE(SUCCEEDED(DispatchDriver(control_.Get()).GetProperty(Id(name), &value))) << name;
    return value;
  }
  HRESULT PutObject(const char* name, IUnknown* object) {
    return Put(name, Variant(QueryAs<IDispatch>(object).Get()));
  }
  // ExecuteCmd with the command string by reference.
  bool Exec(const std::string& command) {
    BSTR text = SysAllocStdString(command);
    Variant answer;
    HRESULT hr = DispatchDriver(control_.Get())
                     .CallMethod(Id("ExecuteCmd"), {Variant::ByRef(&text)}, &answer);
    SysFreeString(text);
    EXPECT_TRUE(SUCCEEDED(hr)) << command;
    bool value = false;
    EXPECT_TRUE(answer.ToBool(&value));
    return value;
  }

  // The host's objects.
  void PutWorkSpaceAndContactSet() {
    ASSERT_TRUE(SUCCEEDED(PutObject("WorkSpace", hostapp::CreateWorkSpace(&ctx_).Get())));
    ASSERT_TRUE(SUCCEEDED(PutObject("ContactSet", hostapp::CreateContactSet(&ctx_).Get())));
  }
  void PutContact(int n) {
    ComPtr<IContact> contact = hostapp::LoadContact(&ctx_, DemoContact(n));
    ASSERT_TRUE(contact) << n;
    ASSERT_TRUE(SUCCEEDED(PutObject("Contact", contact.Get())));
  }

  // A list row planted by the test: a loading clears it.
  void PlantRow() { ASSERT_GE(Ctrl().List()->AddString("planted|"), 0); }
  bool Loaded() const {
    const CQObjList* list = Ctrl().List();
    for (int row = 0; row < list->GetRowCount(); ++row)
      if (list->GetRowText(row) == "planted|") return false;
    return true;
  }

  std::filesystem::path dir_;
  std::unique_ptr<hostapp::ContactDb> db_;
  hostapp::HostContext ctx_;
  ComPtr<FakeHostApplication> host_;
  std::unique_ptr<ScopedRunningObject> running_;
  HWND frame_ = nullptr;
  ComPtr<IDispatch> control_;
};

}  // namespace zone_test
