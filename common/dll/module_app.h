// The application object of the page, criteria and report DLLs: it
// registers the module's class factories at start, names the application
// after the host's product, and revokes the factories at exit.
#pragma once
#include "platform/tlx/tlx_win_app.h"

class CModuleApp : public CTLXWinApp {
 public:
  using CTLXWinApp::CTLXWinApp;

  BOOL InitInstance() override;
  int ExitInstance() override;
};

// The module's application object; each DLL defines it beside its class
// factories.
CModuleApp& TheModuleApp();
