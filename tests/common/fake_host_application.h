// A stand-in for the host's running application object: it answers the
// methods the zones call by name, records each call, and hands out the
// database object it is given as the current contact database.
#pragma once
#include <set>
#include <string>
#include <vector>

#include "platform/com/dispatch.h"
#include "platform/com/moniker.h"
#include "platform/host/host_interfaces.h"

namespace test_host {

class FakeHostApplication : public DispatchObject<FakeHostApplication, IDispatch> {
 public:
  // Every call but GetCurrentContactDatabase, one line each: the method's
  // name and its text arguments separated by blanks.
  std::vector<std::string> calls;
  // Names the object claims not to know.
  std::set<std::string> unknownNames;
  // The current contact database; none when null.
  ComPtr<IContactDatabase> database;
  // What AddNewDocument answers.
  std::string newDocumentGuid;

  // The TagExecuteCmd calls only, as "tag command".
  std::vector<std::string> TagCommands() const {
    std::vector<std::string> tags;
    for (const std::string& call : calls)
      if (call.rfind("TagExecuteCmd ", 0) == 0) tags.push_back(call.substr(14));
    return tags;
  }

  HRESULT GetIDsOfNames(REFIID riid, const char** names, UINT count, LCID lcid,
                        DISPID* ids) override {
    if (names && count > 0 && names[0] && unknownNames.count(names[0])) {
      for (UINT i = 0; i < count; ++i) ids[i] = DISPID_UNKNOWN;
      return DISP_E_UNKNOWNNAME;
    }
    return DispatchObject::GetIDsOfNames(riid, names, count, lcid, ids);
  }

  static const DispatchTable<FakeHostApplication>& Dispatch() {
    static const DispatchTable<FakeHostApplication> table{
        {1, "GetCurrentContactDatabase", &FakeHostApplication::GetCurrentContactDatabase, nullptr,
         nullptr, nullptr},
        {2, "TagExecuteCmd", Recorder("TagExecuteCmd", true), nullptr, nullptr, nullptr},
        {3, "ShowWindow", Recorder("ShowWindow", true), nullptr, nullptr, nullptr},
        {4, "EditDocumentProperties", Recorder("EditDocumentProperties", true), nullptr, nullptr,
         nullptr},
        {5, "SelectDocument", Recorder("SelectDocument", true), nullptr, nullptr, nullptr},
        {6, "AddNewDocument", Recorder("AddNewDocument", false), nullptr, nullptr, nullptr},
        {7, "Refresh", Recorder("Refresh", true), nullptr, nullptr, nullptr},
        {8, "SelectContact", Recorder("SelectContact", true), nullptr, nullptr, nullptr},
    };
    return table;
  }

 private:
  using Handler = DispatchMember<FakeHostApplication>::Handler;

  // Records the call with its arguments as text; answers TRUE, or for
  // AddNewDocument the new document's GUID.
  static Handler Recorder(std::string name, bool answersBool) {
    return [name, answersBool](FakeHostApplication& self, const DispArgs& args, Variant* result) {
      std::string line = name;
      for (UINT i = 0; i < args.Count(); ++i) {
        std::string text;
        if (SUCCEEDED(args.GetString(i, &text))) line += " " + text;
      }
      self.calls.push_back(line);
      *result = answersBool ? Variant::Bool(true) : Variant(self.newDocumentGuid);
      return S_OK;
    };
  }

  static HRESULT GetCurrentContactDatabase(FakeHostApplication& self, const DispArgs& args,
                                           Variant* result) {
    IDispatch** target = args.RefDispatch(0);
    if (!target) return DISP_E_TYPEMISMATCH;
    if (*target) (*target)->Release();
    *target = nullptr;
    if (self.database)
      self.database->QueryInterface(IDispatch::iid, reinterpret_cast<void**>(target));
    *result = Variant::Bool(bool(self.database));
    return S_OK;
  }
};

// Keeps an object in the running-object table under a name while it lives.
class ScopedRunningObject {
 public:
  ScopedRunningObject(const std::string& name, IUnknown* object) {
    RunningObjectTable::Instance().Register(name, object, &cookie_);
  }
  ~ScopedRunningObject() { Revoke(); }
  void Revoke() {
    if (cookie_) RunningObjectTable::Instance().Revoke(cookie_);
    cookie_ = 0;
  }
  ScopedRunningObject(const ScopedRunningObject&) = delete;
  ScopedRunningObject& operator=(const ScopedRunningObject&) = delete;

 private:
  DWORD cookie_ = 0;
};

// A contact database that only knows its name, through the three getters.
class NamedConnection : public DispatchObject<NamedConnection, IHostConnection> {
 public:
  explicit NamedConnection(std::string name) : name_(std::move(name)) {}
  static const DispatchTable<NamedConnection>& Dispatch() {
    static const DispatchTable<NamedConnection> table{};
    return table;
  }
  HRESULT GetName(BSTR* name) override {
    *name = SysAllocStdString(name_);
    return S_OK;
  }

 private:
  std::string name_;
};

class NamedDatabase : public DispatchObject<NamedDatabase, IHostDatabase> {
 public:
  explicit NamedDatabase(std::string name) : name_(std::move(name)) {}
  static const DispatchTable<NamedDatabase>& Dispatch() {
    static const DispatchTable<NamedDatabase> table{};
    return table;
  }
  HRESULT GetConnection(IHostConnection** connection) override {
    *connection = new NamedConnection(name_);
    return S_OK;
  }

 private:
  std::string name_;
};

class NamedContactDatabase : public DispatchObject<NamedContactDatabase, IContactDatabase> {
 public:
  explicit NamedContactDatabase(std::string name) : name_(std::move(name)) {}
  static const DispatchTable<NamedContactDatabase>& Dispatch() {
    static const DispatchTable<NamedContactDatabase> table{};
    return table;
  }
  HRESULT GetDatabase(IHostDatabase** database) override {
    *database = new NamedDatabase(name_);
    return S_OK;
  }
  HRESULT OpenResult(VARIANT, VARIANT, VARIANT, IHostContactResult** result) override {
    *result = nullptr;
    return E_NOTIMPL;
  }
  HRESULT FindDocument(IHostQuery*, VARIANT, VARIANT, IHostContactResult** result) override {
    *result = nullptr;
    return E_NOTIMPL;
  }
  HRESULT GetWorkSpace(IWorkSpace** workspace) override {
    *workspace = nullptr;
    return E_NOTIMPL;
  }
  HRESULT GetUserDatabase(IUserDatabase** users) override {
    *users = nullptr;
    return E_NOTIMPL;
  }

 private:
  std::string name_;
};

}  // namespace test_host
