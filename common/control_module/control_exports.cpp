// The exported entry points of a control module: the class objects, the
// unload test, and the registration of the type library and the classes.
#include "common/control_module/control_module.h"
#include "platform/mfc/typelib_registration.h"

MODULE_EXPORT HRESULT DllGetClassObject(REFCLSID clsid, REFIID riid, void** ppv) {
  ModuleStateScope scope(ThisModuleInstance());
  return COleObjectFactory::GetClassObject(clsid, riid, ppv);
}

MODULE_EXPORT HRESULT DllCanUnloadNow() {
  ModuleStateScope scope(ThisModuleInstance());
  return ModuleCanUnload() ? S_OK : S_FALSE;
}

MODULE_EXPORT HRESULT DllRegisterServer() {
  const HINSTANCE module = ThisModuleInstance();
  ModuleStateScope scope(module);
  if (!RegisterModuleTypeLib(module, ThisControlModule().typeLib, nullptr)) return SELFREG_E_TYPELIB;
  if (!COleObjectFactory::UpdateRegistryAll(TRUE)) return SELFREG_E_CLASS;
  return S_OK;
}

MODULE_EXPORT HRESULT DllUnregisterServer() {
  ModuleStateScope scope(ThisModuleInstance());
  const ControlModuleIdentity& id = ThisControlModule();
  if (FAILED(UnRegisterTypeLib(id.typeLib, id.typeLibMajor, id.typeLibMinor, 0, SYS_WIN32)))
    return SELFREG_E_TYPELIB;
  if (!COleObjectFactory::UpdateRegistryAll(FALSE)) return SELFREG_E_CLASS;
  return S_OK;
}
