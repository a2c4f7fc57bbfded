// The report DLL's application object: the module application over the
// report type library, adding nothing of its own.
#pragma once
#include "common/dll/module_app.h"

class CReportsApp : public CModuleApp {
 public:
  CReportsApp();

  BOOL InitInstance() override;
  int ExitInstance() override;
};
