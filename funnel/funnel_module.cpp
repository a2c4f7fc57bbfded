// The module: its identities, its resources, its module object and its two
// class factories. The factories and the exported entry points are the
// shared control module's.
#include "funnel/funnel_module.h"

#include "common/control_module/control_module.h"
#include "common/edition.h"
#include "funnel/funnel_ctrl.h"
#include "funnel/funnel_prop_page.h"
#include "funnel/funnel_resource_ids.h"
#include "platform/tlx/resource_links.h"
#include "resources/funnel/funnel_resources.h"

const ControlModuleIdentity& ThisControlModule() {
  static const ControlModuleIdentity identity{edition::kFunnelCtrlClsid,
                                              edition::kFunnelProgId,
                                              edition::kFunnelPageClsid,
                                              edition::kFunnelPageProgId,
                                              edition::kFunnelTypeLib,
                                              edition::kFunnelTypeLibMajor,
                                              edition::kFunnelTypeLibMinor,
                                              funnel_res::kTypeName,
                                              funnel_res::kPageTypeName,
                                              funnel_res::kToolboxBitmap,
                                              FunnelCtrl::ClassInfoOfEdition().miscStatus};
  return identity;
}

namespace {

// In this order: resources first, the module's start last.
ModuleResourcesRegistration resources(FunnelModuleResources());
FunnelModule theModule;
ControlClassFactory<FunnelCtrl> controlFactory;
PageClassFactory<FunnelPropPage> pageFactory;
ModuleLifetime lifetime(theModule);

}  // namespace

BOOL FunnelModule::InitInstance() {
  const BOOL started = COleControlModule::InitInstance();
  if (started) {
    // The funnel hosts the charting control in its window.
    AfxEnableControlContainer();
    Link_TLXVisual_Resources();
    Link_TLXResSV_Resources();
  }
  return started;
}

int FunnelModule::ExitInstance() { return COleControlModule::ExitInstance(); }
