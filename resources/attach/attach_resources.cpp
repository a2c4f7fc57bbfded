// The attach DLL's resources, put together.
#include "resources/attach/attach_resources.h"

#include "common/edition.h"

namespace {

// Gathers the strings, dialogs and version block into one object, which is built on the first
// request and shared by later callers; the edition picks the module description.
ModuleResources Assemble() {
  ModuleResources r;
  r.strings = AttachStrings();
  r.dialogs = AttachDialogs();
  r.version = MakeVersionInfo("7.1.6.84",
                              edition::kContract ? "Kvr Attach Module" : "Plx Attach Module",
                              DELIVERABLE_NAME);
  return r;
}

}  // namespace

const ModuleResources& AttachModuleResources() {
  static const ModuleResources resources = Assemble();
  return resources;
}
