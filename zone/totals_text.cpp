// The totals box's text: three lines of a caption, a tab and a total.
#include <cstdio>

#include "common/currency_text.h"
#include "platform/mfc/module_state.h"
#include "zone/zone_ctrl.h"
#include "zone/zone_resource_ids.h"

namespace {

// The total written as a number in the user's locale, as currency text.
std::string CurrencyTextOf(CY total) { return FormatCurrencyText(Variant(total).Str()); }

#if !defined(EDITION_KVR)
constexpr int64_t kUnitsPerWhole = 10000;  // currency counts ten-thousandths

// The average win probability: forecast times 100 divided by the revenue's
// integer part as a currency division, cut toward zero; 0 without revenue.
std::string PercentageOf(CY forecast, CY revenue) {
  const int64_t revenueWhole = revenue.int64 / kUnitsPerWhole;
  double percent = 0;
  if (revenueWhole != 0) {
    const __int128 quotient = __int128(forecast.int64) * 100 / revenueWhole;
    percent = double(int64_t(quotient / kUnitsPerWhole));
  }
  char text[64];
  std::snprintf(text, sizeof text, "%.0f", percent);
  return text;
}
#endif

}  // namespace

std::string ZoneCtrl::TotalsText() const {
  const std::string line1 = LoadModuleString(zone_res::kTotalsLine1);
  const std::string line2 = LoadModuleString(zone_res::kTotalsLine2);
  const std::string line3 = LoadModuleString(zone_res::kTotalsLine3);
  const CY revenue = Total("Revenue");
#if defined(EDITION_KVR)
  return line1 + CurrencyTextOf(Total("ReceivedAmount")) + "\r\n" + line2 +
         CurrencyTextOf(Total("PurchaseCost")) + "\r\n" + line3 + CurrencyTextOf(revenue);
#else
  const CY forecast = Total("Forecast");
  return line1 + CurrencyTextOf(forecast) + "\r\n" + line2 + PercentageOf(forecast, revenue) + "%" +
         "\r\n" + line3 + CurrencyTextOf(revenue);
#endif
}
