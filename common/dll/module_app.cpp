/*
 * Brackets the base class's start and exit with registering and revoking the class factories;
 * failing to get the name does not fail the start.
 */
#include "common/dll/module_app.h"

#include "common/dll/product_string.h"
#include "platform/com/creation.h"
#include "platform/mfc/object_factory.h"

BOOL CModuleApp::InitInstance() {
  COleObjectFactory::RegisterAll();
  const BOOL started = CTLXWinApp::InitInstance();
  // COM must be up here because GetProductString creates an object.
  if (started && SUCCEEDED(CoInitialize(nullptr))) {
    const Bstr name = Bstr::Adopt(GetProductString(kShortProductNameKey));
    SetAppName(name.Str());
    CoUninitialize();
  }
  return started;
}

int CModuleApp::ExitInstance() {
  COleObjectFactory::RevokeAll();
  return CTLXWinApp::ExitInstance();
}
