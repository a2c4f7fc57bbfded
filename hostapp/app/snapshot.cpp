/*
 * Draws the zones as SVG text from their live windows, and writes text to a file in one step.
 * SnapshotSvg measures the frames first, then gives each zone a translated group with a caption
 * strip and, below it, the control's content. DrawChildren walks the control's windows and picks a
 * drawing by window class. Its coordinates are relative to the control, and the groups move them
 * into place. WriteWholeFile is independent of the drawing.
 */
#include "hostapp/app/snapshot.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "hostapp/app/script_interpreter.h"
#include "hostapp/app/zone_bar.h"
#include "hostapp/app/zone_window.h"
#include "platform/chart/chart_control.h"
#include "platform/chart/chart_svg.h"
#include "platform/tlx/qobjlist.h"
#include "platform/win/dialog.h"

namespace hostapp {

namespace {

// The strip is added above the control's content, so the picture's height must include it too.
constexpr int kCaptionHeight = 20;
// A closed combo box shows only its edit part; its window rectangle also
// spans the drop-down list.
constexpr LONG kClosedComboHeight = 20;

std::string Num(LONG v) { return std::to_string(v); }

// The y is the text's baseline, not its top. The text is escaped, but `extra` goes in as it is and
// must be ready markup with a leading blank.
std::string Text(LONG x, LONG y, const std::string& text, const std::string& extra = "") {
  return "<text x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" font-size=\"12\"" + extra + ">" +
         SvgEscape(text) + "</text>\n";
}

std::string Box(const RECT& r, const std::string& fill, const std::string& extra = "") {
  return "<rect x=\"" + Num(r.left) + "\" y=\"" + Num(r.top) + "\" width=\"" +
         Num(r.right - r.left) + "\" height=\"" + Num(r.bottom - r.top) + "\" fill=\"" + fill +
         "\" stroke=\"#808080\"" + extra + "/>\n";
}

// The window's rectangle in the coordinates of `root`'s client area.
RECT PlaceIn(HWND window, HWND root) {
  RECT r{0, 0, 0, 0};
  GetWindowRect(window, &r);
  // Adds the offset of each parent below root, taking a child's rectangle as relative to its
  // parent. A child at 10 in a parent at 50 ends up at 60, and a direct child of root keeps its
  // own values.
  for (HWND parent = GetParent(window); parent && parent != root; parent = GetParent(parent)) {
    RECT p{0, 0, 0, 0};
    GetWindowRect(parent, &p);
    r.left += p.left;
    r.right += p.left;
    r.top += p.top;
    r.bottom += p.top;
  }
  return r;
}

void DrawList(const CQObjList& list, const RECT& at, std::string* out) {
  *out += Box(at, "#FFFFFF", " class=\"list\"");
  LONG x = at.left;
  const LONG headerBottom = at.top + CQObjList::kHeaderHeight;
  std::vector<std::pair<size_t, LONG>> shown;  // column, its left edge
  for (size_t c = 0; c < list.Columns().size(); ++c) {
    const ListColumn& column = list.Columns()[c];
    // Such a column takes up no room. The true index is stored with the left edge because skipped
    // columns make position and index differ.
    if (column.Hidden() || column.width <= 0) continue;
    const LONG width = column.width * CQObjList::kWidthUnit;
    // Columns starting beyond the edge are dropped, and one that crosses it is cut. In a list from
    // 0 to 200, with two columns of 120, the second title box runs from 120 to 200.
    if (x >= at.right) break;
    *out += Box(RECT{x, at.top, std::min<LONG>(x + width, at.right), headerBottom}, "#D4D0C8");
    *out += Text(x + 3, headerBottom - 5, column.title, " class=\"column-title\"");
    shown.emplace_back(c, x);
    x += width;
  }
  LONG y = headerBottom;
  // Only rows that fit whole are drawn: with rows 16 high and 40 left, two appear.
  for (int row = 0; row < list.GetRowCount() && y + CQObjList::kRowHeight <= at.bottom; ++row) {
    for (const auto& [column, left] : shown)
      *out += Text(left + 3, y + CQObjList::kRowHeight - 4,
                   list.GetString(list.Columns()[column].field, row));
    y += CQObjList::kRowHeight;
  }
}

void DrawBar(HWND bar, HWND root, std::string* out) {
  *out += Box(PlaceIn(bar, root), "#D4D0C8", " class=\"bar\"");
  for (HWND control : GetChildWindows(bar)) {
    RECT r = PlaceIn(control, root);
    // Cuts the drop-down part off: a combo box from 10 to 130 is drawn from 10 to 30. One that is
    // lower already keeps its height.
    if (IsListControl(control)) r.bottom = std::min<LONG>(r.bottom, r.top + kClosedComboHeight);
    std::string text = IsListControl(control) ? SelectedEntry(control) : GetWindowText(control);
    const bool framed = IsListControl(control) || IsButtonControl(control);
    if (framed) *out += Box(r, IsListControl(control) ? "#FFFFFF" : "#D4D0C8");
    const std::string grey = IsWindowEnabled(control) ? "" : " fill=\"#808080\"";
    *out += Text(r.left + 3, r.bottom - 4, text, grey);
  }
}

// Charts, lists, bars and multi-line edits are drawn whole, and their children are not visited.
// Any other visible window adds nothing itself and is only searched further. A hidden window hides
// its whole subtree.
void DrawChildren(HWND window, HWND root, std::string* out) {
  for (HWND child : GetChildWindows(window)) {
    if (!IsWindowVisible(child)) continue;
    const RECT r = PlaceIn(child, root);
    if (ChartControl* chart = ChartFromWindow(child)) {
      *out += "<g class=\"chart\" transform=\"translate(" + Num(r.left) + "," + Num(r.top) +
              ")\">\n" +
              ChartSvgElements(chart->State(), int(r.right - r.left), int(r.bottom - r.top)) +
              "</g>\n";
      continue;
    }
    if (GetClassName(child) == CQObjList::kWindowClass) {
      // The search starts from the parent, while the rectangle is the child's own.
      if (const CQObjList* list = FindListControl(window)) DrawList(*list, r, out);
      continue;
    }
    if (GetClassName(child) == kDialogClassName) {
      DrawBar(child, root, out);
      continue;
    }
    const DWORD style = DWORD(GetWindowLong(child, GWL_STYLE));
    if (GetClassName(child) == "EDIT" && (style & ES_MULTILINE)) {
      *out += Box(r, "#FFFFFF", " class=\"totals\"");
      std::vector<std::string> lines;
      std::string ignored;
      // The error text is dropped, so a failed read does not stop the snapshot.
      ReadTotalsLines(window, &lines, &ignored);
      // The first baseline lies 14 below the top and the next ones 15 apart: 14, 29, 44.
      LONG y = r.top + 14;
      for (const std::string& line : lines) {
        std::string shown = line;
        std::replace(shown.begin(), shown.end(), '\t', ' ');
        *out += Text(r.left + 3, y, shown);
        y += 15;
      }
      continue;
    }
    DrawChildren(child, root, out);
  }
}

}  // namespace

void WriteWholeFile(const std::string& path, const std::string& content) {
  // Written beside the target and renamed over it, so that a failed write
  // leaves no half-written file; the temporary name is the process's own, so
  // two hosts writing the same file never rename each other's half.
  const std::filesystem::path target(path);
  // For "out.svg" and process 123 this gives "out.svg.part123" in the same directory, so the
  // rename stays within one directory.
  std::filesystem::path temporary = target;
  temporary += ".part" + std::to_string(getpid());
  {
    // The stream lives in its own block, so it is closed before the file is renamed.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) throw ScriptError("cannot write " + path);
    out.write(content.data(), std::streamsize(content.size()));
    // Forces buffered data out now, so that a full disk shows in the test below and not unseen in
    // the destructor.
    out.flush();
    if (!out) {
      out.close();
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      throw ScriptError("cannot write " + path);
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, target, error);
  if (error) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    throw ScriptError("cannot write " + path + ": " + error.message());
  }
}

std::string SnapshotSvg(const ZoneSet& zones) {
  LONG width = 0;
  LONG height = 0;
  for (const HostedZone* zone : zones.All()) {
    RECT r{0, 0, 0, 0};
    // Frames reaching 300 and 600 to the right and 200 down give a picture of 600 by 220. With no
    // frames it is 0 by 0.
    if (zone->frame && GetWindowRect(zone->frame, &r)) {
      width = std::max<LONG>(width, r.right);
      height = std::max<LONG>(height, r.bottom + kCaptionHeight);
    }
  }
  std::string body;
  for (const HostedZone* zone : zones.All()) {
    RECT frame{0, 0, 0, 0};
    // The same test as in the measuring pass, so a zone that was not measured is not drawn either.
    if (!zone->frame || !GetWindowRect(zone->frame, &frame)) continue;
    body += "<g class=\"zone\" transform=\"translate(" + Num(frame.left) + "," + Num(frame.top) +
            ")\">\n";
    body += Box(RECT{0, 0, frame.right - frame.left, kCaptionHeight}, "#0A246A");
    body += Text(4, 15, zone->tag, " fill=\"#FFFFFF\"");
    body += "<g transform=\"translate(0," + Num(kCaptionHeight) + ")\">\n";
    // A zone whose control has no window still shows its frame's caption.
    if (HWND control = ControlWindow(zone->control.Get())) {
      RECT c{0, 0, 0, 0};
      GetClientRect(control, &c);
      body += Box(c, "#D4D0C8");
      // The control is both the starting window and the root, so places are relative to it and the
      // two groups add the frame's position and the caption.
      DrawChildren(control, control, &body);
    }
    body += "</g>\n</g>\n";
  }
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
         Num(width) + "\" height=\"" + Num(height) + "\" viewBox=\"0 0 " + Num(width) + " " +
         Num(height) + "\" font-family=\"" + SvgFontFamilies() + "\">\n" + body + "</svg>\n";
}

}  // namespace hostapp
