// The report DLL's resource ids: its strings, the criteria dialogs and the
// sales-rep picker with their controls.
#pragma once
#include "platform/com/types.h"

namespace report_res {

// The two look-ups of a contact's type.
inline constexpr UINT kContactTypeSql = 1;
inline constexpr UINT kContactTypeDescSql = 2;
// Captions and error boxes.
inline constexpr UINT kCompanyCaption = 3;
inline constexpr UINT kCreateDatabaseError = 4;
inline constexpr UINT kCreateTableError = 5;
inline constexpr UINT kPopulateError = 6;
// Quoted literals appended to SQL texts.
inline constexpr UINT kOfficePhoneLiteral = 9;
inline constexpr UINT kHotProspectLiteral = 10;
inline constexpr UINT kOfficeAddressLiteral = 11;

// Dialog templates.
inline constexpr UINT kMonthCriteriaTemplate = 129;
inline constexpr UINT kWeekCriteriaTemplate = 132;
inline constexpr UINT kSalesRepPickerTemplate = 134;

}  // namespace report_res

// The month criteria dialog's controls.
namespace month_ctl {
inline constexpr UINT kMonth = 1000;
inline constexpr UINT kYear = 1002;
inline constexpr UINT kYearSpin = 1006;
inline constexpr UINT kPickSalesReps = 1020;
inline constexpr UINT kSalesRepName = 1022;
}  // namespace month_ctl

// The week criteria dialog's controls.
namespace week_ctl {
inline constexpr UINT kDay = 1003;
inline constexpr UINT kYearSpin = 1007;
inline constexpr UINT kMonth = 1015;
inline constexpr UINT kYear = 1016;
inline constexpr UINT kDaySpin = 1017;
inline constexpr UINT kSalesRepName = 1023;
inline constexpr UINT kPickSalesReps = 1024;
}  // namespace week_ctl

// The sales-rep picker's controls.
namespace picker_ctl {
inline constexpr UINT kSalesReps = 1019;
}  // namespace picker_ctl
