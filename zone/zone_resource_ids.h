// Identifiers of the list zone module's resources.
#pragma once
#include "platform/com/types.h"

namespace zone_res {

// Strings.
inline constexpr UINT kTypeName = 1;      // the control's type name
// Ids need to be unique only within one resource type, so the 1 of kTypeName can recur below for a
// bitmap and an icon.
inline constexpr UINT kPageTypeName = 2;  // the property page's type name
// Handed to COlePropertyPage by the page's constructor, together with kPageTemplate.
inline constexpr UINT kPageCaption = 200;
// SetInitString puts this string directly before kDefaultColumns when the host gives an empty
// text, so the two must read as one command text when joined.
inline constexpr UINT kDefaultToolBar = 203;
inline constexpr UINT kDefaultColumns = 204;
inline constexpr UINT kDeleteQuestion = 205;
inline constexpr UINT kCreateCaption = 206;
inline constexpr UINT kEditCaption = 207;
inline constexpr UINT kDuplicateCode = 209;
inline constexpr UINT kProductCaption = 40003;
inline constexpr UINT kTotalsLine1 = 210;
inline constexpr UINT kTotalsLine2 = 211;
inline constexpr UINT kTotalsLine3 = 212;
inline constexpr UINT kRollUpCaption = 213;
inline constexpr UINT kViewAllCaption = 214;
inline constexpr UINT kTableMissing = 215;
inline constexpr UINT kToolBarKeyword = 40000;
// Context menu texts.
inline constexpr UINT kMenuSetColumns = 20000;
inline constexpr UINT kMenuProperties = 20001;
inline constexpr UINT kMenuDelete = 20002;
inline constexpr UINT kMenuCreate = 20004;
inline constexpr UINT kMenuRollUp = 20005;
inline constexpr UINT kMenuAbout = 20006;
inline constexpr UINT kMenuEditCodes = 20007;
inline constexpr UINT kMenuViewAll = 20013;
inline constexpr UINT kMenuUseFilter = 20014;
inline constexpr UINT kMenuGoToContact = 20015;
inline constexpr UINT kMenuViewMine = 20017;

// Dialogs and their controls.
inline constexpr UINT kAboutDialog = 100;
inline constexpr UINT kAboutLine = 1001;
// A dialog template, not a control id like its neighbour above.
inline constexpr UINT kPageTemplate = 1058;
inline constexpr UINT kProgressDialog = 129;
inline constexpr UINT kProgressBar = 1000;
// Shares 1001 with kAboutLine, which is allowed because control ids are looked up within their own
// dialog.
inline constexpr UINT kProgressText = 1001;

// Bitmaps.
inline constexpr UINT kToolboxBitmap = 1;
// Icons.
inline constexpr UINT kAboutIcon = 1;

}  // namespace zone_res
