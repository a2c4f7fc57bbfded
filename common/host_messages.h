// The host's registered window messages. Every module registers the same 23
// names when it is loaded; the same name gives the same identifier in every
// module, which is how the host and the pages agree on them.
#pragma once
#include <array>

#include "platform/com/types.h"

inline constexpr int kHostMessageCount = 23;

// The names, in the order they are registered.
extern const std::array<const char*, kHostMessageCount> kHostMessageNames;

struct HostMessageIds {
  UINT propertyChanged;
  UINT accelerator;
  UINT command;
  UINT tab;
  UINT show;
  UINT apply;
  UINT createOcx;
  UINT getOcxInfo;
  UINT generalPageInfo;
  UINT setPropertyPageModified;
  UINT validation;
  UINT pageInfo;
  UINT docInfo;
  UINT setStartDate;
  UINT disablePropertyPage;
  UINT getAlarmInfo;
  UINT passAddress;
  UINT contactListChanged;
  UINT userListChanged;
  UINT flushDialogData;
  UINT userCancel;
  UINT reReadData;
  UINT setReadOnlyFields;
};

// The identifiers this module registered at load; fixed until it is unloaded.
const HostMessageIds& HostMessages();
// The same, by position in kHostMessageNames.
UINT HostMessageId(int index);
