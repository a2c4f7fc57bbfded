// The running-object table: objects registered under a name for binding by
// display name, with a hook that scripts failing binds for tests.
#include <mutex>
#include <vector>

#include "platform/com/moniker.h"

namespace {

struct RunningEntry {
  DWORD cookie;
  std::string name;
  ComPtr<IUnknown> object;
};

}  // namespace

struct RunningObjectTable::Impl {
  std::mutex mutex;
  DWORD nextCookie = 1;
  std::vector<RunningEntry> entries;
  HRESULT scriptedHr = S_OK;
  int scriptedTimes = 0;
  bool scriptedWithObject = false;
  int binds = 0;
};

RunningObjectTable& RunningObjectTable::Instance() {
  static RunningObjectTable table;
  return table;
}

RunningObjectTable::RunningObjectTable() : impl_(new Impl) {}

HRESULT RunningObjectTable::Register(const std::string& name, IUnknown* object, DWORD* cookie) {
  if (!cookie) return E_POINTER;
  *cookie = 0;
  if (!object || name.empty()) return E_INVALIDARG;
  std::lock_guard<std::mutex> lock(impl_->mutex);
  *cookie = impl_->nextCookie++;
  impl_->entries.push_back({*cookie, name, ComPtr<IUnknown>(object)});
  return S_OK;
}

HRESULT RunningObjectTable::Revoke(DWORD cookie) {
  ComPtr<IUnknown> released;  // released once the lock is gone
  std::lock_guard<std::mutex> lock(impl_->mutex);
  for (auto it = impl_->entries.begin(); it != impl_->entries.end(); ++it) {
    if (it->cookie == cookie) {
      released = std::move(it->object);
      impl_->entries.erase(it);
      return S_OK;
    }
  }
  return E_INVALIDARG;
}

HRESULT RunningObjectTable::GetObject(const std::string& name, IUnknown** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  std::lock_guard<std::mutex> lock(impl_->mutex);
  // The first registration of a name answers; names compare exactly.
  for (const RunningEntry& e : impl_->entries)
    if (e.name == name) return e.object.CopyTo(out);
  return MK_E_UNAVAILABLE;
}

void RunningObjectTable::Clear() {
  std::vector<RunningEntry> released;
  std::lock_guard<std::mutex> lock(impl_->mutex);
  released.swap(impl_->entries);
  impl_->scriptedHr = S_OK;
  impl_->scriptedTimes = 0;
  impl_->scriptedWithObject = false;
  impl_->binds = 0;
}

void RunningObjectTable::FailNextBinds(HRESULT hr, int times, bool withObject) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->scriptedHr = hr;
  impl_->scriptedTimes = times > 0 ? times : 0;
  impl_->scriptedWithObject = withObject;
}

bool RunningObjectTable::TakeScriptedFailure(HRESULT* hr, bool* withObject) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  // The moniker asks once per bind, so this is where binds are counted.
  ++impl_->binds;
  if (impl_->scriptedTimes <= 0) return false;
  --impl_->scriptedTimes;
  if (hr) *hr = impl_->scriptedHr;
  if (withObject) *withObject = impl_->scriptedWithObject;
  return true;
}

int RunningObjectTable::BindCount() const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->binds;
}
