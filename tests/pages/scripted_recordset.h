// A record set that forces the failures the host's own cannot produce: it
// passes every call on to a real host record set, records the calls, and
// fails those the test names. Registered as the HostRecordset class while it
// is installed.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "hostapp/objects/host_objects.h"
#include "platform/com/creation.h"

namespace pages_test {

struct RecordsetScript {
  // SetField of this column fails (empty: none).
  std::string failSetField;
  // Open fails for record sets that write (false) or only read (true).
  bool failWritingOpen = false;
  bool failReadingOpen = false;
  bool failUpdate = false;
  // Every call, one line each ("Open ...", "SetField Name", "Update", ...).
  std::vector<std::string> calls;

  bool Called(const std::string& call) const {
    for (const std::string& c : calls)
      if (c == call) return true;
    return false;
  }
};

class ScriptedRecordset : public DispatchObject<ScriptedRecordset, IHostRecordset> {
 public:
  ScriptedRecordset(RecordsetScript* script, ComPtr<IHostRecordset> real)
      : script_(script), real_(std::move(real)) {}
  static const DispatchTable<ScriptedRecordset>& Dispatch() {
    static const DispatchTable<ScriptedRecordset> table{};
    return table;
  }

  HRESULT SetOpenFlag(VARIANT_BOOL flag) override { return real_->SetOpenFlag(flag); }
  HRESULT SetODBC(VARIANT_BOOL odbc) override { return real_->SetODBC(odbc); }
  HRESULT SetDatabase(BSTR name) override { return real_->SetDatabase(name); }
  HRESULT SetReadOnly(VARIANT_BOOL readOnly) override {
    readOnly_ = readOnly != VARIANT_FALSE;
    return real_->SetReadOnly(readOnly);
  }
  HRESULT GetEOF(VARIANT_BOOL* eof) override { return real_->GetEOF(eof); }
  HRESULT GetField(VARIANT name, VARIANT* value) override { return real_->GetField(name, value); }
  HRESULT SetField(VARIANT name, VARIANT value) override {
    const std::string column = Variant(name).Str();
    script_->calls.push_back("SetField " + column);
    if (column == script_->failSetField) return DISP_E_TYPEMISMATCH;
    return real_->SetField(name, value);
  }
  HRESULT Open(BSTR sql, VARIANT options) override {
    script_->calls.push_back(std::string(readOnly_ ? "Open read " : "Open write ") +
                             BstrToString(sql));
    if (readOnly_ ? script_->failReadingOpen : script_->failWritingOpen) return E_FAIL;
    return real_->Open(sql, options);
  }
  HRESULT Close() override { return real_->Close(); }
  HRESULT MoveNext() override { return real_->MoveNext(); }
  HRESULT AddNew() override { return Record("AddNew", real_->AddNew()); }
  HRESULT Edit() override { return Record("Edit", real_->Edit()); }
  HRESULT Update(SHORT* result) override {
    script_->calls.push_back("Update");
    if (script_->failUpdate) {
      real_->CancelUpdate();
      return E_FAIL;
    }
    return real_->Update(result);
  }
  HRESULT CancelUpdate() override { return Record("CancelUpdate", real_->CancelUpdate()); }
  HRESULT Delete() override { return Record("Delete", real_->Delete()); }

 private:
  HRESULT Record(const char* call, HRESULT hr) {
    script_->calls.push_back(call);
    return hr;
  }

  RecordsetScript* script_;
  ComPtr<IHostRecordset> real_;
  bool readOnly_ = false;
};

// Serves ScriptedRecordset objects as the HostRecordset class while it lives.
class ScopedScriptedRecordsets {
 public:
  ScopedScriptedRecordsets(hostapp::HostContext* ctx, RecordsetScript* script) {
    factory_ = MakeCom<Factory>(ctx, script);
    CoRegisterClassObject(CLSID_HostRecordset, static_cast<IClassFactory*>(factory_.Get()),
                          CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie_);
  }
  ~ScopedScriptedRecordsets() { CoRevokeClassObject(cookie_); }
  ScopedScriptedRecordsets(const ScopedScriptedRecordsets&) = delete;
  ScopedScriptedRecordsets& operator=(const ScopedScriptedRecordsets&) = delete;

 private:
  class Factory : public ComObject<IClassFactory> {
   public:
    Factory(hostapp::HostContext* ctx, RecordsetScript* script) : ctx_(ctx), script_(script) {}
    HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** ppv) override {
      if (outer) return CLASS_E_NOAGGREGATION;
      auto recordset = MakeCom<ScriptedRecordset>(script_, hostapp::CreateHostRecordset(ctx_));
      return recordset->QueryInterface(riid, ppv);
    }
    HRESULT LockServer(BOOL) override { return S_OK; }

   private:
    hostapp::HostContext* ctx_;
    RecordsetScript* script_;
  };

  ComPtr<Factory> factory_;
  DWORD cookie_ = 0;
};

}  // namespace pages_test
