// The attach DLL's application object: a plain framework application that
// registers the module's class factories at start. It has no type library
// and takes no name of its own.
#pragma once
#include "platform/mfc/win_app.h"

class CKvrAttachApp : public CWinApp {
 public:
  BOOL InitInstance() override;
};

// The module's application object, defined beside its class factories.
CKvrAttachApp& TheAttachApp();
