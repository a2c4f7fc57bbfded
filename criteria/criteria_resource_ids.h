// Identifiers of the criteria DLL's resources and of the criteria page's
// controls.
#pragma once
#include "platform/com/types.h"

namespace criteria_res {

// Strings.
inline constexpr UINT kPageTypeName = 5026;  // the page class's type name
inline constexpr UINT kDisplayName = 5027;   // the object's display name
inline constexpr UINT kPageCaption = 5028;   // the page's tab

// The criteria page's dialog.
inline constexpr UINT kPageTemplate = 149;

}  // namespace criteria_res

// The criteria page's controls (dialog 149).
namespace criteria_ctl {

inline constexpr UINT kSalesRep = 1000;
inline constexpr UINT kPickSalesRep = 1029;
inline constexpr UINT kDescription = 1049;
inline constexpr UINT kStatus = 1051;
inline constexpr UINT kFirstDate = 1053;
inline constexpr UINT kSecondDate = 1054;
inline constexpr UINT kAfterLabel = 1084;
inline constexpr UINT kBeforeLabel = 1085;
inline constexpr UINT kType = 1087;
inline constexpr UINT kTypeText = 1088;
inline constexpr UINT kPhase = 1089;
inline constexpr UINT kPhaseText = 1090;
inline constexpr UINT kRevenue = 1091;
inline constexpr UINT kStatusText = 1093;

}  // namespace criteria_ctl
