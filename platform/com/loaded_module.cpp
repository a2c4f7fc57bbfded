// Shared libraries loaded by path, and the process-wide table of loaded
// in-process servers.
#include <dlfcn.h>
#include <link.h>

#include <map>
#include <memory>
#include <mutex>

#include "platform/com/creation.h"
#include "platform/com/module_table.h"

LoadedModule* LoadedModule::Load(const std::string& path, std::string* error) {
  if (path.empty()) {
    if (error) *error = "empty module path";
    return nullptr;
  }
  // Each module keeps its own symbols (RTLD_LOCAL): two editions of one
  // deliverable may be loaded side by side.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    if (error) {
      const char* why = dlerror();
      *error = why ? why : "cannot load " + path;
    }
    return nullptr;
  }
  LoadedModule* m = new LoadedModule();
  m->handle_ = handle;
  m->path_ = path;
  return m;
}

void* LoadedModule::Symbol(const char* name) const {
  if (!handle_ || !name) return nullptr;
  return dlsym(handle_, name);
}

HINSTANCE LoadedModule::Instance() const {
  if (!handle_) return nullptr;
  // The module's dynamic section lies inside it, whatever it exports.
  link_map* map = nullptr;
  if (dlinfo(handle_, RTLD_DI_LINKMAP, &map) != 0 || !map) return nullptr;
  return ModuleFromAddress(map->l_ld);
}

void LoadedModule::Unload() {
  if (handle_) dlclose(handle_);
  handle_ = nullptr;
}

LoadedModule::~LoadedModule() { Unload(); }

namespace module_table {
namespace {

struct Table {
  std::mutex mutex;
  std::map<std::string, std::unique_ptr<LoadedModule>> modules;
};

Table& TheTable() {
  // Never destroyed: modules stay loaded until the process ends, as static
  // destructors of the modules themselves may still run at exit.
  static Table* table = new Table;
  return *table;
}

}  // namespace

LoadedModule* Get(const std::string& path, std::string* error) {
  Table& t = TheTable();
  std::lock_guard<std::mutex> lock(t.mutex);
  auto it = t.modules.find(path);
  if (it != t.modules.end()) return it->second.get();
  LoadedModule* m = LoadedModule::Load(path, error);
  if (!m) return nullptr;
  t.modules.emplace(path, std::unique_ptr<LoadedModule>(m));
  return m;
}

void FreeUnused() {
  Table& t = TheTable();
  std::lock_guard<std::mutex> lock(t.mutex);
  for (auto it = t.modules.begin(); it != t.modules.end();) {
    auto canUnload = reinterpret_cast<DllCanUnloadNowFn>(it->second->Symbol("DllCanUnloadNow"));
    if (canUnload && canUnload() == S_OK)
      it = t.modules.erase(it);
    else
      ++it;
  }
}

}  // namespace module_table
