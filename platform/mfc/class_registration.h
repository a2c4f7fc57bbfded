// The framework's registration of a property-page class: the class id with
// its type name and in-process server.
#pragma once
#include "platform/com/factory.h"
#include "platform/com/guid.h"

// CLSID\{clsid} = the module's string `typeNameId`, with InprocServer32 (the
// module's path, apartment threading). FALSE when the string is missing or
// the registry cannot be written.
PLATFORM_API BOOL AfxOleRegisterPropertyPageClass(HINSTANCE module, REFCLSID clsid,
                                                  UINT typeNameId);
