// Class factories of a module: each knows its class id and ProgID, creates a
// new object per request and enters its class into the registry or removes
// it. Compiled into each module (not part of the shared platform library),
// so the list of factories and the lock count are the module's own.
#pragma once
#include <algorithm>
#include <vector>

#include "platform/com/creation.h"
#include "platform/com/registry.h"
#include "platform/mfc/com_instance.h"
#include "platform/mfc/module_state.h"

class COleObjectFactory;

// The factories of the module this is compiled into, in construction order.
MODULE_LOCAL inline std::vector<COleObjectFactory*>& ModuleFactories() {
  static std::vector<COleObjectFactory*> factories;
  return factories;
}

class COleObjectFactory : public IClassFactory {
 public:
  COleObjectFactory(REFCLSID clsid, const char* progId) : clsid_(clsid), progId_(progId) {
    ModuleFactories().push_back(this);
  }
  virtual ~COleObjectFactory() { std::erase(ModuleFactories(), this); }
  COleObjectFactory(const COleObjectFactory&) = delete;
  COleObjectFactory& operator=(const COleObjectFactory&) = delete;

  REFCLSID GetClassID() const { return clsid_; }
  const char* GetProgID() const { return progId_; }
  // Registered factories answer DllGetClassObject; the module's start
  // registers them and its exit revokes them.
  bool IsRegistered() const { return registered_; }

  // Enters the class into the registry (or removes it); FALSE on failure.
  virtual BOOL UpdateRegistry(BOOL registering) = 0;

  // IUnknown: the factory lives as long as the module; LockServer, not its
  // reference count, keeps the module loaded.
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
    ModuleStateScope scope(ThisModuleInstance());
    ComPtr<IUnknown> object = CreateObject();
    if (!object) return E_OUTOFMEMORY;
    return object->QueryInterface(riid, ppv);
  }
  HRESULT LockServer(BOOL lock) override {
    if (lock) {
      ++ModuleLockCount();
    } else if (ModuleLockCount() > 0) {
      --ModuleLockCount();
    }
    return S_OK;
  }

  // All factories of the module.
  static void RegisterAll() {
    for (COleObjectFactory* f : ModuleFactories()) f->registered_ = true;
  }
  static void RevokeAll() {
    for (COleObjectFactory* f : ModuleFactories()) f->registered_ = false;
  }
  // Stops at the first factory whose update fails. The registry file is
  // written once, for all of them.
  static BOOL UpdateRegistryAll(BOOL registering) {
    RegistryChange change;
    for (COleObjectFactory* f : ModuleFactories()) {
      if (!f->UpdateRegistry(registering)) {
        change.End();
        return FALSE;
      }
    }
    return change.End() ? TRUE : FALSE;
  }
  // The registered factory of `clsid`, asked for `riid`.
  static HRESULT GetClassObject(REFCLSID clsid, REFIID riid, void** ppv) {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    for (COleObjectFactory* f : ModuleFactories())
      if (f->registered_ && f->clsid_ == clsid) return f->QueryInterface(riid, ppv);
    return CLASS_E_CLASSNOTAVAILABLE;
  }

 protected:
  // A new object, counted once for the caller; null when it cannot be made.
  virtual ComPtr<IUnknown> CreateObject() = 0;

 private:
  CLSID clsid_;
  const char* progId_;
  bool registered_ = false;
};

// A factory creating ComInstance<T> objects.
template <class T>
class CTypedObjectFactory : public COleObjectFactory {
 public:
  using COleObjectFactory::COleObjectFactory;

 protected:
  ComPtr<IUnknown> CreateObject() override { return CreateComInstance<T>(); }
};
