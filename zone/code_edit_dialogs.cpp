/*
 * Runs the modal dialogs that edit one code and hands the typed texts back through the caller's
 * reference parameters. Run puts any extra fields into members and calls RunModal, which fills the
 * shared members and blocks until the dialog ends. Meanwhile DoDataExchange moves data between
 * members and controls, and OnOK decides whether the dialog may close. Typing in the description
 * already saves into the members, so they can hold changed text after a cancel; Run therefore
 * copies them out only after OK.
 */
#include "zone/code_edit_dialogs.h"

#include "platform/mfc/module_state.h"
#include "platform/win/common_controls.h"
#include "platform/win/controls.h"
#include "platform/win/modal.h"
#include "zone/zone_resource_ids.h"
#include "zone/zone_text.h"

namespace {

constexpr int kDescription = 1018;
constexpr int kHint = 1047;
constexpr int kPercent = 1048;
constexpr int kClosing = 1049;
constexpr int kUpDown = 1046;
// The percentage is kept in a 16-bit column.
constexpr int kMostPercent = 32767;

// Replaces the first "%1" only, so "Edit %1" with "type" gives "Edit type"; a pattern without the
// mark comes back unchanged.
std::string WithWord(const std::string& pattern, const std::string& word) {
  std::string text = pattern;
  const size_t at = text.find("%1");
  if (at != std::string::npos) text.replace(at, 2, word);
  return text;
}

void Tell(HWND owner, const char* text) {
  MessageBox(owner, text, kZoneModuleTitle, MB_OK | MB_ICONEXCLAMATION);
}

// The percentage box as an integer: the user is told when it holds none.
void ExchangePercent(CDataExchange* dx, int& percent) {
  HWND box = dx->PrepareCtrl(kPercent);
  if (!box) return;
  // A false flag means the exchange runs from the members to the controls, so there is nothing to
  // check.
  if (!dx->m_bSaveAndValidate) {
    SetDlgItemInt(dx->m_hDialog, kPercent, UINT(percent), TRUE);
    return;
  }
  // GetDlgItemInt returns 0 both for a typed 0 and for text that is no number; only this flag
  // tells them apart. The signed reading lets -5 through to the range check.
  BOOL read = FALSE;
  const int value = int(GetDlgItemInt(dx->m_hDialog, kPercent, &read, TRUE));
  if (!read) {
    Tell(dx->m_hDialog, "请输入一个整数。");
    SetFocus(box);
    // In MFC, Fail throws out of the exchange, so percent keeps its earlier value and UpdateData
    // returns FALSE.
    dx->Fail();
  }
  percent = value;
}

// The upper limit also lets the pages narrow the percentage to SHORT without loss.
bool PercentInRange(HWND dialog, int percent) {
  if (percent >= 0 && percent <= kMostPercent) return true;
  Tell(dialog, "百分比必须在 0 到 32767 之间。");
  SetFocus(GetDlgItem(dialog, kPercent));
  return false;
}

}  // namespace

