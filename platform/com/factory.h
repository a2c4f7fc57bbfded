// Class factories and the module's exported entry points.
#pragma once
#include <new>
#include <string>

#include "platform/com/unknown.h"

struct IClassFactory : IUnknown {
  static constexpr IID iid = MakeGuid("00000001-0000-0000-C000-000000000046");
  using Base = IUnknown;
  virtual HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** ppv) = 0;
  virtual HRESULT LockServer(BOOL lock) = 0;

 protected:
  ~IClassFactory() = default;
};

// The entry points every module exports, as function pointer types.
using DllGetClassObjectFn = HRESULT (*)(REFCLSID, REFIID, void**);
using DllCanUnloadNowFn = HRESULT (*)();
using DllRegisterServerFn = HRESULT (*)();
using DllUnregisterServerFn = HRESULT (*)();

// A class factory with static lifetime (a module keeps one per class it
// serves): its reference count does not keep the module loaded, LockServer
// does. Creates a new T per request; T must be a ComObject.
template <class T>
class StaticClassFactory : public IClassFactory {
 public:
  HRESULT QueryInterface(REFIID riid, void** ppv) override {
    if (!ppv) return E_POINTER;
    if (riid == IUnknown::iid || riid == IClassFactory::iid) {
      *ppv = static_cast<IClassFactory*>(this);
      return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
  }
  ULONG AddRef() override { return 2; }
  ULONG Release() override { return 1; }
  HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** ppv) override {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    T* obj = new (std::nothrow) T();
    if (!obj) return E_OUTOFMEMORY;
    HRESULT hr = obj->QueryInterface(riid, ppv);
    obj->Release();
    return hr;
  }
  HRESULT LockServer(BOOL lock) override {
    if (lock)
      ++ModuleLockCount();
    else
      --ModuleLockCount();
    return S_OK;
  }
};

// HINSTANCE: a module's handle; the module's own is found from an address
// inside it.
struct ModuleInstanceTag;
using HINSTANCE = ModuleInstanceTag*;
// The handle of the shared library (or executable) that contains `address`.
PLATFORM_API HINSTANCE ModuleFromAddress(const void* address);
// The module's file path; empty for an unknown handle.
PLATFORM_API std::string GetModuleFileName(HINSTANCE module);
// The running program's file path (the host process's executable).
PLATFORM_API std::string GetExecutableFileName();

MODULE_LOCAL inline HINSTANCE ThisModuleInstance() {
  static const char marker = 0;
  return ModuleFromAddress(&marker);
}
