// Resource and control ids of the attach DLL.
#pragma once
#include "platform/com/types.h"

namespace attach_res {

inline constexpr UINT kPageTypeName = 1;
inline constexpr UINT kPageCaption = 2;
// Shown in the company line after a clear; kNoRecordLink appears in the contact line when the
// record table cannot be opened.
inline constexpr UINT kNoRecordAttached = 11;
inline constexpr UINT kNoRecordLink = 12;
inline constexpr UINT kSettingsMissing = 13;
inline constexpr UINT kQuestionCaption = 14;
inline constexpr UINT kAttachQuestion = 15;
// Goes to the host's list of pages, while kPageTypeName names the same page in its COM
// registration.
inline constexpr UINT kHostPageTitle = 5007;

inline constexpr UINT kPageTemplate = 7077;
inline constexpr UINT kSelectTemplate = 129;

}  // namespace attach_res

// The page's controls (dialog 7077).
namespace attach_ctl {

// Some names repeat in select_ctl with other values, kCreate being 1005 here and 3 there, so a
// source file should bring in just one of the two namespaces.
inline constexpr UINT kContactName = 1027;
inline constexpr UINT kCompanyName = 1031;
inline constexpr UINT kBranchName = 1028;
inline constexpr UINT kType = 1030;
inline constexpr UINT kSalesRep = 1039;
inline constexpr UINT kPhase = 1041;
inline constexpr UINT kCloseDate = 1043;
inline constexpr UINT kStatus = 1045;
inline constexpr UINT kRevenue = 1053;
inline constexpr UINT kRating = 1056;
inline constexpr UINT kDescription = 1103;
inline constexpr UINT kSelect = 1003;
inline constexpr UINT kClear = 1004;
inline constexpr UINT kCreate = 1005;

}  // namespace attach_ctl

// The selection dialog's controls (dialog 129).
namespace select_ctl {

inline constexpr UINT kContactLabel = 1028;
inline constexpr UINT kContactName = 1014;
inline constexpr UINT kPickContact = 1011;
inline constexpr UINT kCreate = 3;
inline constexpr UINT kListArea = 1012;
// Too large for 16 bits, so it is matched through NMHDR's idFrom and not through a command's low
// word.
inline constexpr UINT kList = 94031272;

}  // namespace select_ctl
