// The module's resources, put together.
#include "resources/zone/zone_resources.h"

#include "common/edition.h"
#include "zone/zone_resource_ids.h"

namespace {

// Gathers the zone module's strings, dialogs, type library and version block with its bitmap and
// icon ids; ZoneModuleResources builds the object on its first call and shares it afterwards.
ModuleResources Assemble() {
  ModuleResources r;
  r.strings = ZoneStrings();
  r.dialogs = ZoneDialogs();
  // Only the address is kept, so the object behind it must live as long as these resources.
  r.typeLib = &ZoneTypeLib();
  r.version = MakeVersionInfo(edition::kZoneFileVersion, edition::kZoneModuleDescription, DELIVERABLE_NAME);
  r.bitmaps = {zone_res::kToolboxBitmap};
  r.icons = {zone_res::kAboutIcon};
  return r;
}

}  // namespace

const ModuleResources& ZoneModuleResources() {
  static const ModuleResources resources = Assemble();
  return resources;
}
