// The criteria DLL: its resources, its application object, and the class
// factories of the criteria object and its page with their registration, in
// the order they come to life.
#include "criteria/criteria_app.h"
#include "criteria/criteria_identities.h"
#include "criteria/criteria_object.h"
#include "criteria/criteria_page.h"
#include "criteria/criteria_resource_ids.h"
#include "platform/mfc/class_registration.h"
#include "platform/mfc/object_factory.h"
#include "platform/tlx/aux_data.h"
#include "platform/mfc/win_app.h"
#include "platform/tlx/com_registration.h"
#include "resources/criteria/criteria_resources.h"

namespace {

// The module's resources, from load to unload.
class ResourcesRegistration {
 public:
  ResourcesRegistration() {
    RegisterModuleResources(ThisModuleInstance(), &CriteriaModuleResources());
  }
  ~ResourcesRegistration() { UnregisterModuleResources(ThisModuleInstance()); }
};

// The criteria object's factory: an automation class with its type library.
class CriteriaObjectFactory : public CTypedObjectFactory<CRITERIA_CLASS> {
 public:
  CriteriaObjectFactory()
      : CTypedObjectFactory(criteria_id::kObjectClsid, criteria_id::kObjectProgId) {}

  BOOL UpdateRegistry(BOOL registering) override {
    if (registering)
      return AfxOleRegisterObjClass(ThisModuleInstance(), GetClassID(), GetProgID(),
                                    criteria_id::kTypeLib, criteria_id::kTypeLibMajor,
                                    criteria_id::kTypeLibMinor);
    return AfxOleUnregisterObjClass(GetClassID(), GetProgID());
  }
};

// The page's factory: a property-page class.
class CriteriaPageFactory : public CTypedObjectFactory<CRITERIA_PAGE_CLASS> {
 public:
  CriteriaPageFactory() : CTypedObjectFactory(criteria_id::kPageClsid, criteria_id::kPageProgId) {}

  BOOL UpdateRegistry(BOOL registering) override {
    if (registering)
      return AfxOleRegisterPropertyPageClass(ThisModuleInstance(), GetClassID(),
                                             criteria_res::kPageTypeName);
    return AfxOleUnregisterObjClass(GetClassID(), GetProgID());
  }
};

// In this order: resources first, the application's start last.
ResourcesRegistration resources;
TLX_AUX_DATA auxData;
CCriteriaApp theApp;
CriteriaObjectFactory objectFactory;
CriteriaPageFactory pageFactory;
AppLifetime lifetime(theApp);

}  // namespace

CModuleApp& TheModuleApp() { return theApp; }
