// What the benchmarks that place a zone share: a contact database in a
// temporary folder of its own (gone with it), and the stand-in host's side:
// its objects over that database, its application object in the
// running-object table, a window for the zone and the last SQL text traced.
#pragma once
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "hostapp/app/host_application.h"
#include "hostapp/db/contact_db.h"
#include "hostapp/host_context.h"
#include "platform/com/creation.h"
#include "platform/com/moniker.h"
#include "platform/com/ole.h"
#include "platform/com/registry.h"
#include "platform/win/message_loop.h"

namespace bench_host {

class Database {
 public:
  // A new database named `name`, filled by `fill` (which tells why it failed).
  static std::unique_ptr<Database> Build(
      const std::string& name, const std::function<bool(hostapp::ContactDb&, std::string*)>& fill,
      std::string* error) {
    auto built = std::unique_ptr<Database>(new Database);
    built->folder_ =
        std::filesystem::temp_directory_path() / (name + "_" + std::to_string(getpid()));
    std::filesystem::remove_all(built->folder_);
    std::filesystem::create_directories(built->folder_);
    built->db_ =
        hostapp::ContactDb::Create((built->folder_ / "contacts.db").string(), false, error);
    if (!built->db_ || !fill(*built->db_, error)) return nullptr;
    return built;
  }
  ~Database() {
    db_.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  hostapp::ContactDb& Db() { return *db_; }

 private:
  Database() = default;
  std::filesystem::path folder_;
  std::unique_ptr<hostapp::ContactDb> db_;
};

// Runs the native statements in one transaction.
inline bool ExecuteAll(hostapp::ContactDb& db, std::initializer_list<std::string> statements,
                       std::string* error) {
  if (!db.ExecuteNative("BEGIN", error)) return false;
  for (const std::string& sql : statements)
    if (!db.ExecuteNative(sql, error)) return false;
  return db.ExecuteNative("COMMIT", error);
}

class Host : public hostapp::HostApplicationServices {
 public:
  Host(hostapp::ContactDb* db, int width, int height) {
    ResetClock();
    ClearMessageQueue();
    Registry::Instance().Clear();
    RunningObjectTable::Instance().Clear();
    ctx_.db = db;
    ctx_.currentUserGuid = db->DefaultUserGuid();
    ctx_.trace = [this](const std::string& line) {
      if (line.rfind("sql: ", 0) == 0) lastSql_ = line.substr(5);
    };
    hostapp::RegisterHostClassObjects(&ctx_);
    app_ = MakeCom<hostapp::HostApplication>(this);
    RunningObjectTable::Instance().Register(kHostApplicationDisplayName,
                                            static_cast<IDispatch*>(app_.Get()), &rotCookie_);
    frame_ = CreateWindowEx(
        0, "BenchZone", "", WS_VISIBLE, 0, 0, width, height, nullptr, 0,
        [](HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProc(w, m, wp, lp); });
  }
  ~Host() override {
    if (control_) {
      if (auto ole = QueryAs<IOleObject>(control_.Get())) ole->Close(0);
      control_.Reset();
    }
    if (IsWindow(frame_)) DestroyWindow(frame_);
    RunningObjectTable::Instance().Revoke(rotCookie_);
    app_->Disconnect();
    app_.Reset();
    hostapp::RevokeHostClassObjects();
    ResetClock();
  }

  // The zone control made by the module's class factory.
  bool Create(DllGetClassObjectFn getClassObject, REFCLSID clsid) {
    ComPtr<IClassFactory> factory;
    return SUCCEEDED(getClassObject(clsid, IClassFactory::iid, factory.PutVoid())) &&
           SUCCEEDED(factory->CreateInstance(nullptr, IDispatch::iid, control_.PutVoid()));
  }
  // The control's window, activated in the host's window.
  bool Activate(int width, int height) {
    RECT rect{0, 0, width, height};
    return SUCCEEDED(
        QueryAs<IOleObject>(control_.Get())->DoVerb(OLEIVERB_INPLACEACTIVATE, frame_, &rect));
  }
  IDispatch* Control() const { return control_.Get(); }
  hostapp::HostContext* Context() { return &ctx_; }
  const std::string& LastSql() const { return lastSql_; }

  // HostApplicationServices: a host that relays, opens and makes nothing.
  void Trace(const std::string&) override {}
  BOOL RelayCommand(const std::string&, const std::string&) override { return FALSE; }
  ComPtr<IContactDatabase> CurrentContactDatabase() override {
    return hostapp::CreateContactDatabase(&ctx_);
  }
  BOOL SelectContact(const std::string&) override { return FALSE; }
  BOOL EditDocument(const std::string&) override { return FALSE; }
  std::string AddDocument(const std::string&) override { return {}; }

 private:
  hostapp::HostContext ctx_;
  ComPtr<hostapp::HostApplication> app_;
  DWORD rotCookie_ = 0;
  HWND frame_ = nullptr;
  ComPtr<IDispatch> control_;
  std::string lastSql_;
};

}  // namespace bench_host
