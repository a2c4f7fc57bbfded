// The type library: the zone-control dispatch interface, its event
// interface without members, and the control's coclass.
#include "common/edition.h"
#include "resources/zone/zone_resources.h"
#include "common/zone_typelib_members.h"

namespace {

// Fills one type library description from the edition's constants, then shares it: ZoneTypeLib
// runs this builder on its first call and returns the same object on later ones.
TypeLibDescription Describe() {
  TypeLibDescription lib;
  lib.libid = edition::kZoneTypeLib;
  lib.major = edition::kZoneTypeLibMajor;
  lib.minor = edition::kZoneTypeLibMinor;
  lib.name = edition::kZoneTypeLibName;
  lib.helpString = edition::kZoneTypeLibHelp;
  lib.helpFile = edition::kZoneTypeLibHelpFile;
  lib.interfaces = {
      {edition::kZoneDispatchIid, edition::kZoneDispatchName, edition::kZoneDispatchHelp, true,
       ZoneControlMembers()},
      {edition::kZoneEventsIid, edition::kZoneEventsName, edition::kZoneEventsHelp, true, {}},
  };
  // The coclass names its interfaces by identifier alone, so both must match entries of
  // lib.interfaces above.
  lib.coclasses = {{edition::kZoneCtrlClsid, edition::kZoneCoClassName, edition::kZoneCoClassHelp,
                    edition::kZoneDispatchIid, edition::kZoneEventsIid, true}};
  return lib;
}

}  // namespace

// The local static stays valid until the program ends, so callers may keep the reference.
const TypeLibDescription& ZoneTypeLib() {
  static const TypeLibDescription lib = Describe();
  return lib;
}
