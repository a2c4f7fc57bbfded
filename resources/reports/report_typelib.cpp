// The report DLL's type library: the three report objects' dispinterfaces,
// which have no members, and their coclasses.
#include "reports/report_identities.h"
#include "resources/reports/report_resources.h"

namespace {

TypeLibDescription Describe() {
  TypeLibDescription lib;
  lib.libid = report_id::kTypeLib;
  lib.major = report_id::kTypeLibMajor;
  lib.minor = report_id::kTypeLibMinor;
  lib.name = report_id::kTypeLibName;
  lib.helpString = report_id::kTypeLibHelp;
  for (const report_id::ReportIdentity* r :
       {&report_id::kActionReport, &report_id::kGenReport, &report_id::kWeeklyAppointments}) {
    lib.interfaces.push_back({r->dispatchIid, r->dispatchName, "", true, {}});
    lib.coclasses.push_back({r->clsid, r->coClassName, r->coClassHelp, r->dispatchIid, GUID_NULL,
                             false});
  }
  return lib;
}

}  // namespace

const TypeLibDescription& ReportTypeLib() {
  static const TypeLibDescription lib = Describe();
  return lib;
}
