// The module whose resources framework code reads. Every interface method
// and window message of a module's objects switches to that module for the
// length of the call, so that strings and dialogs come from the module that
// owns the object.
#pragma once
#include <string>

#include "platform/com/factory.h"

// The module switched to; null outside any switch.
PLATFORM_API HINSTANCE CurrentResourceModule();
// A string of the current module's string table; empty when absent.
PLATFORM_API std::string LoadModuleString(UINT id);

// Switches to `module` for its lifetime and then back to the previous one.
// A null module leaves the current one in place.
class PLATFORM_API ModuleStateScope {
 public:
  explicit ModuleStateScope(HINSTANCE module);
  ~ModuleStateScope();
  ModuleStateScope(const ModuleStateScope&) = delete;
  ModuleStateScope& operator=(const ModuleStateScope&) = delete;

 private:
  HINSTANCE previous_;
};
