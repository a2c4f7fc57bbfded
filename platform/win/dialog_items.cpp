// Helpers that reach a dialog's controls by id, and the tab order.
#include <algorithm>
#include <cctype>
#include <climits>
#include <string>

#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/window_object.h"

using win_detail::LiveWindow;

namespace {

// Tests the control's own style bits, not whether the dialog is on screen: BuildDialog asks for
// the first tab stop while the dialog is still hidden.
bool TakesTab(HWND w) {
  WindowObject* self = LiveWindow(w);
  return self && (self->style & WS_TABSTOP) && (self->style & WS_VISIBLE) &&
         !(self->style & WS_DISABLED);
}

}  // namespace

// A missing item answers 0, which the caller cannot tell from a message that answered 0.
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT msg, WPARAM wp, LPARAM lp) {
  HWND item = GetDlgItem(dialog, id);
  return item ? SendMessage(item, msg, wp, lp) : 0;
}

BOOL SetDlgItemText(HWND dialog, int id, const char* text) {
  HWND item = GetDlgItem(dialog, id);
  return item ? SetWindowText(item, text) : FALSE;
}

UINT GetDlgItemText(HWND dialog, int id, char* buffer, int maxBytes) {
  if (!buffer || maxBytes <= 0) return 0;
  // Terminated first, so the caller gets an empty string even when the item does not exist.
  buffer[0] = '\0';
  HWND item = GetDlgItem(dialog, id);
  if (!item) return 0;
  return static_cast<UINT>(SendMessage(item, WM_GETTEXT, static_cast<WPARAM>(maxBytes),
                                       reinterpret_cast<LPARAM>(buffer)));
}

std::string GetDlgItemText(HWND dialog, int id) {
  HWND item = GetDlgItem(dialog, id);
  return item ? GetWindowText(item) : std::string();
}

UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned) {
  // Starts as FALSE so that each early return below reports failure; only the two successful ends
  // set it.
  if (translated) *translated = FALSE;
  HWND item = GetDlgItem(dialog, id);
  if (!item) return 0;
  const std::string text = GetWindowText(item);
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  // In an unsigned read the "-" is not skipped, so "-5" has no digits and fails.
  const bool negative = isSigned && i < text.size() && text[i] == '-';
  if (negative) ++i;
  unsigned long long value = 0;
  size_t digits = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i, ++digits) {
    value = value * 10 + static_cast<unsigned>(text[i] - '0');
    // Checked after each digit, which keeps the value small enough that the next multiplication
    // cannot overflow 64 bits. "4294967296" fails at its last digit.
    if (value > UINT_MAX) return 0;
  }
  if (digits == 0) return 0;
  if (isSigned) {
    // The negative side reaches one further: "-2147483648" is accepted, "2147483648" is not.
    const unsigned long long limit = negative ? 1ULL + INT_MAX : INT_MAX;
    if (value > limit) return 0;
    if (translated) *translated = TRUE;
    const long long signedValue = negative ? -static_cast<long long>(value) : value;
    // A negative number comes back as its unsigned pattern: "-5" gives 4294967291, which the
    // caller casts to int.
    return static_cast<UINT>(static_cast<int>(signedValue));
  }
  if (translated) *translated = TRUE;
  return static_cast<UINT>(value);
}

BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
  // The same bits read two ways: 4294967295 is written as "-1" when signed.
  const std::string text =
      isSigned ? std::to_string(static_cast<int>(value)) : std::to_string(value);
  return SetDlgItemText(dialog, id, text.c_str());
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
  HWND item = GetDlgItem(dialog, id);
  if (!item) return FALSE;
  SendMessage(item, BM_SETCHECK, check, 0);
  // TRUE only says that the item exists, not that it took the check state.
  return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
  HWND item = GetDlgItem(dialog, id);
  return item ? static_cast<UINT>(SendMessage(item, BM_GETCHECK, 0, 0)) : 0;
}

BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId) {
  if (!LiveWindow(dialog)) return FALSE;
  for (HWND child : GetChildWindows(dialog)) {
    const int id = GetDlgCtrlID(child);
    // The range alone decides which children are touched. A checkId outside it leaves every button
    // in the range cleared.
    if (id < firstId || id > lastId) continue;
    SendMessage(child, BM_SETCHECK, id == checkId ? BST_CHECKED : BST_UNCHECKED, 0);
  }
  return TRUE;
}

// Walks the children once round, starting behind the control. With three children and the control
// last, start is 3 and the order is 0, 1, 2, so the control itself is tried last and is returned
// if it is the only tab stop. An unknown control starts at index 0, which is the last child when
// going backwards.
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
  std::vector<HWND> children = GetChildWindows(dialog);
  if (previous) std::reverse(children.begin(), children.end());
  const auto at = std::find(children.begin(), children.end(), control);
  const size_t start = at == children.end() ? 0 : static_cast<size_t>(at - children.begin()) + 1;
  for (size_t n = 0; n < children.size(); ++n) {
    HWND candidate = children[(start + n) % children.size()];
    if (TakesTab(candidate)) return candidate;
  }
  return nullptr;
}
