// The record page's answer to "OV Validation": every date and amount the
// save converts is checked before the sheet applies, so that no apply can
// fail on a text the user typed. The field at fault takes the focus (a date
// with its text selected, an amount with the standard beep) and the sheet
// does not apply.
#include <array>

#include "common/record_values.h"
#include "pages/page_resource_ids.h"
#include "pages/record_page.h"
#include "platform/win/controls.h"
#include "platform/win/modal.h"

namespace {

using namespace record_ctl;

constexpr UINT kStandardBeep = 0xFFFFFFFF;

struct DateField {
  UINT id;
  bool onlyWhenEnabled;
};

#if defined(EDITION_KVR)
constexpr std::array kDates = {
    DateField{kCloseDate, false},
    DateField{kActualCloseDate, true},
    DateField{kContractDate, false},
};
constexpr std::array kAmounts = {
    kRevenue,
    kReceivableAmount,
    kPurchaseCost,
    kOtherCost,
};
#else
constexpr std::array kDates = {
    DateField{kCloseDate, false},
    DateField{kActualCloseDate, true},
};
constexpr std::array kAmounts = {
    kRevenue,
};
#endif

}  // namespace

BOOL RECORD_PAGE_CLASS::OnValidation() {
  if (databaseFlag_ == 0) return TRUE;
#if !defined(EDITION_KVR)
  OnKillFocusRevenue();
#endif
  // What the controls show now is what the apply will take.
  HWND page = GetSafeHwnd();
  for (const DateField& date : kDates) {
    HWND box = GetDlgItem(page, int(date.id));
    if (date.onlyWhenEnabled && !::IsWindowEnabled(box)) continue;
    Variant value;
    if (record_values::WriteRecordDate(::GetWindowText(box), &value)) continue;
    ::SendMessage(box, CB_SETEDITSEL, 0, MakeLParam(0, -1));
    ::SetFocus(box);
    return FALSE;
  }
  for (UINT id : kAmounts) {
    Variant value;
    HWND box = GetDlgItem(page, int(id));
    if (record_values::WriteAmount(::GetWindowText(box), &value)) continue;
    ::SetFocus(box);
    MessageBeep(kStandardBeep);
    return FALSE;
  }
#if !defined(EDITION_KVR)
  Variant probability;
  HWND probabilityBox = GetDlgItem(page, int(kProbability));
  if (!record_values::WriteProbWin(::GetWindowText(probabilityBox), &probability)) {
    ::SetFocus(probabilityBox);
    MessageBeep(kStandardBeep);
    return FALSE;
  }
#endif
  return TRUE;
}
