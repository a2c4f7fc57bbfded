// CWinApp: the application object of a module. One per module, constructed
// with the module's other static objects; the module's start (InitInstance)
// runs once they all exist and its end (ExitInstance) before they go.
#pragma once
#include <string>

#include "platform/com/factory.h"
#include "platform/mfc/module_state.h"

class PLATFORM_API CWinApp {
 public:
  CWinApp();
  virtual ~CWinApp();
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;

  // The framework's part of the start and the end; TRUE and 0.
  virtual BOOL InitInstance();
  virtual int ExitInstance();

  // Ties the object to its module before the start: the instance handle,
  // and the application's name as the framework gives it, the module
  // file's name without folder and extension.
  void SetCurrentHandles(HINSTANCE module);
  HINSTANCE GetInstanceHandle() const { return instance_; }

  // The application's name: empty until the module is tied to it.
  const std::string& GetAppName() const { return appName_; }
  void SetAppName(std::string name) { appName_ = std::move(name); }

 private:
  HINSTANCE instance_ = nullptr;
  std::string appName_;
};

// Starts the application object when the module is loaded and ends it when
// the module is unloaded, each in the module's own state. Define it after
// the application object and the module's class factories.
class AppLifetime {
 public:
  explicit AppLifetime(CWinApp& app) : app_(app) {
    ModuleStateScope scope(ThisModuleInstance());
    app_.SetCurrentHandles(ThisModuleInstance());
    started_ = app_.InitInstance() != FALSE;
  }
  ~AppLifetime() {
    ModuleStateScope scope(ThisModuleInstance());
    app_.ExitInstance();
  }
  AppLifetime(const AppLifetime&) = delete;
  AppLifetime& operator=(const AppLifetime&) = delete;

  bool Started() const { return started_; }

 private:
  CWinApp& app_;
  bool started_ = false;
};
