// The code sheet's caption: on Windows 4.0 the sheet draws its own shaded
// caption and keeps the system's away; on any other version the system's
// caption stands. What was drawn is read from the sheet's non-client record.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/mfc/property_sheet.h"
#include "platform/win/non_client.h"
#include "tests/zone/record_actions_fixture.h"
#include "zone/code_sheet.h"

namespace zone_test {
namespace {

// Each case sets a system version, opens the code sheet through OnEditCodes, acts on its window
// and compares the non-client record with the lines expected, in order. The action runs inside the
// modal answer: the record is cleared there first, so that lines from opening the sheet do not
// count, and is copied before the window goes away. The cases share the system version, so each
// sets its own before the sheet opens. "{R}" is filled in last, once the width of the open sheet
// is known.
struct CaptionCase {
  const char* name;
  // Both numbers matter: 4.10 has the same major as 4.0 but leaves the caption to the system.
  BYTE major, minor;
  std::function<void(HWND sheet)> act;
  // "{R}" stands for the caption's right edge (the sheet's width less the
  // dialog frame).
  std::vector<std::string> drawn;
};

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  // The search goes on behind the inserted text, so a `to` that contains `from` is not replaced
  // again. `from` must not be empty, as an empty text is found at every position and the loop
  // would not end.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// The message is sent straight to the sheet, so the result does not depend on which window is in
// the foreground.
void Activate(HWND sheet, BOOL active) { SendMessage(sheet, WM_NCACTIVATE, WPARAM(active), 0); }
// A wParam of 1 in place of a region handle asks for the whole frame to be painted.
void PaintAll(HWND sheet) { SendMessage(sheet, WM_NCPAINT, 1, 0); }
// A non-client paint of a strip of the window on the screen.
void PaintStrip(HWND sheet, bool top) {
  // The region of a non-client paint is in screen coordinates, so the strip is built from the
  // window's place on the screen.
  const RECT w = WindowRectOnScreen(sheet);
  // The top strip covers 0 to 10 in both directions and so meets the caption, which begins at 3,3.
  // The bottom strip is the last 3 pixels of the height and stays clear of it.
  const RECT strip = top ? RECT{w.left, w.top, w.left + 10, w.top + 10}
                         : RECT{w.left, w.bottom - 3, w.right, w.bottom};
  HRGN region = CreateRectRgnIndirect(&strip);
  SendMessage(sheet, WM_NCPAINT, WPARAM(region), 0);
  // The sender still owns the region. Left undeleted, it would upset the region count compared at
  // the end of each case.
  DeleteObject(region);
}

// The box runs from 3,3 to the right edge and down to 21. In a sheet 400 wide, {R} becomes 397.
const char* const kActive = "copy 3,3,{R},21: shaded caption \"编辑代码\" active #000080";
const char* const kInactive = "copy 3,3,{R},21: shaded caption \"编辑代码\" inactive #808080";

class CodeSheetCaptionTest : public RecordActionsTest {
 protected:
  void TearDown() override {
    // The last case leaves version 4.10 behind, so 4.0 is set again for the tests that follow.
    SetSystemVersion(4, 0);
    RecordActionsTest::TearDown();
  }
};

TEST_F(CodeSheetCaptionTest, TheShadedCaptionOnWindows40AndTheSystemsElsewhere) {
  const CaptionCase cases[] = {
      {"4.0: activation asks a frame repaint, the paint draws the active bitmap", 4, 0,
       [](HWND s) {
         Activate(s, TRUE);
         PaintAll(s);
       },
       {"frame repaint asked", "system frame", kActive}},
      {"4.0: the same state again draws nothing", 4, 0,
       [](HWND s) {
         // Neither call draws the caption: the first only asks for a repaint, and the second finds
         // the state unchanged and adds no line.
         Activate(s, TRUE);
         Activate(s, TRUE);
       },
       {"frame repaint asked"}},
      {"4.0: a disabled window's caption is inactive", 4, 0,
       [](HWND s) {
         // The window is disabled before the activation, so TRUE is sent and the inactive bitmap
         // is still the one drawn.
         EnableWindow(s, FALSE);
         Activate(s, TRUE);
         PaintAll(s);
         EnableWindow(s, TRUE);
       },
       {"frame repaint asked", "system frame", kInactive}},
      {"4.0: a window marked to stay active stays active", 4, 0,
       [](HWND s) {
         CWnd::FromHandle(s)->SetStayActive(true);
         Activate(s, FALSE);
         PaintAll(s);
       },
       {"frame repaint asked", "system frame", kActive}},
      {"4.0: a paint that misses the caption is the system's alone", 4, 0,
       [](HWND s) {
         Activate(s, TRUE);
         // This drops the "frame repaint asked" line of the activation, so that only what the
         // strip causes is compared.
         ClearNonClientRecord(s);
         PaintStrip(s, false);
       },
       {"system frame"}},
      {"4.0: a paint that meets the caption leaves it to the sheet", 4, 0,
       [](HWND s) {
         Activate(s, TRUE);
         ClearNonClientRecord(s);
         PaintStrip(s, true);
       },
       {"system frame", kActive}},
      {"4.0: a new text is drawn at once, in the stored state", 4, 0,
       [](HWND s) { SetWindowText(s, "代码"); },
       {"frame repaint asked", "copy 3,3,{R},21: shaded caption \"代码\" inactive #808080"}},
      {"4.0: nothing is drawn while minimised", 4, 0,
       [](HWND s) {
         // Only the style bit is set. The activation still asks for a repaint and the system still
         // paints its frame, but no caption line follows.
         SetWindowLong(s, GWL_STYLE, GetWindowLong(s, GWL_STYLE) | LONG(WS_MINIMIZE));
         Activate(s, TRUE);
         PaintAll(s);
       },
       {"frame repaint asked", "system frame"}},
      {"5.0: the system draws the caption", 5, 0,
       [](HWND s) {
         Activate(s, TRUE);
         PaintAll(s);
         SetWindowText(s, "代码");
       },
       {"system caption: 编辑代码 (active)", "system frame", "system caption: 编辑代码 (active)",
        "system caption: 代码 (active)"}},
      {"4.10: the system draws the caption", 4, 10, [](HWND s) { Activate(s, FALSE); },
       {"system caption: 编辑代码 (inactive)"}},
  };
  for (const CaptionCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetSystemVersion(c.major, c.minor);
    // Counted before the sheet opens and again after it has closed, so a region kept by any step
    // between shows as a difference.
    const size_t regions = LiveRegionCount();
    std::vector<std::string> drawn;
    std::string text;
    std::string right;
    Responder().ExpectDialogCaption("编辑代码", IDOK, [&](ModalDialogRequest& r) {
      ClearNonClientRecord(r.dialog);
      c.act(r.dialog);
      drawn = NonClientRecord(r.dialog);
      const RECT w = WindowRectOnScreen(r.dialog);
      // Measured while the sheet is open, as its window is gone once OnEditCodes returns.
      right = std::to_string(w.right - w.left - 3);
    });
    Ctrl().OnEditCodes();
    EXPECT_TRUE(Responder().Satisfied()) << Responder().Problems();
    std::vector<std::string> expected;
    for (const std::string& line : c.drawn) expected.push_back(Replace(line, "{R}", right));
    EXPECT_EQ(drawn, expected);
    EXPECT_EQ(LiveRegionCount(), regions) << "the temporary regions are deleted";
  }
}

}  // namespace
}  // namespace zone_test
