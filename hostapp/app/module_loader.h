// Deliverables loaded by name from the modules folder, for registering and
// unregistering them.
#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/com/creation.h"

namespace hostapp {

// The modules folder: $CONTACT_HOST_MODULES when set, else the folder the
// build writes the modules to.
std::string ModulesFolder();

class ModuleLoader {
 public:
  explicit ModuleLoader(std::string folder) : folder_(std::move(folder)) {}
  // Unloads what it can; a module still in use stays loaded to the end.
  ~ModuleLoader();
  ModuleLoader(const ModuleLoader&) = delete;
  ModuleLoader& operator=(const ModuleLoader&) = delete;

  // FOLDER/NAME.so; false for a name that is empty or holds a path.
  bool PathOf(const std::string& name, std::string* path) const;
  // Whether the modules folder holds the module NAME.so.
  bool Has(const std::string& name) const;
  // Loads the module (once) and calls its DllRegisterServer or
  // DllUnregisterServer. False, with `error` set, when the module cannot be
  // loaded or lacks that entry point; otherwise *hr is the entry's answer.
  bool CallRegistration(const std::string& name, bool unregister, HRESULT* hr, std::string* error);
  // Unloads the modules loaded here whose DllCanUnloadNow answers S_OK
  // (a module with live objects stays loaded).
  void UnloadUnused();

 private:
  std::string folder_;
  std::map<std::string, std::unique_ptr<LoadedModule>> loaded_;
};

}  // namespace hostapp
