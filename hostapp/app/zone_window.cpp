/*
 * Puts a zone control in a window and reads its content back from the window tree. The reading
 * functions start from the control's own window, which ControlWindow obtains through OLE, and
 * search its descendants for the list or the totals box. They keep no state between calls, so a
 * result is a snapshot of the moment it was read. A null window counts as showing nothing: it
 * gives false and a message, as a missing child does.
 */
#include "hostapp/app/zone_window.h"

#include <functional>

#include "platform/com/ole.h"
#include "platform/tlx/qobjlist.h"

namespace hostapp {

namespace {

// Depth first, in creation order.
HWND FindDescendant(HWND root, const std::function<bool(HWND)>& fits) {
  // The root itself is not tested. A child is tested before its own children, so the outer of two
  // nested matches wins.
  for (HWND child : GetChildWindows(root)) {
    if (fits(child)) return child;
    if (HWND found = FindDescendant(child, fits)) return found;
  }
  return nullptr;
}

bool IsTotalsBox(HWND w) {
  if (GetClassName(w) != "EDIT") return false;
  DWORD style = DWORD(GetWindowLong(w, GWL_STYLE));
  // Both styles are required, so an edit field the user can type in is not taken for the totals.
  return (style & ES_MULTILINE) && (style & ES_READONLY);
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  // The bound is inclusive so that a final line break yields a last empty line: "a\r\n" gives "a"
  // and "". Empty text gives one empty line, which ReadTotalsLines avoids by not calling this for
  // it.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    if (end == text.size()) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace

HWND CreateZoneFrame(const std::string& caption) {
  return CreateWindowEx(
      0, "ContactHostZone", caption.c_str(), WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, kZoneWidth,
      kZoneHeight, nullptr, 0,
      [](HWND w, UINT msg, WPARAM wp, LPARAM lp) { return DefWindowProc(w, msg, wp, lp); });
}

HWND ControlWindow(IDispatch* control) {
  ComPtr<IOleInPlaceObject> inPlace = QueryAs<IOleInPlaceObject>(control);
  HWND window = nullptr;
  if (!inPlace || FAILED(inPlace->GetWindow(&window))) return nullptr;
  // A handle that no longer names a window is reported as none.
  return IsWindow(window) ? window : nullptr;
}

CQObjList* FindListControl(HWND controlWindow) {
  HWND window =
      controlWindow
          ? FindDescendant(controlWindow,
                           [](HWND w) { return GetClassName(w) == CQObjList::kWindowClass; })
          : nullptr;
  return window ? CQObjList::FromHandle(window) : nullptr;
}

bool ReadListRows(HWND controlWindow, std::vector<std::string>* rows, std::string* error) {
  CQObjList* list = FindListControl(controlWindow);
  if (!list) {
    *error = "the zone shows no list";
    return false;
  }
  rows->clear();
  for (int row = 0; row < list->GetRowCount(); ++row) rows->push_back(list->GetRowText(row));
  return true;
}

bool ReadTotalsLines(HWND controlWindow, std::vector<std::string>* lines, std::string* error) {
  HWND box = controlWindow ? FindDescendant(controlWindow, IsTotalsBox) : nullptr;
  if (!box) {
    *error = "the zone shows no totals box";
    return false;
  }
  std::string text = GetWindowText(box);
  lines->clear();
  if (!text.empty()) *lines = SplitLines(text);
  return true;
}

bool ReadListView(HWND controlWindow, ListView* view, std::string* error) {
  CQObjList* list = FindListControl(controlWindow);
  if (!list) {
    *error = "the zone shows no list";
    return false;
  }
  *view = ListView();
  // Positions of the visible columns among all columns. With three columns and the first hidden it
  // holds 1 and 2, so GetCell is still asked by full position while the view's values line up with
  // its own columns.
  std::vector<int> shown;
  const std::vector<ListColumn>& columns = list->Columns();
  for (size_t c = 0; c < columns.size(); ++c) {
    if (columns[c].Hidden()) continue;
    shown.push_back(int(c));
    view->columns.push_back({columns[c].title, columns[c].RightAligned()});
  }
  for (int row = 0; row < list->GetRowCount(); ++row) {
    std::vector<std::string>& values = view->rows.emplace_back();
    for (int c : shown) values.push_back(list->GetCell(row, c));
  }
  // A missing totals box is no failure here: the message is dropped and hasTotals records the
  // absence.
  std::string noTotals;
  view->hasTotals = ReadTotalsLines(controlWindow, &view->totals, &noTotals);
  return true;
}

}  // namespace hostapp
