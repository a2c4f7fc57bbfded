// The page DLL's resources, put together.
#include "resources/pages/pages_resources.h"

#include "pages/page_identities.h"

namespace {

// Gathers the page DLL's strings, dialogs, type library and version block into one object, which
// PagesModuleResources builds on its first call and shares afterwards.
ModuleResources Assemble() {
  ModuleResources r;
  r.strings = PagesStrings();
  r.dialogs = PagesDialogs();
  // Only the address is kept; it stays valid because PagesTypeLib returns a function-local static.
  r.typeLib = &PagesTypeLib();
  r.version = MakeVersionInfo(pages_id::kFileVersion, pages_id::kModuleDescription, DELIVERABLE_NAME);
  return r;
}

}  // namespace

const ModuleResources& PagesModuleResources() {
  static const ModuleResources resources = Assemble();
  return resources;
}
