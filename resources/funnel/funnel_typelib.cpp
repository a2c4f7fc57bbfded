// The type library: the zone-control dispatch interface, its event
// interface without members, and the control's coclass.
#include "common/edition.h"
#include "common/zone_typelib_members.h"
#include "resources/funnel/funnel_resources.h"

namespace {

// Fills one description from the edition's constants: a dispatch interface with the zone control's
// members, an event interface with an empty member list, and a coclass that names both by IID.
// FunnelTypeLib runs this on its first call and returns the same object from then on.
TypeLibDescription Describe() {
  TypeLibDescription lib;
  lib.libid = edition::kFunnelTypeLib;
  lib.major = edition::kFunnelTypeLibMajor;
  lib.minor = edition::kFunnelTypeLibMinor;
  lib.name = edition::kFunnelTypeLibName;
  lib.helpString = edition::kFunnelTypeLibHelp;
  lib.helpFile = edition::kFunnelTypeLibHelpFile;
  lib.interfaces = {
      {edition::kFunnelDispatchIid, edition::kFunnelDispatchName, edition::kFunnelDispatchHelp,
       true, ZoneControlMembers()},
      {edition::kFunnelEventsIid, edition::kFunnelEventsName, edition::kFunnelEventsHelp, true,
       {}},
  };
  // The two IIDs are the same constants as in the interface list above; change them in both
  // places.
  lib.coclasses = {{edition::kFunnelCtrlClsid, edition::kFunnelCoClassName,
                    edition::kFunnelCoClassHelp, edition::kFunnelDispatchIid,
                    edition::kFunnelEventsIid, true}};
  return lib;
}

}  // namespace

const TypeLibDescription& FunnelTypeLib() {
  static const TypeLibDescription lib = Describe();
  return lib;
}
