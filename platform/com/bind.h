// Binding the running host application by its display name, with the one
// retry a bind may need while the running object is still starting.
#pragma once
#include "platform/com/dispatch.h"
#include "platform/com/moniker.h"

// Creates a bind context, parses `displayName` and binds it asking IDispatch.
// A first answer of MK_E_INTERMEDIATEINTERFACENOTSUPPORTED without an object
// is tried once more; any other failure, that answer with an object (which is
// released), or a success without an object, fails the binding. On success
// *out holds a counted reference; on failure it is null and the result is a
// failing HRESULT.
PLATFORM_API HRESULT BindRunningObject(const char* displayName, IDispatch** out);
