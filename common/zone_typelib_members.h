// The zone-control interface's members as the type libraries of the list
// zone and funnel chart modules describe them.
#pragma once
#include <vector>

#include "common/zone_dispids.h"
#include "platform/com/typelib.h"

// Builds a new vector on each call; an entry joins a DISPID constant to a name, a kind and a
// signature text. Nothing here ties the name to the signature, so renaming a member means editing
// both strings.
inline std::vector<TypeLibMember> ZoneControlMembers() {
  using namespace zone_dispid;
  // ResizeToPix takes its two extents by value, while the three size queries hand theirs back
  // through short pointers and keep the BOOL for the outcome.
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
