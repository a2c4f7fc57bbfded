// The module's resources, put together.
#include "resources/funnel/funnel_resources.h"

#include "common/edition.h"
#include "funnel/funnel_resource_ids.h"

namespace {

// Gathers the strings, dialogs, type library, version block and the ids of the bitmap and icon
// into one object, built on first request and then shared.
ModuleResources Assemble() {
  ModuleResources r;
  r.strings = FunnelStrings();
  r.dialogs = FunnelDialogs();
  // Kept as a pointer, so the description must outlive this object.
  r.typeLib = &FunnelTypeLib();
  r.version = MakeVersionInfo(edition::kFunnelFileVersion, edition::kFunnelModuleDescription,
                              DELIVERABLE_NAME);
  r.bitmaps = {funnel_res::kToolboxBitmap};
  r.icons = {funnel_res::kAboutIcon};
  return r;
}

}  // namespace

const ModuleResources& FunnelModuleResources() {
  static const ModuleResources resources = Assemble();
  return resources;
}
