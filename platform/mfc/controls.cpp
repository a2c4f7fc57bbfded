/*
 * Routes an edit's typed characters to an overridable handler and reads combo box item texts.
 */
#include "platform/mfc/controls.h"

#include <vector>

IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)

LRESULT CEdit::WindowProc(UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_CHAR) {
    OnChar(UINT(wp), UINT(lp & 0xFFFF), UINT((uintptr_t(lp) >> 16) & 0xFFFF));
    return 0;
  }
  return CWnd::WindowProc(msg, wp, lp);
}

// An override that omits this call keeps the character from the edit.
void CEdit::OnChar(UINT, UINT, UINT) { Default(); }

std::string CComboBox::GetLBText(int index) {
  const LRESULT length = SendMessage(CB_GETLBTEXTLEN, WPARAM(index));
  if (length == CB_ERR || length < 0) return {};
  // The length excludes the terminating null: "abc" reports 3 and needs 4 bytes.
  std::vector<char> text(size_t(length) + 1, '\0');
  if (SendMessage(CB_GETLBTEXT, WPARAM(index), reinterpret_cast<LPARAM>(text.data())) == CB_ERR)
    return {};
  return std::string(text.data());
}
