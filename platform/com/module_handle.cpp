// Module handles: the load address of the shared library (or executable)
// that contains an address, and that module's file path.
#include <dlfcn.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/auxv.h>

#include <map>
#include <mutex>

#include "platform/com/factory.h"

namespace {

// The executable's load address: the module holding its program headers.
void* ExecutableBase() {
  Dl_info info{};
  auto phdr = reinterpret_cast<const void*>(getauxval(AT_PHDR));
  if (!phdr || !dladdr(phdr, &info)) return nullptr;
  return info.dli_fbase;
}

std::string AbsolutePath(const char* path) {
  char buf[PATH_MAX];
  if (path && *path && realpath(path, buf)) return buf;
  return {};
}

}  // namespace

HINSTANCE ModuleFromAddress(const void* address) {
  Dl_info info{};
  if (!address || !dladdr(address, &info)) return nullptr;
  return reinterpret_cast<HINSTANCE>(info.dli_fbase);
}

std::string GetModuleFileName(HINSTANCE module) {
  if (!module) return {};
  Dl_info info{};
  // A module's base address lies inside it, so dladdr finds it again; a
  // handle that is no module's base is unknown.
  if (!dladdr(reinterpret_cast<const void*>(module), &info) ||
      info.dli_fbase != reinterpret_cast<void*>(module))
    return {};
  // Paths resolved once per module file name: the name the loader reports
  // may be relative to the folder the process started in.
  static std::mutex mutex;
  static std::map<std::string, std::string> resolved;
  const bool executable = info.dli_fbase == ExecutableBase();
  const std::string key =
      executable ? std::string() : std::string(info.dli_fname ? info.dli_fname : "");
  std::lock_guard<std::mutex> lock(mutex);
  auto it = resolved.find(key);
  if (it != resolved.end()) return it->second;
  std::string path = executable ? AbsolutePath("/proc/self/exe") : AbsolutePath(info.dli_fname);
  if (!path.empty()) resolved.emplace(key, path);
  return path;
}

std::string GetExecutableFileName() {
  return GetModuleFileName(reinterpret_cast<HINSTANCE>(ExecutableBase()));
}
