// Grouping the rows into points: sorted by key in the host's array, equal
// keys summed, one point per group in the order of the keys, coloured in
// turn.
#include <charconv>
#include <climits>
#include <cstdlib>

#include "funnel/chart_words.h"
#include "funnel/funnel_ctrl.h"
#include "funnel/t_chart.h"
#include "platform/tlx/current_time.h"
#include "platform/tlx/locale_parse.h"
#include "platform/win/locale.h"

namespace {

bool IsPlainNumber(const std::string& text) {
  size_t i = text.empty() || text[0] != '-' ? 0 : 1;
  bool digits = false;
  bool point = false;
  for (; i < text.size(); ++i) {
    if (text[i] >= '0' && text[i] <= '9') {
      digits = true;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digits;
}

// An amount as the row holds it: the text the locale's conversion wrote (so
// "45000,5" under de-DE), or, failing that, the number its text begins with;
// 0 for a text that begins with none.
double AmountOf(const std::string& text, bool pointIsDecimal) {
  // A plain number ("-1234.5") where the locale's decimal separator is a
  // point reads as it stands.
  // from_chars rounds as strtod does, without its locale and prefix handling.
  if (pointIsDecimal && IsPlainNumber(text)) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
  }
  CY amount{};
  if (ParseLocaleCurrency(text, &amount)) return double(amount.int64) / 10000.0;
  return std::strtod(text.c_str(), nullptr);
}

}  // namespace

void FunnelCtrl::ChartPoints(IStringArray* rows) {
  if (!rows || !chart_) return;
  SHORT count = 0;
  rows->Count(&count);
  rows->Sort(1, 0);
  SHORT unused = 0;
  rows->Reserved1(&unused);

  std::string decimal;
  GetLocaleInfo(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, &decimal, 5);
  const bool pointIsDecimal = decimal == ".";
  const LONG series = detail_ ? 1 : 0;
  const bool monthLabels = !detail_ && view_ == chart_words::kMonthView;
  size_t pointNumber = 0;
  auto addPoint = [&](const std::string& key, double sum) {
    std::string label = key;
    if (monthLabels) {
      CQOleDateTime month;
      if (month.ParseDateTime(key)) label = month.Format("%Y-%m");
    }
    chart_->AddPoint(series, sum, label,
                     chart_words::ChartColors[pointNumber % chart_words::ChartColors.size()]);
    ++pointNumber;
  };

  std::string previous;
  double sum = 0;
  // The count is a short: at its top the items are read until they end.
  for (LONG i = 1; i <= count || count == SHRT_MAX; ++i) {
    BSTR text = nullptr;
    if (FAILED(rows->Item(i, &text))) break;
    const std::string item = Bstr::Adopt(text).Str();
    // The key may hold "|" (a name): the amount follows the last one.
    const size_t bar = item.rfind('|');
    const std::string key = bar == std::string::npos ? item : item.substr(0, bar);
    const double amount = bar == std::string::npos ? 0 : AmountOf(item.substr(bar + 1), pointIsDecimal);
    if (key == previous) {
      sum += amount;
      continue;
    }
    if (!previous.empty()) addPoint(previous, sum);
    previous = key;
    sum = amount;
  }
  if (!previous.empty() && sum > 0) addPoint(previous, sum);
}
