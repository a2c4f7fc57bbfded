// The host's own page of an activity's sheet: the activity's description,
// date and contact, read-only. It comes first on the sheet, before the
// pages that modules register for activities.
#pragma once
#include "hostapp/host_context.h"
#include "platform/com/ole.h"

namespace hostapp {

inline constexpr CLSID CLSID_HostActivityPage = MakeGuid("5A1D1003-0000-4000-8000-0000C05D0001");

ComPtr<IPropertyPage> CreateActivityPage();

}  // namespace hostapp
