// The type library: the zone-control dispatch interface, its event
// interface without members, and the control's coclass.
#include "common/edition.h"
#include "resources/zone/zone_resources.h"
#include "zone/zone_dispids.h"

namespace {

std::vector<TypeLibMember> ZoneControlMembers() {
  using namespace zone_dispid;
  return {
      {kWorkSpace, "WorkSpace", "property", "IDispatch* WorkSpace"},
      {kContactSet, "ContactSet", "property", "IDispatch* ContactSet"},
      {kContact, "Contact", "property", "IDispatch* Contact"},
      {kInitString, "InitString", "property", "BSTR InitString"},
      {kDescriptiveName, "DescriptiveName", "property", "BSTR DescriptiveName"},
      {kResizeToPix, "ResizeToPix", "method", "void ResizeToPix(short nWidth, short nHeight)"},
      {kExecuteCmd, "ExecuteCmd", "method", "BOOL ExecuteCmd(BSTR* bsCmd)"},
      {kGetMinimumSize, "GetMinimumSize", "method",
       "BOOL GetMinimumSize(short* nWidth, short* nHeight)"},
      {kGetPreferredSize, "GetPreferredSize", "method",
       "BOOL GetPreferredSize(short* nWidth, short* nHeight)"},
      {kGetMaximumSize, "GetMaximumSize", "method",
       "BOOL GetMaximumSize(short* nWidth, short* nHeight)"},
      {kAboutBox, "AboutBox", "method", "void AboutBox()"},
  };
}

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
  lib.coclasses = {{edition::kZoneCtrlClsid, edition::kZoneCoClassName, edition::kZoneCoClassHelp,
                    edition::kZoneDispatchIid, edition::kZoneEventsIid, true}};
  return lib;
}

}  // namespace

const TypeLibDescription& ZoneTypeLib() {
  static const TypeLibDescription lib = Describe();
  return lib;
}
