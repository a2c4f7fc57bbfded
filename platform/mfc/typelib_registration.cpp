/*
 * Registers a module's embedded type library, but only when its GUID matches the one asked for,
 * under the path of the module's own file.
 */
#include "platform/mfc/typelib_registration.h"

#include "platform/win/resources.h"

BOOL RegisterModuleTypeLib(HINSTANCE module, REFGUID libid, const char* helpDir) {
  const ModuleResources* resources = FindModuleResources(module);
  if (!resources || !resources->typeLib || !(resources->typeLib->libid == libid)) return FALSE;
  const std::string path = GetModuleFileName(module);
  if (path.empty()) return FALSE;
  return SUCCEEDED(RegisterTypeLib(*resources->typeLib, path, helpDir)) ? TRUE : FALSE;
}
