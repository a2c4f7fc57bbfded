#include "pages/edit_boxes.h"

#include <cmath>

#include "platform/tlx/current_time.h"
#include "platform/tlx/locale_parse.h"
#include "platform/win/modal.h"

IMPLEMENT_DYNAMIC(CNumericEditBox, CEdit)
IMPLEMENT_DYNAMIC(CDecimalEditBox, CEdit)
IMPLEMENT_DYNAMIC(CCashEditBox, CEdit)
IMPLEMENT_DYNAMIC(CDateEditBox, CEdit)

namespace {

// The space and every control character, so that Backspace, Tab, Enter and
// the clipboard keys keep working.
constexpr UINT kLastControlCharacter = 32;
constexpr UINT kStandardBeep = 0xFFFFFFFF;

// The C library's digit test: other scripts' digits are not digits.
bool IsAsciiDigit(UINT ch) { return ch >= '0' && ch <= '9'; }

}  // namespace

void CFilteredEditBox::OnChar(UINT ch, UINT repeat, UINT flags) {
  if (ch <= kLastControlCharacter || IsAsciiDigit(ch) || TakesOwnCharacter(ch)) {
    CEdit::OnChar(ch, repeat, flags);
    return;
  }
  MessageBeep(kStandardBeep);
}

bool CNumericEditBox::TakesOwnCharacter(UINT) const { return false; }

bool CDecimalEditBox::TakesOwnCharacter(UINT ch) const { return ch == '.'; }

bool CCashEditBox::TakesOwnCharacter(UINT ch) const {
  return ch == '$' || ch == ',' || ch == '.';
}

bool CDateEditBox::TakesOwnCharacter(UINT ch) const { return int(ch) == m_separator; }

void CDateEditBox::OnContextMenu(HWND, POINT) {
  DATE date = 0;
  if (!ParseLocaleDate(GetWindowText(), &date)) date = TLX_GetCurrentTime();
  SetWindowText(CQOleDateTime(std::trunc(date)).GetDateOnlyString());
}
