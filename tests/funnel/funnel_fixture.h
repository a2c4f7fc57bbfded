// The funnel chart placed as the host places it: created through the
// module's class factory, given the stand-in host's objects over a contact
// database, with a recording host application in the running-object table,
// the host's SQL texts traced and the clock moved by hand.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/edition.h"
#include "funnel/funnel_ctrl.h"
#include "hostapp/db/contact_db.h"
#include "hostapp/host_context.h"
#include "platform/chart/chart_control.h"
#include "platform/com/creation.h"
#include "platform/com/ole.h"
#include "platform/com/registry.h"
#include "platform/win/locale.h"
#include "platform/win/message_loop.h"
#include "tests/common/fake_host_application.h"

// The tests enter the module through its COM entry point, the way a host does, instead of
// constructing the control directly.
MODULE_EXPORT HRESULT DllGetClassObject(REFCLSID clsid, REFIID riid, void** ppv);

namespace funnel_test {

using test_host::FakeHostApplication;
using test_host::ScopedRunningObject;

inline constexpr bool kContract = edition::kContract;

// Contact(1) gives {guid {C0000000-0000-4000-8000-000000000001}}. The same text serves as a
// literal in Jet SQL, as the key for loading a contact and in comparisons with the funnel's
// queries.
inline std::string Contact(int n) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "{guid {C0000000-0000-4000-8000-%012d}}", n);
  return buf;
}

class FunnelTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 800;
  static constexpr int kHeight = 400;

  void SetUp() override {
    // The clock, message queue, registry and running-object table are shared by the whole process,
    // so what an earlier test left there is cleared before anything is created.
    ResetClock();
    ClearMessageQueue();
    Registry::Instance().Clear();
    RunningObjectTable::Instance().Clear();
    ASSERT_TRUE(SetUserDefaultLocale(LCID_ZH_CN));
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Suite, test name and process id keep tests that run at the same time from sharing a
    // database. A folder left by a broken-off run is removed first.
    dir_ = std::filesystem::temp_directory_path() /
           ("funnel_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
            std::to_string(getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    std::string error;
    db_ = hostapp::ContactDb::Create((dir_ / "contacts.db").string(), true, &error);
    ASSERT_TRUE(db_) << error;
    // The context holds a plain pointer and db_ owns the database, so TearDown clears this pointer
    // before it frees db_.
    ctx_.db = db_.get();
    ctx_.currentUserGuid = db_->DefaultUserGuid();
    // Keeps only lines that begin with "sql: " and cuts those five characters, so tests compare
    // the bare query. The lambda refers to the fixture, which is why TearDown removes it.
    ctx_.trace = [this](const std::string& line) {
      if (line.rfind("sql: ", 0) == 0) sql_.push_back(line.substr(5));
    };
    hostapp::RegisterHostClassObjects(&ctx_);
    host_ = MakeCom<FakeHostApplication>();
    host_->database = hostapp::CreateContactDatabase(&ctx_);
    // Enters the recording host in the running-object table until running_ is reset, so it stands
    // there before the control is made.
    running_ = std::make_unique<ScopedRunningObject>(kHostApplicationDisplayName, host_.Get());
    frame_ = CreateWindowEx(
        0, "ZoneFrame", "", WS_VISIBLE, 0, 0, kWidth, kHeight, nullptr, 0,
        [](HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProc(w, m, wp, lp); });
    ComPtr<IClassFactory> factory;
    ASSERT_EQ(DllGetClassObject(edition::kFunnelCtrlClsid, IClassFactory::iid, factory.PutVoid()),
              S_OK);
    // The control exists from here on but has no window until a test calls CreateWindow.
    ASSERT_EQ(factory->CreateInstance(nullptr, IDispatch::iid, control_.PutVoid()), S_OK);
  }

  // Takes things down from the user to the used: the control closes while the host, its class
  // objects and the database still exist. The null and window checks matter when an ASSERT ended
  // SetUp early.
  void TearDown() override {
    if (control_) {
      if (auto ole = QueryAs<IOleObject>(control_.Get())) ole->Close(0);
      control_.Reset();
    }
    if (IsWindow(frame_)) DestroyWindow(frame_);
    // One test switches the chart control off for the process; this makes it available to the
    // next.
    ServeChartControl(true);
    running_.reset();
    host_.Reset();
    hostapp::RevokeHostClassObjects();
    ctx_.trace = nullptr;
    ctx_.db = nullptr;
    db_.reset();
    RunningObjectTable::Instance().Clear();
    ResetClock();
    std::error_code ec;
    // The error_code form does not throw when the folder cannot be removed.
    std::filesystem::remove_all(dir_, ec);
  }

  // Goes down from the dispatch interface through COleControl to the real class. This holds
  // because SetUp made the object with the funnel's own class id in this process, and it needs
  // control_ to be set.
  FunnelCtrl& Ctrl() const {
    return *static_cast<FunnelCtrl*>(static_cast<COleControl*>(control_.Get()));
  }
  // Activates the control in place, filling the frame's 800 by 400 area; this creates its window.
  HRESULT CreateWindow() {
    RECT rect{0, 0, kWidth, kHeight};
    return QueryAs<IOleObject>(control_.Get())->DoVerb(OLEIVERB_INPLACEACTIVATE, frame_, &rect);
  }
  // Null before the window is created and when the chart control is not served.
  ChartControl* Chart() const { return FindChartIn(Ctrl().GetSafeHwnd()); }

  DISPID Id(const char* name) const {
    DISPID id = DISPID_UNKNOWN;
    EXPECT_TRUE(SUCCEEDED(DispatchDriver(control_.Get()).GetIdOfName(name, &id))) << name;
    return id;
  }
  HRESULT Put(const char* name, const Variant& value) {
    return DispatchDriver(control_.Get()).PutProperty(Id(name), value);
  }
  Variant Get(const char* name) {
    Variant value;
    EXPECT_TRUE(SUCCEEDED(DispatchDriver(control_.Get()).GetProperty(Id(name), &value)));
    return value;
  }
  HRESULT PutObject(const char* name, IUnknown* object) {
    return Put(name, Variant(QueryAs<IDispatch>(object).Get()));
  }
  // Returns the command's own answer, false if it does not convert to a bool. A failed call is
  // reported as a test failure separately.
  bool Exec(const std::string& command) {
    Variant answer;
    EXPECT_TRUE(SUCCEEDED(
        DispatchDriver(control_.Get()).CallMethod(Id("ExecuteCmd"), {Variant(command)}, &answer)));
    bool value = false;
    answer.ToBool(&value);
    return value;
  }
  void PutHostObjects() {
    ASSERT_EQ(PutObject("WorkSpace", hostapp::CreateWorkSpace(&ctx_).Get()), S_OK);
    ASSERT_EQ(PutObject("ContactSet", hostapp::CreateContactSet(&ctx_).Get()), S_OK);
  }
  void PutContact(int n) {
    ComPtr<IContact> contact = hostapp::LoadContact(&ctx_, Contact(n));
    ASSERT_TRUE(contact) << n;
    ASSERT_EQ(PutObject("Contact", contact.Get()), S_OK);
  }
  // The window made, the demo company shown: the chart built once.
  void ShowDemoCompany() {
    PutHostObjects();
    ASSERT_EQ(CreateWindow(), S_OK);
    // Comes after the window, so the put starts the rebuild delay at once; 300 ms then carries the
    // clock past its 250.
    PutContact(1);
    AdvanceClock(300);
  }
  void Sql(const std::string& jet) {
    std::string error;
    ASSERT_TRUE(db_->Execute(jet, &error)) << error << "\n" << jet;
  }
  // Hands over the queries traced since the last call and empties the list, so calling it just
  // before an action separates that action's queries.
  std::vector<std::string> TakeSql() { return std::exchange(sql_, {}); }
  // The shown series' points as "label|value" ("%.2f").
  std::vector<std::string> Points() const {
    std::vector<std::string> points;
    const ChartControl* chart = Chart();
    // A negative index means no series is shown, which gives an empty list like a missing chart
    // does. Index 0 is the summary and 1 the detail.
    if (!chart || chart->ShownSeries() < 0) return points;
    for (const ChartPoint& p : chart->State().series[size_t(chart->ShownSeries())].points) {
      char value[64];
      std::snprintf(value, sizeof value, "%.2f", p.value);
      points.push_back(p.label + "|" + value);
    }
    return points;
  }

  std::filesystem::path dir_;
  std::unique_ptr<hostapp::ContactDb> db_;
  hostapp::HostContext ctx_;
  ComPtr<FakeHostApplication> host_;
  std::unique_ptr<ScopedRunningObject> running_;
  HWND frame_ = nullptr;
  ComPtr<IDispatch> control_;
  std::vector<std::string> sql_;
};

}  // namespace funnel_test
