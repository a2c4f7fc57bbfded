// The platform's COM registration functions (tlxutil4) that the system's
// DLLs call from DllRegisterServer and their factories' registry updates.
// Each answers non-zero on success.
#pragma once
#include "platform/com/factory.h"
#include "platform/com/guid.h"

// Registers the module's type library (its TYPELIB resource, which must
// carry `typeLib`). `typeLibPath` is accepted for the caller's sake and not
// used: the library is always the module's own; `helpDir` null gives the
// module's folder.
PLATFORM_API BOOL AfxOleRegisterObjTypeLib(HINSTANCE module, REFGUID typeLib,
                                           const char* typeLibPath, const char* helpDir);
// An automation class: CLSID\{clsid} with InprocServer32, ProgID and
// TypeLib, and <progId>\CLSID.
PLATFORM_API BOOL AfxOleRegisterObjClass(HINSTANCE module, REFCLSID clsid, const char* progId,
                                         REFGUID typeLib, WORD major, WORD minor);
// Removes CLSID\{clsid} and, when given, <progId>.
PLATFORM_API BOOL AfxOleUnregisterObjClass(REFCLSID clsid, const char* progId);
