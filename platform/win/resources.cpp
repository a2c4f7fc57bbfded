// The table of module resources, by instance handle.
#include "platform/win/resources.h"

namespace {

// Built on first use: modules register from their static initializers.
std::map<HINSTANCE, const ModuleResources*>& Modules() {
  // The map holds pointers, not copies, so a registered table must stay alive until it is
  // unregistered or replaced.
  static std::map<HINSTANCE, const ModuleResources*> modules;
  return modules;
}

}  // namespace

void RegisterModuleResources(HINSTANCE module, const ModuleResources* resources) {
  if (!module) return;
  // Registering null removes the module's entry, so FindModuleResources never finds a null table.
  if (!resources) {
    Modules().erase(module);
    return;
  }
  // A second registration for the same handle replaces the first.
  Modules()[module] = resources;
}

void UnregisterModuleResources(HINSTANCE module) { Modules().erase(module); }

const ModuleResources* FindModuleResources(HINSTANCE module) {
  auto found = Modules().find(module);
  return found == Modules().end() ? nullptr : found->second;
}

std::string LoadResourceString(HINSTANCE module, UINT id) {
  const ModuleResources* resources = FindModuleResources(module);
  // An unknown module and an unknown id both give an empty string, just like a resource that is
  // itself empty.
  if (!resources) return {};
  auto found = resources->strings.find(id);
  return found == resources->strings.end() ? std::string() : found->second;
}

const DialogTemplate* FindDialogTemplate(HINSTANCE module, UINT id) {
  const ModuleResources* resources = FindModuleResources(module);
  if (!resources) return nullptr;
  auto found = resources->dialogs.find(id);
  // The pointer leads into the registered table and is valid only as long as that entry exists.
  return found == resources->dialogs.end() ? nullptr : &found->second;
}
