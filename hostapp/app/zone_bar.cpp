/*
 * Finds the dialog window that serves as a control's bar and reads its child controls as text.
 * DescribeBar lists the controls by id, taking a combo box's text from SelectedEntry and any
 * other's from its window. The class tests are shared with the snapshot's drawing.
 */
#include "hostapp/app/zone_bar.h"

#include "platform/win/controls.h"
#include "platform/win/dialog.h"

namespace hostapp {

namespace {

constexpr int kUnnamed = 0xFFFF;

// Folds only a to z of the window's class, so `name` must be given in capitals.
bool SameClass(HWND w, const char* name) {
  const std::string& cls = GetClassName(w);
  if (cls.size() != std::string(name).size()) return false;
  for (size_t i = 0; i < cls.size(); ++i) {
    const char a = cls[i] >= 'a' && cls[i] <= 'z' ? char(cls[i] - 32) : cls[i];
    if (a != name[i]) return false;
  }
  return true;
}

}  // namespace

HWND FindZoneBar(HWND controlWindow) {
  for (HWND child : GetChildWindows(controlWindow)) {
    const bool childWindow = (DWORD(GetWindowLong(child, GWL_STYLE)) & WS_CHILD) != 0;
    if (childWindow && GetClassName(child) == kDialogClassName) return child;
  }
  return nullptr;
}

bool IsListControl(HWND control) { return SameClass(control, "COMBOBOX"); }
bool IsButtonControl(HWND control) { return SameClass(control, "BUTTON"); }

std::string SelectedEntry(HWND list) {
  const LRESULT index = SendMessage(list, CB_GETCURSEL, 0, 0);
  // With nothing selected the text is empty.
  if (index == CB_ERR) return {};
  const LRESULT length = SendMessage(list, CB_GETLBTEXTLEN, WPARAM(index), 0);
  if (length == CB_ERR) return {};
  // CB_GETLBTEXT also writes a terminating null, so the buffer is one longer and is cut back
  // afterwards. An entry of 5 characters needs 6.
  std::string text(size_t(length) + 1, '\0');
  SendMessage(list, CB_GETLBTEXT, WPARAM(index), reinterpret_cast<LPARAM>(text.data()));
  text.resize(size_t(length));
  return text;
}

std::vector<std::string> DescribeBar(HWND bar) {
  std::vector<std::string> lines;
  for (HWND control : GetChildWindows(bar)) {
    const int id = GetDlgCtrlID(control);
    // A line names a control by its id, so those without a usable one are left out.
    if (id == kUnnamed || id == 0) continue;
    const std::string text = IsListControl(control) ? SelectedEntry(control) : GetWindowText(control);
    std::string line = "control " + std::to_string(id) + ": " + text;
    if (!IsWindowEnabled(control)) line += " disabled";
    lines.push_back(line);
  }
  return lines;
}

HWND BarControl(HWND bar, int id) { return GetDlgItem(bar, id); }

}  // namespace hostapp
