// The class-object entry points of the system's COM DLLs: the module's
// registered class factories and whether any object of the module lives.
#include "platform/mfc/object_factory.h"

MODULE_EXPORT HRESULT DllGetClassObject(REFCLSID clsid, REFIID riid, void** ppv) {
  ModuleStateScope scope(ThisModuleInstance());
  return COleObjectFactory::GetClassObject(clsid, riid, ppv);
}

MODULE_EXPORT HRESULT DllCanUnloadNow() {
  ModuleStateScope scope(ThisModuleInstance());
  return ModuleCanUnload() ? S_OK : S_FALSE;
}