// Only spaces count as blanks; tabs stay. For "  ab c " the first kept index is 2 and the last is
// 5, so 4 characters remain: "ab c".
std::string TrimBlanks(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string TrimTrailingBlanks(const std::string& text) {
  const size_t last = text.find_last_not_of(' ');
  return last == std::string::npos ? "" : text.substr(0, last + 1);
}

bool CCodeEditDlg::RunModal(const std::string& word, const std::string& value,
                            const std::string& hint, BOOL create) {
  // The members must be set before DoModal, because the exchange during initialisation fills the
  // controls from them.
  word_ = word;
  create_ = create;
  value_ = value;
  hint_ = hint;
  return DoModal() == IDOK;
}

BOOL CCodeEditDlg::OnInitDialog() {
  // Filling the description raises EN_CHANGE. Without this flag UpdateOkState could save while the
  // hint box is still empty and so wipe hint_.
  initialising_ = true;
  CShadeTBDlg::OnInitDialog();
  initialising_ = false;
  const std::string pattern = LoadModuleString(create_ ? zone_res::kCreateCaption
                                                       : zone_res::kEditCaption);
  ::SetWindowText(GetSafeHwnd(), WithWord(pattern, word_).c_str());
  UpdateOkState();
  return TRUE;
}

void CCodeEditDlg::DoDataExchange(CDataExchange* dx) {
  if (!dx->m_bSaveAndValidate)
    SendDlgItemMessage(dx->m_hDialog, kDescription, EM_LIMITTEXT, kDescriptionLimit, 0);
  // The description and the hint are exchanged before the further fields, so both are up to date
  // even when the percentage is refused.
  DDX_Text(dx, kDescription, value_);
  DDX_Text(dx, kHint, hint_);
  ExchangeMore(dx);
}

BOOL CCodeEditDlg::OnCommand(WPARAM wp, LPARAM lp) {
  if (LOWORD(wp) == kDescription && HIWORD(wp) == EN_CHANGE) {
    if (!initialising_) UpdateOkState();
    return TRUE;
  }
  return CShadeTBDlg::OnCommand(wp, lp);
}

// The result of UpdateData is not needed: value_ is stored before a bad percentage can stop the
// exchange. A description of spaces only keeps OK disabled.
void CCodeEditDlg::UpdateOkState() {
  UpdateData(TRUE);
  ::EnableWindow(GetDlgItem(GetSafeHwnd(), IDOK), !TrimTrailingBlanks(value_).empty());
}

void CCodeEditDlg::OnOK() {
  // A disabled OK button cannot be pressed.
  if (!IsWindowEnabled(GetDlgItem(GetSafeHwnd(), IDOK))) return;
  if (!UpdateData(TRUE)) return;
  // The lists join a code's texts with "|": a "|" in them would shift the
  // columns of its row.
  if (value_.find('|') != std::string::npos || hint_.find('|') != std::string::npos) {
    Tell(GetSafeHwnd(), "描述和辅导中不能有字符“|”。");
    return;
  }
  if (!MoreAcceptable()) return;
  EndDialog(IDOK);
}

// Both texts are written even when the result is FALSE. The hint keeps its leading blanks.
BOOL CTrimmedCodeDlg::GiveBack(std::string& value, std::string& hint) const {
  value = TrimBlanks(value_);
  hint = TrimTrailingBlanks(hint_);
  return value.empty() ? FALSE : TRUE;
}

BOOL CTrimmedCodeDlg::Run(const std::string& word, std::string& value, std::string& hint,
                          BOOL create) {
  if (!RunModal(word, value, hint, create)) return FALSE;
  return GiveBack(value, hint);
}

BOOL CCodeRatingDlg::Run(const std::string& word, std::string& value, std::string& hint,
                         int& percent, BOOL create) {
  percent_ = percent;
  if (!RunModal(word, value, hint, create)) return FALSE;
  // Reached only after OK, so a cancel leaves the caller's percentage alone.
  percent = percent_;
  return GiveBack(value, hint);
}

// MAKELPARAM carries the upper limit in the low word and the lower one in the high word.
BOOL CCodeRatingDlg::OnInitDialog() {
  // The arrows stop at 0 and 100; a larger percentage may still be typed.
  SendDlgItemMessage(GetSafeHwnd(), kUpDown, UDM_SETRANGE, 0, MAKELPARAM(100, 0));
  return CTrimmedCodeDlg::OnInitDialog();
}

void CCodeRatingDlg::ExchangeMore(CDataExchange* dx) { ExchangePercent(dx, percent_); }

bool CCodeRatingDlg::MoreAcceptable() { return PercentInRange(GetSafeHwnd(), percent_); }

BOOL CCodeStatusDlg::Run(const std::string& word, std::string& value, std::string& remark,
                         BOOL& closing, int& percent, BOOL create) {
  // DDX_Check works on an int, so the flag is brought to 0 or 1 first and turned back into a BOOL
  // after OK.
  closing_ = closing ? 1 : 0;
  percent_ = percent;
  if (!RunModal(word, value, remark, create)) return FALSE;
  value = value_;
  remark = hint_;
  closing = closing_ ? TRUE : FALSE;
  percent = percent_;
  return value.empty() ? FALSE : TRUE;
}

void CCodeStatusDlg::ExchangeMore(CDataExchange* dx) {
  DDX_Check(dx, kClosing, closing_);
  ExchangePercent(dx, percent_);
}

bool CCodeStatusDlg::MoreAcceptable() { return PercentInRange(GetSafeHwnd(), percent_); }

// The value is not tested again here, since OK stays disabled while the description is blank.
BOOL CCodeReasonDlg::Run(const std::string& word, std::string& value, std::string& hint,
                         BOOL create) {
  if (!RunModal(word, value, hint, create)) return FALSE;
  value = value_;
  hint = hint_;
  return TRUE;
}
