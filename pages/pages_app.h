// The page DLL's application object: the module application, named after
// the host's product through the module's own name format.
#pragma once
#include "common/dll/module_app.h"

class CPagesApp : public CModuleApp {
 public:
  CPagesApp();

  BOOL InitInstance() override;
  int ExitInstance() override;
};
