// The module: its identities, its resources, its module object and its two
// class factories. The factories and the exported entry points are the
// shared control module's.
#include "zone/zone_module.h"

#include "common/control_module/control_module.h"
#include "common/edition.h"
#include "platform/tlx/resource_links.h"
#include "resources/zone/zone_resources.h"
#include "zone/zone_ctrl.h"
#include "zone/zone_prop_page.h"
#include "zone/zone_resource_ids.h"

const ControlModuleIdentity& ThisControlModule() {
  static const ControlModuleIdentity identity{edition::kZoneCtrlClsid,
                                              edition::kZoneCtrlProgId,
                                              edition::kZonePageClsid,
                                              edition::kZonePageProgId,
                                              edition::kZoneTypeLib,
                                              edition::kZoneTypeLibMajor,
                                              edition::kZoneTypeLibMinor,
                                              zone_res::kTypeName,
                                              zone_res::kPageTypeName,
                                              zone_res::kToolboxBitmap,
                                              ZoneCtrl::ClassInfoOfEdition().miscStatus};
  return identity;
}

namespace {

// In this order: resources first, the module's start last.
ModuleResourcesRegistration resources(ZoneModuleResources());
ZoneModule theModule;
ControlClassFactory<ZoneCtrl> controlFactory;
PageClassFactory<ZonePropPage> pageFactory;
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
