// A creatable COM object over a framework class T that implements its
// interfaces but leaves IUnknown open. Compiled into the module that creates
// it, so the object counts as a live object of that module.
#pragma once
#include <atomic>
#include <utility>

#include "platform/com/unknown.h"

// T provides `void* GetInterface(REFIID)` (no AddRef) and a virtual
// destructor. The object starts with a reference count of 1.
template <class T>
class ComInstance final : public T {
 public:
  template <class... Args>
  explicit ComInstance(Args&&... args) : T(std::forward<Args>(args)...) {
    ++ModuleObjectCount();
  }
  ~ComInstance() override { --ModuleObjectCount(); }

  HRESULT QueryInterface(REFIID riid, void** ppv) override {
    if (!ppv) return E_POINTER;
    *ppv = this->GetInterface(riid);
    if (!*ppv) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ULONG(++refs_); }
  ULONG Release() override {
    const long n = --refs_;
    if (n == 0) delete this;
    return ULONG(n);
  }

 private:
  std::atomic<long> refs_{1};
};

// Creates a ComInstance<T> and hands out its IUnknown (count 1).
template <class T, class... Args>
ComPtr<IUnknown> CreateComInstance(Args&&... args) {
  auto* object = new ComInstance<T>(std::forward<Args>(args)...);
  auto* identity = static_cast<IUnknown*>(object->GetInterface(IUnknown::iid));
  return ComPtr<IUnknown>::Adopt(identity);
}
