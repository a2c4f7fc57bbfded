// Identifiers of the page DLL's resources and of the record page's
// controls.
#pragma once
#include "platform/com/types.h"

namespace pages_res {

// Strings.
inline constexpr UINT kAppNameFormat = 1;        // "%s", filled with the product name
inline constexpr UINT kRecordPageTypeName = 2;   // the record page's type name
inline constexpr UINT kRecordPageCaption = 500;  // the record page's tab
inline constexpr UINT kStatusActive = 512;       // a new record's status
inline constexpr UINT kRecordNotSaved = 530;     // a save failed
inline constexpr UINT kFieldNotStorable = 531;   // "%s": the column whose value cannot be stored
inline constexpr UINT kRowNotWritten = 532;      // "%s": the record set's error code
inline constexpr UINT kInvalidInput = 57708;     // an amount that is none

// The coach page and the strategy page (opportunity edition).
inline constexpr UINT kStrategyPageTypeName = 4;  // "RIRIZI.CQPlxStrategyPage"
inline constexpr UINT kCoachPageTypeName = 6;
inline constexpr UINT kStrategyPageCaption = 501;
inline constexpr UINT kCoachPageCaption = 510;
inline constexpr UINT kCoachStatusLabel = 513;  // the coach text's labels
inline constexpr UINT kCoachReasonLabel = 514;
inline constexpr UINT kCoachRatingLabel = 515;
inline constexpr UINT kCoachPhaseLabel = 516;
inline constexpr UINT kCoachTypeLabel = 517;
inline constexpr UINT kStrategyPageTemplate = 131;
inline constexpr UINT kCoachPageTemplate = 133;

// The record page's dialog.
inline constexpr UINT kRecordPageTemplate = 7080;

// The payment-item page and its dialog (contract edition).
inline constexpr UINT kPayItemPageTypeName = 7;    // "RIRIZI.CPayItemPage"
inline constexpr UINT kPayItemPageCaption = 505;   // the page's tab
inline constexpr UINT kPayItemHostCaption = 518;   // its caption in the host's list
inline constexpr UINT kPlanPaidTitle = 57711;      // the list's column titles, in order
inline constexpr UINT kPlanPaidDateTitle = 57712;
inline constexpr UINT kRealPaidTitle = 57713;
inline constexpr UINT kRealPaidDateTitle = 57714;
inline constexpr UINT kInvoiceTitle = 57715;
inline constexpr UINT kInvoiceDateTitle = 57716;
inline constexpr UINT kPayItemPageTemplate = 7081;
inline constexpr UINT kPayItemDialogTemplate = 134;

}  // namespace pages_res

// The coach page's one edit (dialog 133).
namespace coach_ctl {
inline constexpr UINT kCoachText = 1020;
}  // namespace coach_ctl

// The strategy page's edits (dialog 131).
namespace strategy_ctl {
inline constexpr UINT kObjectives = 1023;
inline constexpr UINT kCompetition = 1022;
}  // namespace strategy_ctl

// The payment-item page's controls (dialog 7081).
namespace payitem_page_ctl {

inline constexpr UINT kListTopLeft = 1039;      // marks where the list starts
inline constexpr UINT kListBottomRight = 1040;  // and where it ends
inline constexpr UINT kList = 6990;
inline constexpr UINT kNew = 1022;
inline constexpr UINT kEdit = 1023;
inline constexpr UINT kDelete = 1021;

}  // namespace payitem_page_ctl

// The payment-item dialog's controls (dialog 134).
namespace payitem_dlg_ctl {

inline constexpr UINT kPlanPaidAmount = 1041;
inline constexpr UINT kPlanPaidDate = 1050;
inline constexpr UINT kRealPaidAmount = 1044;
inline constexpr UINT kRealPaidDate = 1052;
inline constexpr UINT kInvoiceAmount = 1046;
inline constexpr UINT kInvoiceDate = 1054;
inline constexpr UINT kContact = 1049;
inline constexpr UINT kPickContact = 1021;
inline constexpr UINT kEmployee = 1048;
inline constexpr UINT kPickEmployee = 1029;
inline constexpr UINT kComment = 1043;

}  // namespace payitem_dlg_ctl

// The record page's controls (dialog 7080). Ids shared by the editions name
// the same field in both unless the comment says otherwise.
namespace record_ctl {

inline constexpr UINT kTitle = 1019;
inline constexpr UINT kRecordIcon = 1045;
inline constexpr UINT kSecondIcon = 1046;
inline constexpr UINT kType = 1027;  // ProductType / OppType
inline constexpr UINT kDescription = 1018;
inline constexpr UINT kContact = 1028;
inline constexpr UINT kPickContact = 1021;
inline constexpr UINT kSalesRep = 1032;
inline constexpr UINT kPickSalesRep = 1029;
inline constexpr UINT kIncludeInRollup = 1054;
inline constexpr UINT kRevenue = 1011;
inline constexpr UINT kStatus = 1016;
inline constexpr UINT kPhase = 1024;
inline constexpr UINT kActualCloseDate = 1017;
inline constexpr UINT kActualCloseLabel = 1055;
inline constexpr UINT kCloseDate = 1015;  // ContractCloseDate / ForecastCloseDate
inline constexpr UINT kCreateUid = 1022;
inline constexpr UINT kCreateDate = 1025;
inline constexpr UINT kUpdateDate = 1026;
inline constexpr UINT kUpdateUid = 1030;

// Contract page only.
inline constexpr UINT kContractNum = 1012;
inline constexpr UINT kInsideBranch = 1037;
inline constexpr UINT kIndustry = 1038;
inline constexpr UINT kReceivedAmount = 1023;
inline constexpr UINT kInvoiceAmount = 1031;
inline constexpr UINT kReceivableAmount = 1033;
inline constexpr UINT kPurchaseCost = 1034;
inline constexpr UINT kOtherCost = 1035;
inline constexpr UINT kContractDate = 1020;
inline constexpr UINT kComment = 1036;

// Opportunity page only.
inline constexpr UINT kRating = 1023;
inline constexpr UINT kProbability = 1013;
inline constexpr UINT kProbabilitySpin = 1031;
inline constexpr UINT kForecast = 1014;
inline constexpr UINT kReason = 1020;
inline constexpr UINT kReasonLabel = 1051;

}  // namespace record_ctl
