// Registering the type library that a module carries in its resources.
#pragma once
#include "platform/com/typelib.h"

// Registers the module's TYPELIB resource when its GUID is `libid`; FALSE
// when the module has no such library or the registry cannot be written.
PLATFORM_API BOOL RegisterModuleTypeLib(HINSTANCE module, REFGUID libid, const char* helpDir);
