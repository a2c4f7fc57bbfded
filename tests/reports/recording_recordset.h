// Host record sets for the report tests: one that records how it was set
// up and opened while a real host record set does the work, and one that
// answers fixed column values.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "hostapp/objects/host_objects.h"
#include "platform/com/creation.h"
#include "platform/com/dispatch.h"

namespace reports_test {

// Stands in for the host's record set class so that a test can see how a report sets up and opens
// its data. While a ScopedRecordingRecordsets lives, creating a CLSID_HostRecordset goes through
// its factory, which wraps a real host record set in a RecordingRecordset. The wrapper appends to
// a list the test owns and then forwards the call, so the list shows the order in which calls were
// made. ValueRecordset stands apart: it needs no host or registration and answers from a map. Both
// give IDispatch an empty member table, so they are meant to be called through IHostRecordset
// itself.
template <class Self>
const DispatchTable<Self>& NoMembers() {
  static const DispatchTable<Self> table{};
  return table;
}

// The four setters and Open leave a line in the list; reading, moving and editing pass through
// unrecorded. Each line is written before the call is forwarded, so a call that the real record
// set rejects is in the list too.
class RecordingRecordset : public DispatchObject<RecordingRecordset, IHostRecordset> {
 public:
  RecordingRecordset(std::vector<std::string>* calls, ComPtr<IHostRecordset> real)
      : calls_(calls), real_(std::move(real)) {}
  static const DispatchTable<RecordingRecordset>& Dispatch() { return NoMembers<RecordingRecordset>(); }

  HRESULT SetOpenFlag(VARIANT_BOOL flag) override {
    // VARIANT_TRUE is -1, so setting the flag reads "SetOpenFlag -1" and clearing it "SetOpenFlag
    // 0". SetODBC and SetReadOnly follow the same pattern.
    calls_->push_back("SetOpenFlag " + std::to_string(flag));
    return real_->SetOpenFlag(flag);
  }
  HRESULT SetODBC(VARIANT_BOOL odbc) override {
    calls_->push_back("SetODBC " + std::to_string(odbc));
    return real_->SetODBC(odbc);
  }
  HRESULT SetDatabase(BSTR name) override {
    calls_->push_back("SetDatabase " + BstrToString(name));
    return real_->SetDatabase(name);
  }
  HRESULT SetReadOnly(VARIANT_BOOL readOnly) override {
    calls_->push_back("SetReadOnly " + std::to_string(readOnly));
    return real_->SetReadOnly(readOnly);
  }
  HRESULT GetEOF(VARIANT_BOOL* eof) override { return real_->GetEOF(eof); }
  HRESULT GetField(VARIANT name, VARIANT* value) override { return real_->GetField(name, value); }
  HRESULT SetField(VARIANT name, VARIANT value) override { return real_->SetField(name, value); }
  HRESULT Open(BSTR sql, VARIANT options) override {
    // By COM convention an omitted optional argument arrives as VT_ERROR, and only that case is
    // marked. Options that were given leave no trace in the line.
    calls_->push_back("Open " + BstrToString(sql) + (options.vt == VT_ERROR ? " (no options)" : ""));
    return real_->Open(sql, options);
  }
  HRESULT Close() override { return real_->Close(); }
  HRESULT MoveNext() override { return real_->MoveNext(); }
  HRESULT AddNew() override { return real_->AddNew(); }
  HRESULT Edit() override { return real_->Edit(); }
  HRESULT Update(SHORT* result) override { return real_->Update(result); }
  HRESULT CancelUpdate() override { return real_->CancelUpdate(); }
  HRESULT Delete() override { return real_->Delete(); }

