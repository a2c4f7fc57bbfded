// Linking the resource libraries of the host platform into a module's
// start: the visual-controls library (tlxvis) and the icon and row-bitmap
// library (tlxressv). Linking a library again changes nothing.
#pragma once
#include <string>
#include <vector>

#include "platform/com/types.h"

PLATFORM_API void Link_TLXVisual_Resources();
PLATFORM_API void Link_TLXResSV_Resources();
// The libraries linked so far, in the order they were first linked.
PLATFORM_API std::vector<std::string> LinkedResourceLibraries();
