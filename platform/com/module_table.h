// The in-process servers loaded so far, one per path, kept loaded until
// CoFreeUnusedLibraries finds them unused.
#pragma once
#include <string>

#include "platform/com/creation.h"

namespace module_table {

// The loaded module of `path`, loading it on first use; null with `error`
// set when it cannot be loaded.
LoadedModule* Get(const std::string& path, std::string* error);
// Unloads every module whose DllCanUnloadNow answers S_OK.
void FreeUnused();

}  // namespace module_table
