/*
 * Holds the edition's criteria fields as a constant table and maps operator classes to runs of the
 * shared operator texts. EDITION_KVR selects one of two row sets at compile time, and callers
 * reach it through CriteriaRows together with CriteriaRowCount. A row's operator class is turned
 * into its permitted operators by OperatorRunOf.
 */
#include "criteria/criteria_table.h"

#include "common/edition.h"

namespace {

constexpr CriteriaFieldType kText = kCriteriaText;
constexpr CriteriaFieldType kDate = kCriteriaDate;
constexpr CriteriaFieldType kMoney = kCriteriaCurrency;
constexpr FieldList kNo = FieldList::kNone;

#if defined(EDITION_KVR)
// A macro because adjacent string literals join at compile time: T ".Status" becomes
// "KVR_Data.Status", which a pointer constant could not do.
#define T "KVR_Data"
// Position decides the field number, counted from 1, and the list loaders use 1, 2, 3 and 6
// directly, so those rows must keep their places. SalesRep has a list but is not restricted, so
// values outside the list are allowed. Fields 7 and 8 bound two different columns here.
constexpr CriteriaFieldRow kRows[] = {
    {"合同类型", T, T ".ProductType", 1, kText, 1, "=", 1, FieldList::kType},
    {"状态", T, T ".Status", 1, kText, 1, "=", 1, FieldList::kStatus},
    {"阶段", T, T ".Phase", 1, kText, 1, "=", 1, FieldList::kPhase},
    {"描述", T, T ".Description", 0, kText, 1, "=", 0, kNo},
    {"合同额", T, T ".Revenue", 0, kMoney, 1, ">=", 0, kNo},
    {"销售代表", T, T ".SalesRep", 0, kText, 1, "=", 0, FieldList::kSalesRep},
    {"创建日期", T, T ".RecCreateDate", 3, kDate, 1, ">=", 0, kNo},
    {"签约日期", T, T ".ContractDate", 3, kDate, 1, "<=", 0, kNo},
    {"合同收款日期", T, T ".ContractCloseDate", 0, kDate, 0, "<=", 0, kNo},
    {"实际收款日期", T, T ".ActualCloseDate", 0, kDate, 0, "<=", 0, kNo},
    {"已到金额", T, T ".ReceivedAmount", 0, kMoney, 0, ">=", 0, kNo},
    {"开票金额", T, T ".InvoiceAmount", 0, kMoney, 0, ">=", 0, kNo},
    {"应收帐款", T, T ".ReceivableAmount", 0, kMoney, 0, ">=", 0, kNo},
    {"采购成本", T, T ".PurchaseCost", 0, kMoney, 0, ">=", 0, kNo},
    {"其它成本", T, T ".OtherCost", 0, kMoney, 0, ">=", 0, kNo},
    {"合同号", T, T ".ContractNum", 0, kText, 1, "=", 0, kNo},
    {"部门", T, T ".InsideBranch", 0, kText, 1, "=", 0, kNo},
    {"行业", T, T ".Industry", 0, kText, 1, "=", 0, kNo},
    {"备注", T, T ".Comment", 0, kText, 1, "=", 0, kNo},
};
#undef T
#else
#define T "PLX_Data"
// Fields 7 and 8 are the lower and the upper bound of one column.
constexpr CriteriaFieldRow kRows[] = {
    {"类型", T, T ".OppType", 1, kText, 1, "=", 1, FieldList::kType},
    {"状态", T, T ".Status", 1, kText, 1, "=", 1, FieldList::kStatus},
    {"阶段", T, T ".Phase", 1, kText, 1, "=", 1, FieldList::kPhase},
    {"描述", T, T ".Description", 0, kText, 1, "=", 0, kNo},
    {"潜在销售额", T, T ".Revenue", 0, kMoney, 1, ">=", 0, kNo},
    {"销售代表", T, T ".SalesRep", 0, kText, 1, "=", 0, FieldList::kSalesRep},
    {"创建", T, T ".RecCreateDate", 3, kDate, 1, ">=", 0, kNo},
    {"创建", T, T ".RecCreateDate", 3, kDate, 1, "<=", 0, kNo},
    {"评级", T, T ".Rating", 1, kText, 1, "=", 0, kNo},
    {"原因", T, T ".Reason", 1, kText, 1, "=", 0, kNo},
    {"预计完成日期", T, T ".ForecastCloseDate", 0, kDate, 0, "<=", 0, kNo},
    {"实际完成日期", T, T ".ActualCloseDate", 0, kDate, 0, "<=", 0, kNo},
    {"预测额", T, T ".Forecast", 0, kMoney, 0, ">=", 0, kNo},
};
#undef T
#endif

}  // namespace

const CriteriaFieldRow* CriteriaRows() { return kRows; }

// Derived from the array, so it follows when rows are added or removed.
SHORT CriteriaRowCount() { return SHORT(sizeof kRows / sizeof kRows[0]); }

// Each run indexes `kOperatorTexts` and must change with it. Class 3 is {0, 6}, "=" to ">=",
// without the Like pair; class 2 is {6, 4}, "Like", "Not Like" and the repeated "=" and "<>",
// ending exactly at the tenth text. Each row's default operator lies within its class's run. An
// unknown class leaves `run` untouched.
bool OperatorRunOf(SHORT operatorClass, OperatorRun* run) {
  switch (operatorClass) {
    case 0: *run = {0, 8}; return true;
    case 1: *run = {0, 2}; return true;
    case 2: *run = {6, 4}; return true;
    case 3: *run = {0, 6}; return true;
    default: return false;
  }
}