 private:
  // Borrowed: the test's list must outlive every record set made here, including those a report
  // still holds after the scope has ended.
  std::vector<std::string>* calls_;
  ComPtr<IHostRecordset> real_;
};

// Serves RecordingRecordset objects as the HostRecordset class while it
// lives; with `refuse` set, refuses to create any.
class ScopedRecordingRecordsets {
 public:
  ScopedRecordingRecordsets(hostapp::HostContext* ctx, std::vector<std::string>* calls,
                            bool refuse = false) {
    // The context and the list are passed on as plain pointers, so both must outlive this scope.
    factory_ = MakeCom<Factory>(ctx, calls, refuse);
    // REGCLS_MULTIPLEUSE lets this one registration serve repeated creations. The cookie is what
    // the destructor needs to take it back.
    CoRegisterClassObject(CLSID_HostRecordset, static_cast<IClassFactory*>(factory_.Get()),
                          CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie_);
  }
  // The registration is revoked before the member reference to the factory is released.
  ~ScopedRecordingRecordsets() { CoRevokeClassObject(cookie_); }
  // A copy would hold the same cookie and revoke the registration a second time.
  ScopedRecordingRecordsets(const ScopedRecordingRecordsets&) = delete;
  ScopedRecordingRecordsets& operator=(const ScopedRecordingRecordsets&) = delete;

 private:
  class Factory : public ComObject<IClassFactory> {
   public:
    Factory(hostapp::HostContext* ctx, std::vector<std::string>* calls, bool refuse)
        : ctx_(ctx), calls_(calls), refuse_(refuse) {}
    HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** ppv) override {
      if (outer) return CLASS_E_NOAGGREGATION;
      // Refusal comes before a record set is made, so a refused creation adds nothing to the list.
      if (refuse_) return E_OUTOFMEMORY;
      // Each creation gets its own wrapper and its own real record set, but they share one list,
      // so the lines of several record sets interleave in call order.
      auto recordset = MakeCom<RecordingRecordset>(calls_, hostapp::CreateHostRecordset(ctx_));
      // QueryInterface gives the caller a reference of its own; the local one goes on return. If
      // the interface is not supported, the new wrapper is destroyed here.
      return recordset->QueryInterface(riid, ppv);
    }
    HRESULT LockServer(BOOL) override { return S_OK; }

   private:
    hostapp::HostContext* ctx_;
    std::vector<std::string>* calls_;
    bool refuse_;
  };

  ComPtr<Factory> factory_;
  DWORD cookie_ = 0;
};

// A record set on one row of fixed values; a column it does not have fails.
class ValueRecordset : public DispatchObject<ValueRecordset, IHostRecordset> {
 public:
  explicit ValueRecordset(std::map<std::string, Variant> row) : row_(std::move(row)) {}
  static const DispatchTable<ValueRecordset>& Dispatch() { return NoMembers<ValueRecordset>(); }

  HRESULT GetField(VARIANT name, VARIANT* value) override {
    // The name is matched as exact text, including case, against the keys given to the
    // constructor.
    const auto found = row_.find(Variant(name).Str());
    if (found == row_.end()) return E_INVALIDARG;
    // The caller gets its own copy and must pass an initialized VARIANT, because VariantCopy
    // clears the destination first.
    return VariantCopy(value, &found->second);
  }
  HRESULT SetOpenFlag(VARIANT_BOOL) override { return S_OK; }
  HRESULT SetODBC(VARIANT_BOOL) override { return S_OK; }
  HRESULT SetDatabase(BSTR) override { return S_OK; }
  HRESULT SetReadOnly(VARIANT_BOOL) override { return S_OK; }
  // The row never runs out: EOF stays false and MoveNext changes nothing, so a loop that waits for
  // EOF would not end on this record set.
  HRESULT GetEOF(VARIANT_BOOL* eof) override {
    *eof = VARIANT_FALSE;
    return S_OK;
  }
  HRESULT SetField(VARIANT, VARIANT) override { return E_NOTIMPL; }
  HRESULT Open(BSTR, VARIANT) override { return S_OK; }
  HRESULT Close() override { return S_OK; }
  HRESULT MoveNext() override { return S_OK; }
  HRESULT AddNew() override { return E_NOTIMPL; }
  HRESULT Edit() override { return E_NOTIMPL; }
  HRESULT Update(SHORT*) override { return E_NOTIMPL; }
  HRESULT CancelUpdate() override { return E_NOTIMPL; }
  HRESULT Delete() override { return E_NOTIMPL; }

 private:
  std::map<std::string, Variant> row_;
};

}  // namespace reports_test
