// The module: its resources, its module object, its class factories and its
// exported entry points.
#include "zone/zone_module.h"

#include "common/edition.h"
#include "platform/com/registration.h"
#include "platform/mfc/typelib_registration.h"
#include "platform/tlx/host_registration.h"
#include "platform/tlx/resource_links.h"
#include "resources/zone/zone_resources.h"
#include "zone/zone_ctrl.h"
#include "zone/zone_prop_page.h"
#include "zone/zone_resource_ids.h"

namespace {

constexpr const char* kThreadingModel = "Apartment";

// The module's resources, from load to unload.
class ResourcesRegistration {
 public:
  ResourcesRegistration() { RegisterModuleResources(ThisModuleInstance(), &ZoneModuleResources()); }
  ~ResourcesRegistration() { UnregisterModuleResources(ThisModuleInstance()); }
};

class ControlFactory : public COleObjectFactory {
 public:
  ControlFactory() : COleObjectFactory(edition::kZoneCtrlClsid, edition::kZoneCtrlProgId) {}

  BOOL UpdateRegistry(BOOL registering) override {
    const HINSTANCE module = ThisModuleInstance();
    if (registering) {
      // The host's list of zones; its answer does not decide the outcome.
      TLX_RegisterOVZoneCtrl(GetProgID(), 1, 0);
      const std::string typeName = LoadResourceString(module, zone_res::kTypeName);
      return RegisterControlClass(module, GetClassID(), GetProgID(), typeName.c_str(),
                                  zone_res::kToolboxBitmap, kThreadingModel,
                                  ZoneCtrl::ClassInfoOfEdition().miscStatus, edition::kZoneTypeLib,
                                  edition::kZoneTypeLibMajor, edition::kZoneTypeLibMinor);
    }
    TLX_UnRegisterOVZoneCtrl(GetProgID());
    return UnregisterClass(GetClassID(), GetProgID());
  }

 protected:
  ComPtr<IUnknown> CreateObject() override {
    auto* control = new ComInstance<ZoneCtrl>();
    control->ResetState();
    return ComPtr<IUnknown>::Adopt(static_cast<IUnknown*>(control->GetInterface(IUnknown::iid)));
  }
};

class PageFactory : public CTypedObjectFactory<ZonePropPage> {
 public:
  PageFactory() : CTypedObjectFactory(edition::kZonePageClsid, edition::kZonePageProgId) {}

  BOOL UpdateRegistry(BOOL registering) override {
    const HINSTANCE module = ThisModuleInstance();
    if (registering) {
      const std::string typeName = LoadResourceString(module, zone_res::kPageTypeName);
      return RegisterPropertyPageClass(module, GetClassID(), typeName.c_str(), kThreadingModel);
    }
    // Both editions share the page class: either one removes it.
    return UnregisterClass(GetClassID(), nullptr);
  }
};

// In this order: resources first, the module's start last.
ResourcesRegistration resources;
ZoneModule theModule;
ControlFactory controlFactory;
PageFactory pageFactory;
ModuleLifetime lifetime(theModule);

}  // namespace

BOOL ZoneModule::InitInstance() {
  const BOOL started = COleControlModule::InitInstance();
  if (started) {
    Link_TLXVisual_Resources();
    Link_TLXResSV_Resources();
  }
  return started;
}

int ZoneModule::ExitInstance() { return COleControlModule::ExitInstance(); }

MODULE_EXPORT HRESULT DllGetClassObject(REFCLSID clsid, REFIID riid, void** ppv) {
  ModuleStateScope scope(ThisModuleInstance());
  return COleObjectFactory::GetClassObject(clsid, riid, ppv);
}

MODULE_EXPORT HRESULT DllCanUnloadNow() {
  ModuleStateScope scope(ThisModuleInstance());
  return ModuleCanUnload() ? S_OK : S_FALSE;
}

MODULE_EXPORT HRESULT DllRegisterServer() {
  const HINSTANCE module = ThisModuleInstance();
  ModuleStateScope scope(module);
  if (!RegisterModuleTypeLib(module, edition::kZoneTypeLib, nullptr)) return SELFREG_E_TYPELIB;
  if (!COleObjectFactory::UpdateRegistryAll(TRUE)) return SELFREG_E_CLASS;
  return S_OK;
}

MODULE_EXPORT HRESULT DllUnregisterServer() {
  ModuleStateScope scope(ThisModuleInstance());
  if (FAILED(UnRegisterTypeLib(edition::kZoneTypeLib, edition::kZoneTypeLibMajor,
                               edition::kZoneTypeLibMinor, 0, SYS_WIN32)))
    return SELFREG_E_TYPELIB;
  if (!COleObjectFactory::UpdateRegistryAll(FALSE)) return SELFREG_E_CLASS;
  return S_OK;
}
