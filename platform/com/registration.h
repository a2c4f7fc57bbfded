// The registry entries a module writes for the classes it serves, and removes
// again when unregistered. Each answers non-zero on success.
#pragma once
#include "platform/com/factory.h"

// An OLE control: CLSID\{clsid} = typeName with InprocServer32 (module path,
// ThreadingModel), ProgID, Control, ToolboxBitmap32 ("path, id"), MiscStatus
// ("0", and \1 = status), TypeLib, Version ("major.minor"); and
// <progId> = typeName with <progId>\CLSID = {clsid}.
PLATFORM_API BOOL RegisterControlClass(HINSTANCE module, REFCLSID clsid, const char* progId,
                                       const char* typeName, UINT toolboxBitmapId,
                                       const char* threadingModel, DWORD miscStatus,
                                       REFGUID typeLib, WORD major, WORD minor);
// A property page: CLSID\{clsid} = typeName with InprocServer32 (module path,
// ThreadingModel).
PLATFORM_API BOOL RegisterPropertyPageClass(HINSTANCE module, REFCLSID clsid, const char* typeName,
                                            const char* threadingModel);
// An automation object: CLSID\{clsid} with InprocServer32, ProgID, TypeLib,
// and <progId>\CLSID = {clsid}.
PLATFORM_API BOOL RegisterObjectClass(HINSTANCE module, REFCLSID clsid, const char* progId,
                                      REFGUID typeLib, WORD major, WORD minor);
// Removes CLSID\{clsid} and, when `progId` is not null, <progId>.
PLATFORM_API BOOL UnregisterClass(REFCLSID clsid, const char* progId);
