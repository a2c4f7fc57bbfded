// The report DLL's resources, put together.
#include "resources/reports/report_resources.h"

#include "reports/report_identities.h"

namespace {

// Gathers the report DLL's strings, dialogs, type library and version block into one object, which
// ReportModuleResources builds on its first call and shares afterwards.
ModuleResources Assemble() {
  ModuleResources r;
  r.strings = ReportStrings();
  r.dialogs = ReportDialogs();
  // Only the address is kept; ReportTypeLib returns a function-local static, so it stays valid.
  r.typeLib = &ReportTypeLib();
  r.version = MakeVersionInfo(report_id::kFileVersion, report_id::kModuleDescription,
                              DELIVERABLE_NAME);
  return r;
}

}  // namespace

const ModuleResources& ReportModuleResources() {
  static const ModuleResources resources = Assemble();
  return resources;
}
