// The attach DLL: its resources, its application object, the page's class
// factory with its registration, and the module's own registration exports.
#include "attach/action_opp_page.h"
#include "attach/attach_app.h"
#include "attach/attach_identities.h"
#include "attach/attach_resource_ids.h"
#include "platform/mfc/class_registration.h"
#include "platform/mfc/object_factory.h"
#include "platform/tlx/com_registration.h"
#include "platform/tlx/host_registration.h"
#include "resources/attach/attach_resources.h"

namespace {

// The module's resources, from load to unload.
class ResourcesRegistration {
 public:
  ResourcesRegistration() {
    RegisterModuleResources(ThisModuleInstance(), &AttachModuleResources());
  }
  ~ResourcesRegistration() { UnregisterModuleResources(ThisModuleInstance()); }
};

// The page's factory: the COM registration of a property-page class and its
// entry in the host's list of document pages, removed in reverse order.
class ActionOppPageFactory : public CTypedObjectFactory<CActionOppPage> {
 public:
  ActionOppPageFactory() : CTypedObjectFactory(attach_id::kPageClsid, attach_id::kPageProgId) {}

  BOOL UpdateRegistry(BOOL registering) override {
    if (registering) {
      const BOOL registered = AfxOleRegisterPropertyPageClass(ThisModuleInstance(), GetClassID(),
                                                              attach_res::kPageTypeName);
      // The host's list does not decide the outcome.
      TLX_RegisterOVPropertyPage(GetClassID(), attach_res::kHostPageTitle);
      return registered;
    }
    TLX_UnRegisterOVPropertyPage(GetClassID());
    return AfxOleUnregisterObjClass(GetClassID(), GetProgID());
  }
};

// In this order: resources first, the application's start last.
ResourcesRegistration resources;
CKvrAttachApp theApp;
ActionOppPageFactory pageFactory;
AppLifetime lifetime(theApp);

}  // namespace

CKvrAttachApp& TheAttachApp() { return theApp; }

// Registration and its removal: every factory updates its own; the answer
// is S_OK whatever they answered, and there is no type library.
MODULE_EXPORT HRESULT DllRegisterServer() {
  ModuleStateScope scope(ThisModuleInstance());
  COleObjectFactory::UpdateRegistryAll(TRUE);
  return S_OK;
}

MODULE_EXPORT HRESULT DllUnregisterServer() {
  ModuleStateScope scope(ThisModuleInstance());
  COleObjectFactory::UpdateRegistryAll(FALSE);
  return S_OK;
}
