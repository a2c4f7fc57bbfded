// The module's resources, put together.
#include "resources/zone/zone_resources.h"

#include "common/edition.h"
#include "zone/zone_resource_ids.h"

namespace {

VersionInfo ZoneVersion() {
  VersionInfo v;
  v.fileVersion = edition::kZoneFileVersion;
  v.productVersion = edition::kZoneFileVersion;
  v.fileDescription = edition::kZoneModuleDescription;
  v.productName = edition::kZoneModuleDescription;
  v.internalName = DELIVERABLE_NAME;
  v.originalFilename = std::string(DELIVERABLE_NAME) + ".so";
  return v;
}

ModuleResources Assemble() {
  ModuleResources r;
  r.strings = ZoneStrings();
  r.dialogs = ZoneDialogs();
  r.typeLib = &ZoneTypeLib();
  r.version = ZoneVersion();
  r.bitmaps = {zone_res::kToolboxBitmap};
  r.icons = {zone_res::kAboutIcon};
  return r;
}

}  // namespace

const ModuleResources& ZoneModuleResources() {
  static const ModuleResources resources = Assemble();
  return resources;
}
