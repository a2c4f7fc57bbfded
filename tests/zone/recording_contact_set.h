// A contact set that hands out the stand-in host's own, wrapped so that every
// result the zone opens on its database records what the zone does to it:
// the mode and option it sets and the queries it runs, in order. Everything
// else goes to the host's objects unchanged.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/com/dispatch.h"
#include "platform/host/host_interfaces.h"

namespace zone_test {

// The calls on each result the set's database opened, in the order the
// results were opened: "mode 4", "option 0", "run".
using ResultCalls = std::vector<std::vector<std::string>>;

// Each instance owns one entry in the shared call list, so the calls on several results open at
// once stay apart. SetMode, SetOption and Run are recorded before they are forwarded, so a call
// the host refuses is in the list too. GetOption and the reading methods leave no trace.
class RecordingResult : public DispatchObject<RecordingResult, IHostContactResult, IQueryOptions> {
 public:
  // The index is the list's size before the body appends the new entry: with two results opened
  // earlier, index_ is 2 and the entry is number 2. It is read through the member calls_, since
  // the parameter has been moved from by then, so calls_ must stay declared before index_.
  RecordingResult(ComPtr<IHostContactResult> inner, std::shared_ptr<ResultCalls> calls)
      : inner_(std::move(inner)), calls_(std::move(calls)), index_(calls_->size()) {
    calls_->emplace_back();
  }
  static const DispatchTable<RecordingResult>& Dispatch() {
    static const DispatchTable<RecordingResult> table{};
    return table;
  }

  HRESULT SetMode(LONG mode) override {
    Record("mode " + std::to_string(mode));
    return inner_->SetMode(mode);
  }
  HRESULT SetOption(LONG value) override {
    Record("option " + std::to_string(value));
    // The option lives on a second interface of the host's result. If that is missing the caller
    // gets E_NOINTERFACE, though the attempt is already recorded.
    ComPtr<IQueryOptions> options = QueryAs<IQueryOptions>(inner_.Get());
    return options ? options->SetOption(value) : E_NOINTERFACE;
  }
  HRESULT GetOption(LONG* value) override {
    ComPtr<IQueryOptions> options = QueryAs<IQueryOptions>(inner_.Get());
    return options ? options->GetOption(value) : E_NOINTERFACE;
  }
  HRESULT Run(IHostQuery* query) override {
    Record("run");
    return inner_->Run(query);
  }
  HRESULT MoveNext() override { return inner_->MoveNext(); }
  HRESULT GetEnd(VARIANT_BOOL* end) override { return inner_->GetEnd(end); }
  HRESULT ReadContact(IDispatch* contact, LONG flag, SHORT* result) override {
    return inner_->ReadContact(contact, flag, result);
  }
  HRESULT GetField(BSTR name, VARIANT* value) override { return inner_->GetField(name, value); }
  HRESULT Close() override { return inner_->Close(); }
  HRESULT DeleteDocument(VARIANT documentGuid, SHORT* result) override {
    return inner_->DeleteDocument(documentGuid, result);
  }
  HRESULT GetDocument(LONG index, IDispatch** document) override {
    return inner_->GetDocument(index, document);
  }

 private:
  // Looks its entry up by index at each call. A kept reference would dangle once a later result's
  // emplace_back makes the outer vector reallocate.
  void Record(std::string call) { (*calls_)[index_].push_back(std::move(call)); }

  ComPtr<IHostContactResult> inner_;
  // Shared with the database and the set, so a result that outlives them can still record.
  std::shared_ptr<ResultCalls> calls_;
  size_t index_;
};

class RecordingDatabase : public DispatchObject<RecordingDatabase, IContactDatabase> {
 public:
  RecordingDatabase(ComPtr<IContactDatabase> inner, std::shared_ptr<ResultCalls> calls)
      : inner_(std::move(inner)), calls_(std::move(calls)) {}
  static const DispatchTable<RecordingDatabase>& Dispatch() {
    static const DispatchTable<RecordingDatabase> table{};
    return table;
  }

  // Wraps a result only if the host gave one; otherwise the caller gets null, with the host's
  // HRESULT unchanged either way. The entry is taken here, even if no query follows. Detach passes
  // the wrapper's reference to the caller.
  HRESULT OpenResult(VARIANT a, VARIANT b, VARIANT c, IHostContactResult** result) override {
    ComPtr<IHostContactResult> opened;
    const HRESULT hr = inner_->OpenResult(a, b, c, opened.Put());
    if (result) *result = opened ? MakeCom<RecordingResult>(opened, calls_).Detach() : nullptr;
    return hr;
  }
  HRESULT GetDatabase(IHostDatabase** database) override { return inner_->GetDatabase(database); }
  // A result found this way is the host's own, not wrapped, so what is done to it is not recorded.
  HRESULT FindDocument(IHostQuery* query, VARIANT a, VARIANT b,
                       IHostContactResult** result) override {
    return inner_->FindDocument(query, a, b, result);
  }
  HRESULT GetWorkSpace(IWorkSpace** workspace) override { return inner_->GetWorkSpace(workspace); }
  HRESULT GetUserDatabase(IUserDatabase** users) override { return inner_->GetUserDatabase(users); }
  HRESULT FindTemplates(VARIANT criteria, VARIANT a, VARIANT b, IDispatch** list) override {
    return inner_->FindTemplates(criteria, a, b, list);
  }

 private:
  ComPtr<IContactDatabase> inner_;
  std::shared_ptr<ResultCalls> calls_;
};

class RecordingContactSet : public DispatchObject<RecordingContactSet, IContactSet> {
 public:
  explicit RecordingContactSet(ComPtr<IContactSet> inner)
      : inner_(std::move(inner)), calls_(std::make_shared<ResultCalls>()) {}
  static const DispatchTable<RecordingContactSet>& Dispatch() {
    static const DispatchTable<RecordingContactSet> table{};
    return table;
  }

  // Each call makes a new wrapper, but all share calls_, so results opened through different
  // database pointers still form one list in opening order.
  HRESULT GetDatabase(IContactDatabase** database) override {
    if (!database) return E_POINTER;
    ComPtr<IContactDatabase> inner;
    const HRESULT hr = inner_->GetDatabase(inner.Put());
    *database = inner ? MakeCom<RecordingDatabase>(inner, calls_).Detach() : nullptr;
    return hr;
  }
  HRESULT GetFilter(IContactFilter** filter) override { return inner_->GetFilter(filter); }

  // What the zone did to the results opened since the last call.
  ResultCalls TakeCalls() {
    // taken_ counts the entries already handed out: after nine, the next call starts at entry 9.
    // The list is not shortened, because open results write by fixed index. Calls made later on a
    // result already taken are recorded but not returned again.
    ResultCalls taken(calls_->begin() + long(taken_), calls_->end());
    taken_ = calls_->size();
    return taken;
  }

 private:
  ComPtr<IContactSet> inner_;
  std::shared_ptr<ResultCalls> calls_;
  size_t taken_ = 0;
};

}  // namespace zone_test
