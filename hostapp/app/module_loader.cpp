/*
 * Maps a module name to a .so file in one folder, loads it on first use and calls its registration
 * entry point. Loaded modules are kept in a map keyed by full path, so later calls for the same
 * name reuse the mapping until UnloadUnused or the destructor drops it.
 */
#include "hostapp/app/module_loader.h"

#include <cstdlib>
#include <filesystem>

#include "platform/com/factory.h"

namespace hostapp {

std::string ModulesFolder() {
  const char* overridden = std::getenv("CONTACT_HOST_MODULES");
  if (overridden && *overridden) return overridden;
  return CONTACT_HOST_MODULE_DIR;
}

bool ModuleLoader::PathOf(const std::string& name, std::string* path) const {
  // Refusing "/" as well as "." and ".." keeps the built path directly inside the folder: "pages"
  // becomes FOLDER/pages.so, while "sub/pages" is turned down.
  if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..")
    return false;
  *path = folder_ + "/" + name + ".so";
  return true;
}

bool ModuleLoader::Has(const std::string& name) const {
  std::string path;
  std::error_code error;
  return PathOf(name, &path) && std::filesystem::is_regular_file(path, error);
}

bool ModuleLoader::CallRegistration(const std::string& name, bool unregister, HRESULT* hr,
                                    std::string* error) {
  std::string path;
  if (!PathOf(name, &path)) {
    *error = "\"" + name + "\" is not a module name";
    return false;
  }
  auto it = loaded_.find(path);
  if (it == loaded_.end()) {
    std::string why;
    LoadedModule* module = LoadedModule::Load(path, &why);
    if (!module) {
      *error = "cannot load " + name + ": " + why;
      return false;
    }
    it = loaded_.emplace(path, std::unique_ptr<LoadedModule>(module)).first;
  }
  const char* entry = unregister ? "DllUnregisterServer" : "DllRegisterServer";
  // Looked up on each call, since the same loaded module serves both registering and
  // unregistering.
  auto fn = reinterpret_cast<DllRegisterServerFn>(it->second->Symbol(entry));
  if (!fn) {
    *error = name + " has no " + entry;
    return false;
  }
  *hr = fn();
  return true;
}

ModuleLoader::~ModuleLoader() {
  UnloadUnused();
  // Objects of these modules are still alive: their code must stay mapped.
  for (auto& [path, module] : loaded_) module.release();
}

void ModuleLoader::UnloadUnused() {
  for (auto it = loaded_.begin(); it != loaded_.end();) {
    auto canUnload = reinterpret_cast<DllCanUnloadNowFn>(it->second->Symbol("DllCanUnloadNow"));
    // A module that exports no DllCanUnloadNow cannot object and is dropped too. erase returns the
    // next entry, which keeps the loop valid.
    if (!canUnload || canUnload() == S_OK) {
      it = loaded_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace hostapp
