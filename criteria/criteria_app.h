// The criteria DLL's application object: the module application, named
// after the host's product.
#pragma once
#include "common/dll/module_app.h"

class CCriteriaApp : public CModuleApp {
 public:
  CCriteriaApp();

  BOOL InitInstance() override;
};
