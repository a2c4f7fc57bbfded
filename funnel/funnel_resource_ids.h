// Identifiers of the funnel chart module's resources and of the controls of
// its selector bar.
#pragma once
#include "platform/com/types.h"

namespace funnel_res {

// Strings.
inline constexpr UINT kTypeName = 1;      // the control's type name
inline constexpr UINT kPageTypeName = 2;  // the property page's type name
inline constexpr UINT kPageCaption = 200;
inline constexpr UINT kDescriptiveName = 201;
inline constexpr UINT kStartView = 202;         // the view a new window shows
inline constexpr UINT kStartDetailField = 203;  // the detail field it starts with
inline constexpr UINT kStartAmountType = 204;   // the amount type it starts with
inline constexpr UINT kRotateMenuItem = 1003;
inline constexpr UINT kTableMissing = 1004;

// Dialogs.
inline constexpr UINT kAboutDialog = 1;
inline constexpr UINT kPageTemplate = 200;
inline constexpr UINT kSelectorBar = 201;
inline constexpr UINT kAboutLine = 1001;

// The selector bar's controls.
inline constexpr UINT kViewList = 204;
inline constexpr UINT kDetailList = 202;
inline constexpr UINT kPrintButton = 203;
inline constexpr UINT kAmountList = 207;

// Menu commands.
inline constexpr UINT kRotateCommand = 346;
inline constexpr UINT kEnabledCommand = 341;

// Bitmaps and icons.
inline constexpr UINT kToolboxBitmap = 1;
inline constexpr UINT kAboutIcon = 1;

}  // namespace funnel_res
