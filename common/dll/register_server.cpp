// DllRegisterServer of the page, criteria and report DLLs: the module's type
// library first, then every class factory's own registration. These DLLs
// have no DllUnregisterServer.
#include "common/dll/module_app.h"
#include "platform/mfc/object_factory.h"
#include "platform/tlx/com_registration.h"

MODULE_EXPORT HRESULT DllRegisterServer() {
  const HINSTANCE module = ThisModuleInstance();
  ModuleStateScope scope(module);
  if (!AfxOleRegisterObjTypeLib(module, TheModuleApp().TypeLibGuid(), nullptr, nullptr))
    return SELFREG_E_TYPELIB;
  if (!COleObjectFactory::UpdateRegistryAll(TRUE)) return SELFREG_E_CLASS;
  return S_OK;
}
