// A deliverable as the host meets it: loaded by path from the modules folder,
// with its entry points and resources looked up in the loaded module.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/com/creation.h"
#include "platform/com/registry.h"
#include "platform/win/resources.h"

namespace conformance {

// The module file's absolute path, as its registration writes it.
inline std::string ModulePath(const char* file) {
  return std::filesystem::canonical(std::filesystem::path(MODULE_DIR) / file).string();
}

// A key under HKEY_CLASSES_ROOT.
inline std::string Key(const std::string& tail) { return std::string(HKCR) + "\\" + tail; }

class ModuleUnderTest {
 public:
  explicit ModuleUnderTest(const char* file) {
    std::string error;
    module_ = LoadedModule::Load(ModulePath(file), &error);
    EXPECT_TRUE(module_) << error;
  }
  ~ModuleUnderTest() { delete module_; }
  ModuleUnderTest(const ModuleUnderTest&) = delete;
  ModuleUnderTest& operator=(const ModuleUnderTest&) = delete;

  // An exported entry point; null when the module or the export is missing.
  template <class Fn>
  Fn Entry(const char* name) const {
    return module_ ? reinterpret_cast<Fn>(module_->Symbol(name)) : nullptr;
  }
  const ModuleResources* Resources() const {
    return module_ ? FindModuleResources(module_->Instance()) : nullptr;
  }

 private:
  LoadedModule* module_ = nullptr;
};

}  // namespace conformance
