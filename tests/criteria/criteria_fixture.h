// The criteria object as the host meets it: created through the module's
// class factory over a fresh demo database that the running host
// application names, with a property sink that records each change and the
// host's trace kept.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/dll/module_app.h"
#include "criteria/criteria_identities.h"
#include "criteria/criteria_interfaces.h"
#include "hostapp/db/contact_db.h"
#include "hostapp/host_context.h"
#include "hostapp/objects/host_objects.h"
#include "platform/com/connection_points.h"
#include "platform/com/creation.h"
#include "platform/com/registry.h"
#include "platform/host/criteria_literals.h"
#include "platform/win/locale.h"
#include "platform/win/message_loop.h"
#include "tests/common/fake_host_application.h"

// A criteria test runs against the module linked into the test program, whose entry points are
// declared here. SetUp builds the surroundings: a new contact database on disk, a context pointing
// at it and a fake host application entered as a running object. The test then calls Create to get
// the object from its class factory and works through the helpers, which turn BSTR results into
// plain strings. Announced changes collect in the sink and host activity in the trace, and the
// Take helpers drain them. TearDown releases the object first and the database last, because the
// context holds only a raw pointer to it.
MODULE_EXPORT HRESULT DllGetClassObject(REFCLSID clsid, REFIID riid, void** ppv);
MODULE_EXPORT HRESULT DllCanUnloadNow();

