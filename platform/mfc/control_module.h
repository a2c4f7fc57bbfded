// The module object of an ActiveX control module: its start registers the
// module's class factories, its exit revokes them. Compiled into each module.
#pragma once
#include "platform/mfc/object_factory.h"

// Control containment: a module that hosts ActiveX controls in its windows
// enables it at its start (CWnd::CreateControl asks for it).
PLATFORM_API void EnableControlContainer(HINSTANCE module);
PLATFORM_API bool IsControlContainer(HINSTANCE module);
MODULE_LOCAL inline void AfxEnableControlContainer() {
  EnableControlContainer(ThisModuleInstance());
}

class COleControlModule {
 public:
  COleControlModule() = default;
  virtual ~COleControlModule() = default;
  COleControlModule(const COleControlModule&) = delete;
  COleControlModule& operator=(const COleControlModule&) = delete;

  virtual BOOL InitInstance() {
    COleObjectFactory::RegisterAll();
    return TRUE;
  }
  virtual int ExitInstance() {
    COleObjectFactory::RevokeAll();
    return 0;
  }
};

// Runs the module object's start when the module is loaded and its exit when
// it is unloaded. Define it after the module object and the factories.
class ModuleLifetime {
 public:
  explicit ModuleLifetime(COleControlModule& module) : module_(module) {
    ModuleStateScope scope(ThisModuleInstance());
    started_ = module_.InitInstance() != FALSE;
  }
  ~ModuleLifetime() {
    ModuleStateScope scope(ThisModuleInstance());
    module_.ExitInstance();
  }
  ModuleLifetime(const ModuleLifetime&) = delete;
  ModuleLifetime& operator=(const ModuleLifetime&) = delete;

  bool Started() const { return started_; }

 private:
  COleControlModule& module_;
  bool started_ = false;
};
