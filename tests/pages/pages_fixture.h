// The record page placed as the host places it: created through the
// module's class factory, given a host document of a fresh demo database,
// activated inside a host window that records what the page sends it, with
// a recording host application in the running-object table, a scripted
// modal responder and the platform's time pinned.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/dll/module_app.h"
#include "hostapp/db/contact_db.h"
#include "hostapp/db/date_serial.h"
#include "hostapp/host_context.h"
#include "hostapp/objects/host_objects.h"
#include "pages/page_identities.h"
#include "pages/page_resource_ids.h"
#include "pages/record_page.h"
#include "platform/com/creation.h"
#include "platform/com/registry.h"
#include "platform/tlx/current_time.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/locale.h"
#include "platform/win/message_loop.h"
#include "platform/win/scripted_responder.h"
#include "tests/common/edition_under_test.h"
#include "tests/common/fake_host_application.h"

MODULE_EXPORT HRESULT DllGetClassObject(REFCLSID clsid, REFIID riid, void** ppv);

namespace pages_test {

using test_host::FakeHostApplication;
using test_host::ScopedRunningObject;

inline constexpr LCID kChinese = 0x0804;

// The record page's class.
inline constexpr CLSID kRecordPageClsid = test_edition::kContract
                                              ? MakeGuid("14A07640-5D3A-11D1-AF96-0000C05D020E")
                                              : MakeGuid("14A07640-5D3A-11D1-AF96-0000C05D020D");

inline std::string DemoGuid(const char* prefix, int n) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "{guid {%s-0000-4000-8000-%012d}}", prefix, n);
  return buf;
}
// Demo records: contracts D...1 to 4 and opportunities E...1 to 3 have rows;
// D...5 and E...4 are documents whose record is not written yet.
inline std::string Record(int n) {
  return DemoGuid(test_edition::kContract ? "D0000000" : "E0000000", n);
}
inline int NewRecordNumber() { return test_edition::kContract ? 5 : 4; }
inline std::string Contact(int n) { return DemoGuid("C0000000", n); }
inline std::string User(int n) { return DemoGuid("A0000000", n); }
inline std::string Group(int n) { return DemoGuid("A1000000", n); }

inline DATE Serial(int year, int month, int day, int hour = 0, int minute = 0) {
  hostapp::DateParts parts;
  parts.year = year;
  parts.month = month;
  parts.day = day;
  parts.hour = hour;
  parts.minute = minute;
  double serial = 0;
  EXPECT_TRUE(hostapp::DateFromParts(parts, &serial));
  return serial;
}

// One message the host window received.
struct SentMessage {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  HWND window;
};

class PageTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 700;
  static constexpr int kHeight = 500;

  void SetUp() override {
    ASSERT_TRUE(TheModuleApp().GetInstanceHandle());
    ResetClock();
    ClearMessageQueue();
    Registry::Instance().Clear();
    RunningObjectTable::Instance().Clear();
    SetUserDefaultLocale(kChinese);
    now_ = Serial(2026, 6, 1, 10, 30);
    TLX_SetCurrentTimeSource([this] { return now_; });

    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("pages_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
            std::to_string(getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    std::string error;
    db_ = hostapp::ContactDb::Create((dir_ / "contacts.db").string(), true, &error);
    ASSERT_TRUE(db_) << error;
    ctx_.db = db_.get();
    ctx_.currentUserGuid = db_->DefaultUserGuid();
    ctx_.trace = [this](const std::string& line) { trace_.push_back(line); };
    hostapp::RegisterHostClassObjects(&ctx_);

    host_ = MakeCom<FakeHostApplication>();
    host_->database = hostapp::CreateContactDatabase(&ctx_);
    running_ = std::make_unique<ScopedRunningObject>(kHostApplicationDisplayName, host_.Get());

    commandMessage_ = RegisterWindowMessage("OV Command");
    tabMessage_ = RegisterWindowMessage("OV Tab");
    responder_ = std::make_unique<ScopedModalResponder>(&script_);
    frame_ = CreateWindowEx(0, "HostSheet", "", WS_VISIBLE, 0, 0, kWidth, kHeight, nullptr, 0,
                            [this](HWND w, UINT m, WPARAM wp, LPARAM lp) {
                              if (m >= 0xC000) sent_.push_back({m, wp, lp, w});
                              return DefWindowProc(w, m, wp, lp);
                            });
    SetActiveWindow(frame_);
  }

  void TearDown() override {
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
    TLX_SetCurrentTimeSource(nullptr);
    ctx_.db = nullptr;
    db_.reset();
    RunningObjectTable::Instance().Clear();
    Registry::Instance().Clear();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // A new page through the module's class factory (the record page probes
  // the database).
  void CreatePage(REFCLSID clsid = kRecordPageClsid) {
    ComPtr<IClassFactory> factory;
    ASSERT_EQ(DllGetClassObject(clsid, IClassFactory::iid, factory.PutVoid()), S_OK);
    ASSERT_EQ(factory->CreateInstance(nullptr, IPropertyPage::iid, page_.PutVoid()), S_OK);
  }
  // The page with the host document of `guid` as its one object.
  void CreatePageFor(const std::string& guid, REFCLSID clsid = pages_id::kRecordPageClsid) {
    CreatePage(clsid);
    document_ = hostapp::LoadDocument(&ctx_, guid);
    ASSERT_TRUE(document_) << guid;
    IUnknown* object = document_.Get();
    ASSERT_EQ(page_->SetObjects(1, &object), S_OK);
  }
  // The page's window inside the host window; the first exchange loads.
  void Activate() {
    RECT rect{0, 0, kWidth, kHeight};
    ASSERT_EQ(page_->Activate(frame_, &rect, FALSE), S_OK);
  }
  void OpenRecord(const std::string& guid) {
    CreatePageFor(guid);
    Activate();
  }

  RecordPage& Page() const {
    return *static_cast<RecordPage*>(static_cast<COlePropertyPage*>(page_.Get()));
  }
  RecordData& Block() const { return Page().Data(); }
  HWND PageWindow() const { return Page().GetSafeHwnd(); }
  HWND Control(UINT id) const { return GetDlgItem(PageWindow(), int(id)); }
  std::string ControlText(UINT id) const { return GetWindowText(Control(id)); }

  // The host's message to the page, through the page's filter: S_OK when
  // the page ate it.
  HRESULT Send(UINT message, WPARAM wp = 0, LPARAM lp = 0) {
    MSG msg{PageWindow(), message, wp, lp, 0};
    return page_->TranslateAccelerator(&msg);
  }
  HRESULT SendNamed(const char* name, WPARAM wp = 0, LPARAM lp = 0) {
    return Send(RegisterWindowMessage(name), wp, lp);
  }

  // The "OV Command" messages the host window received, as "wParam:lParam".
  std::vector<std::string> Commands() const {
    std::vector<std::string> out;
    for (const SentMessage& m : sent_)
      if (m.message == commandMessage_)
        out.push_back(std::to_string(m.wParam) + ":" + std::to_string(m.lParam));
    return out;
  }
  LPARAM BlockAddress() const { return reinterpret_cast<LPARAM>(&Block()); }

  // The SQL texts the host's record sets ran.
  std::vector<std::string> Sql() const {
    std::vector<std::string> out;
    for (const std::string& line : trace_)
      if (line.rfind("sql: ", 0) == 0) out.push_back(line.substr(5));
    return out;
  }

  // Those of them on the record table (the page's initialisation also reads
  // the quick-pick codes).
  std::vector<std::string> RecordSql() const {
    std::vector<std::string> out;
    const std::string table = std::string(" ") + test_edition::kRecordTable + " ";
    for (const std::string& sql : Sql())
      if (sql.find(table) != std::string::npos) out.push_back(sql);
    return out;
  }

  // The stored row of a record, column by column.
  struct StoredRow {
    std::vector<std::string> columns;
    std::vector<Variant> values;
    const Variant& operator[](const std::string& column) const {
      for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i] == column) return values[i];
      ADD_FAILURE() << "no column " << column;
      static const Variant none;
      return none;
    }
    std::string Text(const std::string& column) const {
      return hostapp::ValueToText((*this)[column]);
    }
  };
  std::vector<StoredRow> Rows(const std::string& guid) {
    StoredRow shape;
    std::vector<std::vector<Variant>> rows;
    std::string error;
    EXPECT_TRUE(db_->Query(
        std::string("SELECT * FROM ") + test_edition::kRecordTable + " WHERE GUID = '" + guid + "'",
        &shape.columns, &rows, &error))
        << error;
    std::vector<StoredRow> out;
    for (auto& values : rows) out.push_back(StoredRow{shape.columns, std::move(values)});
    return out;
  }
  StoredRow Row(const std::string& guid) {
    std::vector<StoredRow> rows = Rows(guid);
    EXPECT_EQ(rows.size(), 1u) << guid;
    return rows.empty() ? StoredRow{} : rows[0];
  }
  void Execute(const std::string& jet) {
    std::string error;
    ASSERT_TRUE(db_->Execute(jet, &error)) << jet << ": " << error;
  }

  std::filesystem::path dir_;
  std::unique_ptr<hostapp::ContactDb> db_;
  hostapp::HostContext ctx_;
  std::vector<std::string> trace_;
  DATE now_ = 0;
  ComPtr<FakeHostApplication> host_;
  std::unique_ptr<ScopedRunningObject> running_;
  ScriptedResponder script_;
  std::unique_ptr<ScopedModalResponder> responder_;
  UINT commandMessage_ = 0;
  UINT tabMessage_ = 0;
  HWND frame_ = nullptr;
  std::vector<SentMessage> sent_;
  ComPtr<IContactDocument> document_;
  ComPtr<IPropertyPage> page_;
};

}  // namespace pages_test
