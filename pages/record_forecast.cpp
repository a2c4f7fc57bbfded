// The opportunity page's forecast: the potential revenue times the win
// probability, recomputed when either is left, when a rating sets the
// probability and when a closing status fixes it. Amounts are computed from
// the values their texts parse to in the user's locale, never from their
// texts, so that no separator of one form is read in another.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "common/currency_text.h"
#include "common/quick_pick.h"
#include "common/sql_literal.h"
#include "pages/code_lookup.h"
#include "pages/page_resource_ids.h"
#include "pages/product_caption.h"
#include "pages/record_page.h"
#include "platform/mfc/module_state.h"
#include "platform/tlx/locale_parse.h"
#include "platform/win/controls.h"
#include "platform/win/modal.h"

#if !defined(EDITION_KVR)
namespace {

using namespace record_ctl;

constexpr double kMaxProbability = 100;

bool IsBlank(const std::string& text) {
  return text.find_first_not_of(" \t") == std::string::npos;
}

// The probability as typed: its leading number, held to 0..100.
double Probability(const std::string& text) {
  const double p = std::strtod(text.c_str(), nullptr);
  if (p > kMaxProbability) return kMaxProbability;
  return p < 0 ? 0 : p;
}

std::string Formatted(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// The forecast to the cent, as "%5.2f" would round it.
CY ForecastOf(CY revenue, double probability) {
  const double cents = std::round(double(revenue.int64) * probability / 100.0 / 100.0);
  CY forecast{};
  forecast.int64 = int64_t(cents) * 100;
  return forecast;
}

}  // namespace

bool RECORD_PAGE_CLASS::RecomputeForecast(bool tellInvalid) {
  TakeControls();
  CY revenue{};
  if (!ParseLocaleCurrency(data_.Revenue, &revenue)) {
    if (!IsBlank(data_.Revenue)) {
      if (tellInvalid) {
        ::MessageBox(GetSafeHwnd(), LoadModuleString(pages_res::kInvalidInput).c_str(),
                   ProductCaption().c_str(), MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
        ::SetFocus(GetDlgItem(GetSafeHwnd(), int(kRevenue)));
      }
      return false;
    }
    revenue.int64 = 0;
  }
  const CurrencySeparators separators = ReadCurrencySeparators();
  const double probability = Probability(data_.ProbWin);
  data_.Revenue = FormatCurrencyAmount(revenue, separators);
  data_.Forecast = FormatCurrencyAmount(ForecastOf(revenue, probability), separators);
  data_.ProbWin = Formatted("%3.f", probability);
  RefreshControls();
  return true;
}

void RECORD_PAGE_CLASS::OnKillFocusRevenue() { RecomputeForecast(true); }

void RECORD_PAGE_CLASS::OnKillFocusProbability() { RecomputeForecast(false); }

void RECORD_PAGE_CLASS::OnSelChangeRating() {
  SelectedText(kRating, &data_.Rating);
  LONG percent = 0;
  if (!quick_pick::ReadRatingPercent(
          LookUpCode(data_.Rating, data_.databaseName, data_.isOdbc).ratingPercent, &percent))
    return;
  // A closing status keeps its probability; the forecast still follows it.
  if (probabilityEditable_ == 1)
    ::SetDlgItemText(GetSafeHwnd(), int(kProbability), std::to_string(percent).c_str());
  RecomputeForecast(false);
}

void RECORD_PAGE_CLASS::OnSelChangeReason() { SelectedText(kReason, &data_.Reason); }

void RECORD_PAGE_CLASS::OnSelChangeStatus() {
  // What was typed elsewhere goes into the block before the block is shown.
  TakeControls();
  SelectedText(kStatus, &data_.Status);
  bool closing = false;
  if (StatusCloses(&closing)) ApplyStatusState(closing, true);
}

void RECORD_PAGE_CLASS::FillReasons() {
  reasonList_.FillFromQuickPick("[Reason]' AND [ReasonStatus] = '" + SqlLiteralBody(data_.Status),
                                data_.databaseName, data_.isOdbc);
}

// A closing status offers its reasons and the actual close date and fixes
// the probability at its percentage; any other hides them and frees the
// probability. `choosing`: the user chose the status now (its close date
// is today, its first reason taken); else the loaded record's own are kept.
void RECORD_PAGE_CLASS::ApplyStatusState(bool closing, bool choosing) {
  HWND page = GetSafeHwnd();
  const auto show = [page](UINT id, bool on) {
    ::ShowWindow(GetDlgItem(page, int(id)), on ? SW_SHOW : SW_HIDE);
    ::EnableWindow(GetDlgItem(page, int(id)), on ? TRUE : FALSE);
  };
  if (!closing) {
    show(kReason, false);
    ::ShowWindow(GetDlgItem(page, int(kActualCloseLabel)), SW_HIDE);
    ::ShowWindow(GetDlgItem(page, int(kReasonLabel)), SW_HIDE);
    ApplyClosingDate(false);
    show(kActualCloseDate, false);
    ::EnableWindow(GetDlgItem(page, int(kProbability)), TRUE);
    probabilityEditable_ = 1;
    return;
  }
  FillReasons();
  show(kReason, true);
  ::ShowWindow(GetDlgItem(page, int(kActualCloseLabel)), SW_SHOW);
  ::ShowWindow(GetDlgItem(page, int(kReasonLabel)), SW_SHOW);
  if (choosing) ApplyClosingDate(true);
  show(kActualCloseDate, true);
  // A loaded record keeps its reason when the status offers it.
  const int own = choosing ? CB_ERR : reasonList_.FindStringExact(data_.Reason);
  if (own != CB_ERR) {
    reasonList_.SetCurSel(own);
  } else if (!TakeFirstItem(reasonList_, &data_.Reason)) {
    data_.Reason.clear();
  }
  LONG percent = 0;
  if (!quick_pick::ReadRatingPercent(
          LookUpCode(data_.Status, data_.databaseName, data_.isOdbc).ratingPercent, &percent))
    return;
  data_.ProbWin = std::to_string(percent);
  RefreshControls();
  ::EnableWindow(GetDlgItem(page, int(kProbability)), FALSE);
  RecomputeForecast(true);
  probabilityEditable_ = 0;
}
#endif
