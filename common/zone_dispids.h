// Dispatch identifiers of the zone-control interface, which the list zone
// and the funnel chart both serve.
#pragma once
#include "platform/com/dispatch.h"

namespace zone_dispid {

inline constexpr DISPID kWorkSpace = 1;
inline constexpr DISPID kContactSet = 2;
inline constexpr DISPID kContact = 3;
inline constexpr DISPID kInitString = 4;
inline constexpr DISPID kDescriptiveName = 5;
inline constexpr DISPID kResizeToPix = 6;
inline constexpr DISPID kExecuteCmd = 7;
inline constexpr DISPID kGetMinimumSize = 8;
inline constexpr DISPID kGetPreferredSize = 9;
inline constexpr DISPID kGetMaximumSize = 10;
inline constexpr DISPID kAboutBox = DISPID_ABOUTBOX;

}  // namespace zone_dispid
