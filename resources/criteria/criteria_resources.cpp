// The criteria DLL's resources, put together.
#include "resources/criteria/criteria_resources.h"

#include "criteria/criteria_identities.h"

namespace {

// Gathers the strings, dialog, type library and version block into one object, built on first
// request and then shared.
ModuleResources Assemble() {
  ModuleResources r;
  r.strings = CriteriaStrings();
  r.dialogs = CriteriaDialogs();
  // Only the address is kept, so the description must outlive this object.
  r.typeLib = &CriteriaTypeLib();
  r.version = MakeVersionInfo(criteria_id::kFileVersion, criteria_id::kModuleDescription,
                              DELIVERABLE_NAME);
  return r;
}

}  // namespace

const ModuleResources& CriteriaModuleResources() {
  static const ModuleResources resources = Assemble();
  return resources;
}
