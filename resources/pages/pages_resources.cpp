// The page DLL's resources, put together.
#include "resources/pages/pages_resources.h"

#include "pages/page_identities.h"

namespace {

VersionInfo PagesVersion() {
  VersionInfo v;
  v.fileVersion = pages_id::kFileVersion;
  v.productVersion = pages_id::kFileVersion;
  v.fileDescription = pages_id::kModuleDescription;
  v.productName = pages_id::kModuleDescription;
  v.internalName = DELIVERABLE_NAME;
  v.originalFilename = std::string(DELIVERABLE_NAME) + ".so";
  return v;
}

ModuleResources Assemble() {
  ModuleResources r;
  r.strings = PagesStrings();
  r.dialogs = PagesDialogs();
  r.typeLib = &PagesTypeLib();
  r.version = PagesVersion();
  return r;
}

}  // namespace

const ModuleResources& PagesModuleResources() {
  static const ModuleResources resources = Assemble();
  return resources;
}
