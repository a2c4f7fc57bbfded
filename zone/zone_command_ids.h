// The list zone's command ids: the items of its context menu, and the ids
// whose state it answers when asked.
#pragma once
#include "platform/com/types.h"

namespace zone_cmd {

// An id with no command of its own, enabled with a current row.
inline constexpr UINT kCurrentRow = 333;
inline constexpr UINT kSetColumns = 334;
inline constexpr UINT kProperties = 335;
inline constexpr UINT kDelete = 336;
inline constexpr UINT kCreate = 338;
inline constexpr UINT kRollUp = 340;
inline constexpr UINT kAbout = 341;
inline constexpr UINT kEditCodes = 342;
inline constexpr UINT kViewAll = 343;
inline constexpr UINT kUseFilter = 344;
inline constexpr UINT kGoToContact = 345;
inline constexpr UINT kViewMine = 346;

// The ids whose state the control answers itself, but for two that it
// leaves to the framework.
inline constexpr UINT kFirstState = 333;
inline constexpr UINT kLastState = 346;
inline constexpr UINT kFrameworkState1 = 337;
inline constexpr UINT kFrameworkState2 = 339;

}  // namespace zone_cmd
