/*
 * Application start hands over to the framework, which registers the module's factories.
 */
#include "attach/attach_app.h"

#include "platform/mfc/object_factory.h"

BOOL CKvrAttachApp::InitInstance() {
  COleObjectFactory::RegisterAll();
  return TRUE;
}
