/*
 * Runs the part of the criteria dialogs that does not depend on the month or week form. Opening
 * fills the controls from today's date and the default rep; OK reads them back into the public
 * members, which the caller takes after the modal run. Derived dialogs supply the control ids and
 * join in through SetUpDate, ReadCriteria and OnCriteriaCommand. The chosen reps change as soon as
 * the picker closes, whereas month and year change only on OK.
 */
#include "reports/criteria_dialog.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include "platform/tlx/current_time.h"
#include "platform/win/common_controls.h"
#include "platform/win/controls.h"
#include "platform/win/locale.h"
#include "reports/host_records.h"
#include "reports/sales_rep_lookup.h"
#include "reports/sales_rep_picker_dialog.h"

namespace {

constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2100;

// The whole number an edit box holds (blanks around it allowed), saturated
// beyond the range of a long long; false when it holds none.
bool TypedNumber(const std::string& text, long long* out) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return false;
  const char* begin = text.data() + first;
  const char* end = text.data() + text.find_last_not_of(' ') + 1;
  // from_chars stops at the first character that is no part of a number, so "20x6" leaves stop
  // short of the end and is refused. On overflow it passes all the digits but leaves the output
  // unset, hence the saturation below.
  const auto [stop, error] = std::from_chars(begin, end, *out);
  if (stop != end) return false;
  if (error == std::errc::result_out_of_range) {
    *out = *begin == '-' ? LLONG_MIN : LLONG_MAX;
    return true;
  }
  return error == std::errc();
}

}  // namespace

CCriteriaDialog::CCriteriaDialog(UINT templateId, const Controls& controls)
    : CShadeTBDlg(templateId, nullptr), controls_(controls) {}

HWND CCriteriaDialog::Item(UINT id) const { return ::GetDlgItem(GetSafeHwnd(), int(id)); }

BOOL CCriteriaDialog::OnInitDialog() {
  CShadeTBDlg::OnInitDialog();
  ::EnableWindow(Item(controls_.pickSalesReps), m_chooseOthers ? TRUE : FALSE);
  SYSTEMTIME today{};
  VariantTimeToSystemTime(TLX_GetCurrentTime(), &today);
  SetUpDate(today);
  m_salesReps.clear();
  // A default rep without a record is not taken, and the list starts empty.
  if (ShowSalesRepName(m_defaultSalesRep)) m_salesReps.push_back(m_defaultSalesRep);
  return TRUE;
}

// The list's index counts from 0, so February, month 2, selects index 1.
void CCriteriaDialog::SetUpDate(const SYSTEMTIME& today) {
  ::SendMessage(Item(controls_.month), CB_SETCURSEL, WPARAM(today.wMonth) - 1, 0);
  SetUpSpin(controls_.yearSpin, kFirstYear, kLastYear, today.wYear);
}

// The range goes in before the position because an up-down control forces a position into its
// current range. UDM_SETRANGE takes the upper bound in the low word.
void CCriteriaDialog::SetUpSpin(UINT spin, int lower, int upper, int pos) const {
  HWND control = Item(spin);
  ::SendMessage(control, UDM_SETRANGE, 0, MAKELPARAM(WORD(upper), WORD(lower)));
  ::SendMessage(control, UDM_SETBASE, 10, 0);
  ::SendMessage(control, UDM_SETPOS, 0, MAKELPARAM(WORD(pos), 0));
}

int CCriteriaDialog::SpinValue(UINT spin, int lower, int upper) const {
  HWND control = Item(spin);
  // Only the low word is the position; the high word reports an error.
  long long value = SHORT(LOWORD(uintptr_t(::SendMessage(control, UDM_GETPOS, 0, 0))));
  HWND buddy = reinterpret_cast<HWND>(::SendMessage(control, UDM_GETBUDDY, 0, 0));
  long long typed = 0;
  // Typed text wins over the position, so 2500 in the year box ends as 2100 and not as the
  // control's earlier value.
  if (buddy && TypedNumber(::GetWindowText(buddy), &typed)) value = typed;
  // Clamped while still a long long, so a saturated number cannot wrap when narrowed to int.
  return int(std::clamp<long long>(value, lower, upper));
}

void CCriteriaDialog::OnOK() {
  // Has to come first: the base class ends the dialog, and the values are read from live controls.
  ReadCriteria();
  CShadeTBDlg::OnOK();
}

void CCriteriaDialog::ReadCriteria() {
  m_month = int(::SendMessage(Item(controls_.month), CB_GETCURSEL, 0, 0)) + 1;
  m_year = SpinValue(controls_.yearSpin, kFirstYear, kLastYear);
}

// The picker button is handled first, then the derived dialog gets its turn, and the base class
// sees only what neither took.
BOOL CCriteriaDialog::OnCommand(WPARAM wp, LPARAM lp) {
  const UINT id = LOWORD(wp);
  const WORD code = HIWORD(wp);
  if (id == controls_.pickSalesReps && code == BN_CLICKED) {
    OnSelectSalesReps();
    return TRUE;
  }
  if (OnCriteriaCommand(id, code)) return TRUE;
  return CShadeTBDlg::OnCommand(wp, lp);
}

BOOL CCriteriaDialog::OnCriteriaCommand(UINT, WORD) { return FALSE; }

void CCriteriaDialog::OnSelectSalesReps() {
  CSalesRepPickerDlg picker;
  picker.DoModal();
  // However the picker ended, its choice is taken: empty unless confirmed.
  m_salesReps = picker.m_chosenGuids;
  // A single rep is shown by name, which takes a lookup; none or several get a fixed text.
  if (m_salesReps.size() == 1) {
    ShowSalesRepName(m_salesReps.front());
  } else {
    ShowName(m_salesReps.empty() ? "<无>" : "<多人>");
  }
}

BOOL CCriteriaDialog::ShowSalesRepName(const std::string& guid) {
  ComPtr<IHostRecordset> records = CreateReportRecordset();
  if (!records) return FALSE;
  std::string name;
  const bool found = ReadSalesRepName(records.Get(), guid, &name);
  records->Close();
  ShowName(found ? name : "<无>");
  return found ? TRUE : FALSE;
}

void CCriteriaDialog::ShowName(const std::string& text) const {
  ::SetWindowText(Item(controls_.salesRepName), text.c_str());
}
