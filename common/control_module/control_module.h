// The ActiveX control module that the list zone and the funnel chart share:
// one control class and its property page per module, their class
// factories with their registry updates, and the module's exported entry
// points. Each module names its identities and defines its module object.
#pragma once
#include <string>

#include "platform/com/registration.h"
#include "platform/mfc/control_module.h"
#include "platform/tlx/host_registration.h"
#include "platform/win/resources.h"

// What tells one control module from another.
struct ControlModuleIdentity {
  CLSID controlClsid;
  const char* controlProgId;
  CLSID pageClsid;
  const char* pageProgId;
  GUID typeLib;
  WORD typeLibMajor;
  WORD typeLibMinor;
  UINT typeNameString;      // the control's type name
  UINT pageTypeNameString;  // the page's type name
  UINT toolboxBitmap;
  DWORD miscStatus;
};

// The identities of the module this is compiled into; each module defines it.
const ControlModuleIdentity& ThisControlModule();

inline constexpr const char* kControlThreadingModel = "Apartment";

// The control's factory: registering enters the control into the host's
// list of zones first (its answer decides nothing), then the class.
template <class Control>
class ControlClassFactory : public COleObjectFactory {
 public:
  ControlClassFactory()
      : COleObjectFactory(ThisControlModule().controlClsid, ThisControlModule().controlProgId) {}

  BOOL UpdateRegistry(BOOL registering) override {
    const ControlModuleIdentity& id = ThisControlModule();
    const HINSTANCE module = ThisModuleInstance();
    if (registering) {
      TLX_RegisterOVZoneCtrl(GetProgID(), 1, 0);
      const std::string typeName = LoadResourceString(module, id.typeNameString);
      return RegisterControlClass(module, GetClassID(), GetProgID(), typeName.c_str(),
                                  id.toolboxBitmap, kControlThreadingModel, id.miscStatus,
                                  id.typeLib, id.typeLibMajor, id.typeLibMinor);
    }
    TLX_UnRegisterOVZoneCtrl(GetProgID());
    return UnregisterClass(GetClassID(), GetProgID());
  }

 protected:
  ComPtr<IUnknown> CreateObject() override {
    auto* control = new ComInstance<Control>();
    control->ResetState();
    return ComPtr<IUnknown>::Adopt(static_cast<IUnknown*>(control->GetInterface(IUnknown::iid)));
  }
};

// The general property page's factory. Unregistering removes the page's
// class id only (the list zone's editions share it).
template <class Page>
class PageClassFactory : public CTypedObjectFactory<Page> {
 public:
  PageClassFactory()
      : CTypedObjectFactory<Page>(ThisControlModule().pageClsid, ThisControlModule().pageProgId) {}

  BOOL UpdateRegistry(BOOL registering) override {
    const HINSTANCE module = ThisModuleInstance();
    if (registering) {
      const std::string typeName =
          LoadResourceString(module, ThisControlModule().pageTypeNameString);
      return RegisterPropertyPageClass(module, this->GetClassID(), typeName.c_str(),
                                       kControlThreadingModel);
    }
    return UnregisterClass(this->GetClassID(), nullptr);
  }
};

// The module's resources, from load to unload.
class ModuleResourcesRegistration {
 public:
  explicit ModuleResourcesRegistration(const ModuleResources& resources) {
    RegisterModuleResources(ThisModuleInstance(), &resources);
  }
  ~ModuleResourcesRegistration() { UnregisterModuleResources(ThisModuleInstance()); }
  ModuleResourcesRegistration(const ModuleResourcesRegistration&) = delete;
  ModuleResourcesRegistration& operator=(const ModuleResourcesRegistration&) = delete;
};
