// The words of the funnel's chart data, per edition: the views, the detail
// fields with the column each adds and its header text, the amount types
// and the columns their amounts come from, the colours of the points.
#pragma once
#include <array>
#include <string>

#include "common/edition.h"
#include "platform/com/types.h"

namespace chart_words {

inline constexpr const char* kPhaseView = "阶段";
inline constexpr const char* kMonthView = "月份";

// A detail field: its word, the record column it adds and groups by, and
// the middle of the detail header.
struct DetailField {
  const char* word;
  const char* column;
  const char* header;
};

#if defined(EDITION_KVR)
inline constexpr std::array<DetailField, 6> kDetailFields = {{
    {"评级", "Rating", "的合同，根据评级方式，查看'"},
    {"销售代表", "SalesRep", "的合同，根据销售代表信息，查看'"},
    {"联系人", "Contact", "的合同，根据联系人信息，查看'"},
    {"合同", "ProductType", "的合同，根据合同类型，查看'"},
    {"部门", "InsideBranch", "的合同，根据部门，查看'"},
    {"行业", "Industry", "的合同，根据行业，查看'"},
}};
#else
inline constexpr std::array<DetailField, 4> kDetailFields = {{
    {"评级", "Rating", "的项目，根据评级方式，查看'"},
    {"销售代表", "SalesRep", "的项目，根据销售代表信息，查看'"},
    {"联系人", "Contact", "的项目，根据联系人信息，查看'"},
    {"项目", "OppType", "的项目，根据项目类型，查看'"},
}};
#endif

// The detail field of that word, or null.
inline const DetailField* FindDetailField(const std::string& word) {
  for (const DetailField& field : kDetailFields)
    if (word == field.word) return &field;
  return nullptr;
}

// Amount types of the contract edition.
inline constexpr const char* kRevenue = "合同额";
inline constexpr const char* kPlannedPayments = "计划到款";
inline constexpr const char* kReceivedPayments = "实收金额";
inline constexpr const char* kPurchaseCost = "采购成本";

inline constexpr const char* kDateColumn = edition::kContract ? "ContractDate" : "ForecastCloseDate";
inline constexpr const char* kSelectStart =
    edition::kContract
        ? "SELECT Contacts.ConGUID, KVR_Data.GUID, KVR_Data.Revenue, KVR_Data.ReceivedAmount, "
          "KVR_Data.ReceivableAmount, KVR_Data.PurchaseCost, KVR_Data.OtherCost"
        : "SELECT Contacts.ConGUID, PLX_Data.GUID, PLX_Data.Forecast";
inline constexpr const char* kAllContactsCaption = "所有联系人";
inline constexpr const char* kMineCaption = edition::kContract ? "我的合同" : "我的项目";
inline constexpr const char* kRollUpSuffix = edition::kContract ? " (上滚)" : " (Rolled up)";
inline constexpr const char* kPhaseHeader =
    edition::kContract ? "按阶段显示的金额" : "按阶段显示的销售额";
inline constexpr const char* kMonthHeader = edition::kContract ? "按月显示的金额" : "按月显示的销售额";
inline constexpr const char* kForecastTitle = "预测销售额";

// The colours (0x00BBGGRR) the points take in turn.
inline constexpr std::array<COLORREF, 16> ChartColors = {
    0x0000FF, 0x008000, 0x00FFFF, 0xFF0000, 0xFFFFFF, 0x808080, 0xFF00FF, 0x808000,
    0x800000, 0x000080, 0x00FF00, 0x008080, 0x800080, 0xC0C0C0, 0xFFFF00, 0x000000};

}  // namespace chart_words
