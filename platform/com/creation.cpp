// Creating objects: class objects registered by the process first, then the
// in-process server that the registry names for the class.
#include "platform/com/creation.h"

#include <mutex>
#include <vector>

#include "platform/com/module_table.h"
#include "platform/com/registry.h"

namespace {

struct ClassEntry {
  DWORD cookie;
  CLSID clsid;
  ComPtr<IUnknown> object;
};

struct ClassTable {
  std::mutex mutex;
  // Starts at 1 because CoRegisterClassObject writes 0 to the cookie before it can fail, so a
  // caller can read 0 as no registration.
  DWORD nextCookie = 1;
  std::vector<ClassEntry> entries;
};

ClassTable& Classes() {
  static ClassTable table;
  return table;
}

// Returns its own reference, taken while the lock is held, so the object stays alive for the
// caller even if another thread revokes the class straight afterwards.
ComPtr<IUnknown> FindRegisteredClassObject(REFCLSID clsid) {
  ClassTable& t = Classes();
  std::lock_guard<std::mutex> lock(t.mutex);
  // The latest registration of a class wins.
  for (auto it = t.entries.rbegin(); it != t.entries.rend(); ++it)
    if (it->clsid == clsid) return it->object;
  return nullptr;
}

std::string ClassKey(REFCLSID clsid) {
  return std::string(HKCR) + "\\CLSID\\" + GuidToString(clsid);
}

// Each step has its own failure code: no registry path gives REGDB_E_CLASSNOTREG, a module that
// does not load gives CO_E_DLLNOTFOUND, and one without the DllGetClassObject export gives
// CO_E_ERRORINDLL. The loader's error text is dropped here.
HRESULT ClassObjectFromServer(REFCLSID clsid, REFIID riid, void** ppv) {
  auto path = Registry::Instance().GetValue(ClassKey(clsid) + "\\InprocServer32");
  if (!path || path->empty()) return REGDB_E_CLASSNOTREG;
  std::string error;
  LoadedModule* module = module_table::Get(*path, &error);
  if (!module) return CO_E_DLLNOTFOUND;
  auto getClassObject = reinterpret_cast<DllGetClassObjectFn>(module->Symbol("DllGetClassObject"));
  if (!getClassObject) return CO_E_ERRORINDLL;
  return getClassObject(clsid, riid, ppv);
}

}  // namespace

HRESULT CoGetClassObject(REFCLSID clsid, DWORD context, void* /*reserved*/, REFIID riid,
                         void** ppv) {
  if (!ppv) return E_POINTER;
  *ppv = nullptr;
  // A registered object answers whatever the context says, and if it lacks riid its failure is
  // returned without trying the registry. Otherwise a context of CLSCTX_LOCAL_SERVER alone (0x4)
  // lacks bit 0x1 and ends in REGDB_E_CLASSNOTREG, while CLSCTX_ALL (0x17) goes on to the server.
  if (ComPtr<IUnknown> object = FindRegisteredClassObject(clsid))
    return object->QueryInterface(riid, ppv);
  // Only in-process servers exist here.
  if (!(context & CLSCTX_INPROC_SERVER)) return REGDB_E_CLASSNOTREG;
  return ClassObjectFromServer(clsid, riid, ppv);
}

HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID riid, void** ppv) {
  if (!ppv) return E_POINTER;
  *ppv = nullptr;
  ComPtr<IClassFactory> factory;
  HRESULT hr = CoGetClassObject(clsid, context, nullptr, IClassFactory::iid, factory.PutVoid());
  if (FAILED(hr)) return hr;
  // Guards the call below against a server that reports success yet hands back no factory.
  if (!factory) return E_UNEXPECTED;
  return factory->CreateInstance(outer, riid, ppv);
}

HRESULT CLSIDFromProgID(const char* progId, CLSID* out) {
  if (!out) return E_POINTER;
  *out = GUID_NULL;
  if (!progId || !*progId) return CO_E_CLASSSTRING;
  auto text = Registry::Instance().GetValue(std::string(HKCR) + "\\" + progId + "\\CLSID");
  if (!text) return CO_E_CLASSSTRING;
  return CLSIDFromString(text->c_str(), out);
}

HRESULT ProgIDFromCLSID(REFCLSID clsid, std::string* out) {
  if (!out) return E_POINTER;
  auto text = Registry::Instance().GetValue(ClassKey(clsid) + "\\ProgID");
  if (!text || text->empty()) return REGDB_E_CLASSNOTREG;
  *out = *text;
  return S_OK;
}

HRESULT CreateObjectByName(const char* progIdOrClsid, REFIID riid, void** ppv) {
  if (!ppv) return E_POINTER;
  *ppv = nullptr;
  if (!progIdOrClsid || !*progIdOrClsid) return CO_E_CLASSSTRING;
  CLSID clsid;
  // A leading brace selects the class id parser; anything else is looked up as a ProgID, so a
  // class id must keep its braces.
  HRESULT hr = progIdOrClsid[0] == '{' ? CLSIDFromString(progIdOrClsid, &clsid)
                                       : CLSIDFromProgID(progIdOrClsid, &clsid);
  if (FAILED(hr)) return hr;
  return CoCreateInstance(clsid, nullptr, CLSCTX_ALL, riid, ppv);
}

HRESULT CoRegisterClassObject(REFCLSID clsid, IUnknown* factory, DWORD /*context*/, DWORD /*flags*/,
                              DWORD* cookie) {
  if (!cookie) return E_POINTER;
  *cookie = 0;
  if (!factory) return E_INVALIDARG;
  ClassTable& t = Classes();
  std::lock_guard<std::mutex> lock(t.mutex);
  *cookie = t.nextCookie++;
  t.entries.push_back({*cookie, clsid, ComPtr<IUnknown>(factory)});
  return S_OK;
}

HRESULT CoRevokeClassObject(DWORD cookie) {
  // Declared before the inner block, so it is destroyed after the lock guard. Dropping the last
  // reference can run the factory's destructor, and if that called back into this table while the
  // mutex was held, it would lock a non-recursive mutex twice.
  ComPtr<IUnknown> released;  // released outside the lock
  {
    ClassTable& t = Classes();
    std::lock_guard<std::mutex> lock(t.mutex);
    for (auto it = t.entries.begin(); it != t.entries.end(); ++it) {
      if (it->cookie == cookie) {
        released = std::move(it->object);
        t.entries.erase(it);
        return S_OK;
      }
    }
  }
  return E_INVALIDARG;
}

void CoFreeUnusedLibraries() { module_table::FreeUnused(); }
