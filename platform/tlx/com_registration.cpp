/*
 * Forwards the platform's COM registration calls to the shared registration functions, adapting
 * arguments where the two differ.
 */
#include "platform/tlx/com_registration.h"

#include "platform/com/registration.h"
#include "platform/mfc/typelib_registration.h"

BOOL AfxOleRegisterObjTypeLib(HINSTANCE module, REFGUID typeLib, const char* /*typeLibPath*/,
                              const char* helpDir) {
  return RegisterModuleTypeLib(module, typeLib, helpDir);
}

BOOL AfxOleRegisterObjClass(HINSTANCE module, REFCLSID clsid, const char* progId, REFGUID typeLib,
                            WORD major, WORD minor) {
  return RegisterObjectClass(module, clsid, progId, typeLib, major, minor);
}

BOOL AfxOleUnregisterObjClass(REFCLSID clsid, const char* progId) {
  // An empty progId is passed on as null, so it counts as not given.
  return UnregisterClass(clsid, progId && *progId ? progId : nullptr);
}