namespace criteria_test {

using test_host::FakeHostApplication;
using test_host::ScopedRunningObject;

inline constexpr LCID kChinese = 0x0804;
inline constexpr LCID kEnglishUs = 0x0409;
inline constexpr LCID kGerman = 0x0407;
// The edition is fixed at compile time, so one build of the tests checks the expectations of one
// edition only.
inline constexpr bool kKvr = edition::kContract;

// Records the DISPIDs it is told of.
class RecordingSink : public ComObject<IPropertyNotifySink> {
 public:
  std::vector<DISPID> changed;
  HRESULT OnChanged(DISPID id) override {
    changed.push_back(id);
    return S_OK;
  }
  // S_OK permits the change; a sink that answered S_FALSE would be refusing it.
  HRESULT OnRequestEdit(DISPID) override { return S_OK; }
};

// A null BSTR counts as an empty string. The length comes from the BSTR itself, so embedded zero
// characters are kept.
inline std::string Text(BSTR s) { return s ? std::string(s, SysStringLen(s)) : std::string(); }

// The texts are copied and the list is not freed, so its ownership is unchanged. A count of zero
// gives an empty vector.
inline std::vector<std::string> Texts(BSTR* list, SHORT count) {
  std::vector<std::string> out;
  for (SHORT i = 0; i < count; ++i) out.push_back(Text(list[i]));
  return out;
}

class CriteriaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(TheModuleApp().GetInstanceHandle());
    ClearMessageQueue();
    Registry::Instance().Clear();
    RunningObjectTable::Instance().Clear();
    SetUserDefaultLocale(kChinese);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("criteria_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
            std::to_string(getpid()));
    // An earlier run may have had the same process id, so leftovers are removed before the
    // directory is made.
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
    database_ = hostapp::CreateContactDatabase(&ctx_);
    host_->database = database_;
    // The host is announced last, when its database is already set, so whoever finds it finds it
    // complete.
    running_ = std::make_unique<ScopedRunningObject>(kHostApplicationDisplayName, host_.Get());
  }

  void TearDown() override {
    // Unadvising needs the connection point and cookie, so it happens before the object and the
    // sink are let go.
    Disconnect();
    literals_.Reset();
    dual_.Reset();
    lists_.Reset();
    sink_.Reset();
    running_.reset();
    host_.Reset();
    database_.Reset();
    hostapp::RevokeHostClassObjects();
    ctx_.db = nullptr;
    db_.reset();
    RunningObjectTable::Instance().Clear();
    Registry::Instance().Clear();
    std::error_code ec;
    // With an error code the removal cannot throw, so a failed cleanup does not fail the test.
    std::filesystem::remove_all(dir_, ec);
  }

  // A new object through the class factory, with or without the contact
  // database put, and a sink advised.
  void Create(bool withDatabase = true) {
    ComPtr<IClassFactory> factory;
    ASSERT_EQ(DllGetClassObject(criteria_id::kObjectClsid, IClassFactory::iid, factory.PutVoid()),
              S_OK);
    ASSERT_EQ(factory->CreateInstance(nullptr, ICriteriaLiterals::iid, literals_.PutVoid()), S_OK);
    // These are two more interfaces of the same object, not new objects.
    dual_ = QueryAs<CRITERIA_DUAL>(literals_.Get());
    lists_ = QueryAs<ISCPickLists>(literals_.Get());
    ASSERT_TRUE(dual_ && lists_);
    if (withDatabase) {
      ASSERT_EQ(literals_->PutContactDatabase(database_.Get()), S_OK);
    }
    ComPtr<IConnectionPointContainer> container = QueryAs<IConnectionPointContainer>(dual_.Get());
    ASSERT_TRUE(container);
    ASSERT_EQ(container->FindConnectionPoint(IPropertyNotifySink::iid, point_.Put()), S_OK);
    // The sink is attached only after the database is put, so changes announced by that step are
    // not recorded.
    sink_ = MakeCom<RecordingSink>();
    ASSERT_EQ(point_->Advise(sink_.Get(), &cookie_), S_OK);
    // Trace lines from the set-up are dropped, so the first TakeSql reports only what the test
    // itself caused.
    trace_.clear();
  }
  void Disconnect() {
    // The pointer is reset after use, so a second call, such as the one from TearDown, does
    // nothing.
    if (point_) point_->Unadvise(cookie_);
    point_.Reset();
  }

  // The SQL texts opened since the last call.
  std::vector<std::string> TakeSql() {
    std::vector<std::string> sql;
    for (const std::string& line : trace_)
      if (line.rfind("sql: ", 0) == 0) sql.push_back(line.substr(5));
    // Lines without the prefix are discarded too, so each call starts the trace afresh.
    trace_.clear();
    return sql;
  }
  std::vector<DISPID> TakeChanges() {
    std::vector<DISPID> changed = std::move(sink_->changed);
    // A moved-from vector has no guaranteed content, so it is cleared explicitly.
    sink_->changed.clear();
    return changed;
  }

  // Criteria operations with plain texts.
  std::string Value(SHORT field) {
    BSTR s = nullptr;
    EXPECT_EQ(literals_->GetFieldValue(&s, field), S_OK);
    const std::string text = Text(s);
    SysFreeString(s);
    return text;
  }
  HRESULT SetValue(SHORT field, const std::string& value) {
    return literals_->SetFieldValue(Bstr(value).Get(), field);
  }
  // FormatLiteral's answer and the value it leaves.
  HRESULT Format(const std::string& typed, SHORT position, SHORT skip, std::string* out) {
    // The argument goes in and out, so the call may replace the string; whichever one is left
    // afterwards is read and freed.
    BSTR value = SysAllocStdString(typed);
    const HRESULT hr = literals_->FormatLiteral(&value, 0, position, skip);
    *out = Text(value);
    SysFreeString(value);
    return hr;
  }
  // A pick-list item through ISCPickLists; S_FALSE past the end.
  using ItemGetter = HRESULT (ISCPickLists::*)(SHORT, SHORT, BSTR*);
  std::vector<std::string> Items(ItemGetter get, SHORT load) {
    std::vector<std::string> items;
    // The limit of 100 ends the loop even if the getter never reports the end of its list.
    for (SHORT i = 0; i < 100; ++i) {
      BSTR s = nullptr;
      const HRESULT hr = (lists_.Get()->*get)(i, load, &s);
      if (hr != S_OK) break;
      items.push_back(Text(s));
      SysFreeString(s);
    }
    return items;
  }
  void RunSql(const std::string& sql) {
    std::string error;
    ASSERT_TRUE(db_->Execute(sql, &error)) << error;
  }

  std::filesystem::path dir_;
  std::unique_ptr<hostapp::ContactDb> db_;
  hostapp::HostContext ctx_;
  std::vector<std::string> trace_;
  ComPtr<FakeHostApplication> host_;
  ComPtr<IContactDatabase> database_;
  std::unique_ptr<ScopedRunningObject> running_;
  ComPtr<ICriteriaLiterals> literals_;
  ComPtr<CRITERIA_DUAL> dual_;
  ComPtr<ISCPickLists> lists_;
  ComPtr<IConnectionPoint> point_;
  ComPtr<RecordingSink> sink_;
  DWORD cookie_ = 0;
};

}  // namespace criteria_test
