/*
 * Holds the single current module handle that resource lookups use and that nested scopes replace
 * and restore in reverse order.
 */
#include "platform/mfc/module_state.h"

#include "platform/win/resources.h"

namespace {

// One user-interface thread: a single current module suffices.
HINSTANCE& Current() {
  static HINSTANCE current = nullptr;
  return current;
}

}  // namespace

HINSTANCE CurrentResourceModule() { return Current(); }

std::string LoadModuleString(UINT id) { return LoadResourceString(Current(), id); }

// The previous module is saved even when module is null, so the destructor needs no special case.
ModuleStateScope::ModuleStateScope(HINSTANCE module) : previous_(Current()) {
  if (module) Current() = module;
}

ModuleStateScope::~ModuleStateScope() { Current() = previous_; }
