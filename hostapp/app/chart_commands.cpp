/*
 * Registers the script commands that use and print a zone's bar and chart or write pictures of
 * them. A command naming a zone finds it by tag, then its window, then the bar or chart in it, and
 * throws a ScriptError at the first one lacking. Nothing found is kept from one command to the
 * next. Bar input goes as window messages, chart input as calls on the ChartControl; answers go
 * out through the interpreter's Print or into a file.
 */
#include "hostapp/app/chart_commands.h"

#include <cstdio>

#include "hostapp/app/host_session.h"
#include "hostapp/app/script_arguments.h"
#include "hostapp/app/script_line.h"
#include "hostapp/app/snapshot.h"
#include "hostapp/app/zone_bar.h"
#include "hostapp/app/zone_window.h"
#include "platform/chart/chart_control.h"
#include "platform/chart/chart_svg.h"
#include "platform/win/controls.h"

namespace hostapp {

namespace {

// As maxArgs of `bar`, it lets an entry text of several words through.
constexpr size_t kFree = ScriptCommand::kFreeText;

// Throws instead of giving null, so callers use the reference unchecked.
HostedZone& ZoneOf(HostSession& s, const std::string& tag) {
  HostedZone* zone = s.Zones().FindByTag(tag);
  if (!zone) throw ScriptError("no zone has the tag " + tag);
  return *zone;
}

// The searches for a bar and for a chart both start from this window.
HWND WindowOf(HostSession& s, const std::string& tag) {
  HWND window = ControlWindow(ZoneOf(s, tag).control.Get());
  if (!window) throw ScriptError("the zone " + tag + " has no window");
  return window;
}

// The reference is good only while the chart's window lives; find it again after anything that may
// rebuild the zone.
ChartControl& ChartOf(HostSession& s, const std::string& tag) {
  ChartControl* chart = FindChartIn(WindowOf(s, tag));
  if (!chart) throw ScriptError("the zone " + tag + " shows no chart");
  return *chart;
}

HWND BarOf(HostSession& s, const std::string& tag) {
  HWND bar = FindZoneBar(WindowOf(s, tag));
  if (!bar) throw ScriptError("the zone " + tag + " has no bar");
  return bar;
}

// Two decimals, so 12.5 gives "12.50". The text is cut at 63 characters if a huge value needs
// more.
std::string Amount(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", v);
  return text;
}

// The word count chooses the action: the tag alone prints the bar, an id presses a button, further
// words choose a list entry.
void UseBar(HostSession& s, const Words& a) {
  HWND bar = BarOf(s, a[0]);
  if (a.size() == 1) {
    for (const std::string& line : DescribeBar(bar)) s.Script().Print(line);
    return;
  }
  // The id travels in the low 16 bits of the WM_COMMAND wParam, so a larger one would be cut to
  // another id.
  const int id = int(NumberArgument(a[1], 0, 0xFFFF, "the control id"));
  HWND control = BarControl(bar, id);
  if (!control) throw ScriptError("the bar of " + a[0] + " has no control " + a[1]);
  // The messages below go straight to the parent, which would take them for a disabled control
  // too.
  if (!IsWindowEnabled(control)) throw ScriptError("the control " + a[1] + " is disabled");
  if (a.size() > 2) {
    const std::string text = JoinWords(a, 2);
    if (!IsListControl(control)) throw ScriptError("the control " + a[1] + " is no list");
    // Starting at -1 searches the list from its first entry.
    const LRESULT found = SendMessage(control, CB_FINDSTRINGEXACT, WPARAM(-1),
                                      reinterpret_cast<LPARAM>(text.c_str()));
    if (found == CB_ERR)
      throw ScriptError("the list " + a[1] + " has no entry \"" + text + "\"");
    // CB_SETCURSEL sends no notification itself, so without the message that follows the parent
    // would not learn of the choice.
    SendMessage(control, CB_SETCURSEL, WPARAM(found), 0);
    // The selection change goes to the list's parent, as a user's does.
    SendMessage(GetParent(control), WM_COMMAND, MAKEWPARAM(WORD(id), CBN_SELCHANGE),
                reinterpret_cast<LPARAM>(control));
    return;
  }
  if (!IsButtonControl(control)) throw ScriptError("the control " + a[1] + " is no button");
  ChartControl* chart = FindChartIn(WindowOf(s, a[0]));
  // Counted before the click, so that only a print made by this press is reported.
  const size_t printsBefore = chart ? chart->Prints().size() : 0;
  SendMessage(GetParent(control), WM_COMMAND, MAKEWPARAM(WORD(id), BN_CLICKED),
              reinterpret_cast<LPARAM>(control));
  // Looked up again because handling the click may have replaced the chart, leaving the first
  // pointer dead.
  chart = FindChartIn(WindowOf(s, a[0]));
  if (chart && chart->Prints().size() > printsBefore)
    s.Script().Print("printed: " + a[0] + " job " + std::to_string(chart->Prints().size()));
}

void PrintPoints(HostSession& s, const std::string& tag) {
  const ChartControl& chart = ChartOf(s, tag);
  const ChartState& state = chart.State();
  auto header = state.headerLines.find(0);
  s.Script().Print("header: " + (header != state.headerLines.end() ? header->second : ""));
  s.Script().Print("axes: " + state.amountTitle + "|" + state.categoryTitle);
  const int shown = chart.ShownSeries();
  const std::string timer = state.timerOn ? "on" : "off";
  // A negative number means no series is shown. It has to leave here, since as a size_t index it
  // would be huge.
  if (shown < 0) {
    s.Script().Print("series: none view " + std::to_string(state.viewSetting) + " timer " + timer);
    return;
  }
  const ChartSeries& series = state.series[size_t(shown)];
  s.Script().Print("series: " + std::to_string(shown) + " kind " + std::to_string(series.kind) +
                   " view " + std::to_string(state.viewSetting) + " rotation " +
                   std::to_string(series.rotation) + " timer " + timer);
  for (const ChartPoint& p : series.points)
    s.Script().Print("point: " + p.label + "|" + Amount(p.value) + "|" + SvgColour(p.color));
}

}  // namespace

// The commands hold the session by reference, so it must outlive every run of them.
void AddChartCommands(HostSession& s) {
  ScriptInterpreter& script = s.Script();
  // The counts leave out the command's own name: in run, a[0] is the first argument, the tag or
  // file.
  auto add = [&script](std::string name, std::string usage, std::string help, size_t minArgs,
                       size_t maxArgs, std::function<void(const Words&)> run) {
    ScriptCommand cmd;
    cmd.name = std::move(name);
    cmd.usage = std::move(usage);
    cmd.help = std::move(help);
    cmd.minArgs = minArgs;
    cmd.maxArgs = maxArgs;
    cmd.run = std::move(run);
    script.AddCommand(std::move(cmd));
  };
  add("bar", "bar TAG [ID [TEXT]]",
      "print the zone's bar as control ID: TEXT; with ID TEXT choose a list entry, with ID press "
      "a button",
      1, kFree, [&s](const Words& a) { UseBar(s, a); });
  add("click", "click TAG INDEX [BUTTON]",
      "press on point INDEX (0 first) of the chart's shown series (button 1 left, 2 right)", 2, 3,
      [&s](const Words& a) {
        ChartControl& chart = ChartOf(s, a[0]);
        // The range only keeps the number sane; ClickPoint decides whether the point exists.
        const long index = NumberArgument(a[1], 0, 1000000, "the point");
        const long button = a.size() > 2 ? NumberArgument(a[2], 1, 2, "the button") : 1;
        if (!chart.ClickPoint(int(index), LONG(button)))
          throw ScriptError("the chart of " + a[0] + " has no point " + a[1] +
                            " in its shown series");
      });
  add("mouse", "mouse TAG BUTTON X Y", "press a mouse button at X,Y of the chart", 4, 4,
      [&s](const Words& a) {
        ChartControl& chart = ChartOf(s, a[0]);
        // The coordinates are held to the signed 16-bit range.
        chart.MouseDown(LONG(NumberArgument(a[1], 1, 2, "the button")),
                        LONG(NumberArgument(a[2], -32768, 32767, "x")),
                        LONG(NumberArgument(a[3], -32768, 32767, "y")));
      });
  add("tick", "tick TAG [N]", "let the chart's timer tick N times (1 when not given)", 1, 2,
      [&s](const Words& a) {
        // Looked up before the loop so that a zone without a chart is an error even when N is 0.
        ChartControl& chart = ChartOf(s, a[0]);
        const long n = a.size() > 1 ? NumberArgument(a[1], 0, 100000, "the ticks") : 1;
        // Found anew for each tick, so if a tick removes the chart the next one ends in a
        // ScriptError.
        for (long i = 0; i < n; ++i) ChartOf(s, a[0]).Tick();
        (void)chart;
      });
  add("points", "points TAG",
      "print the chart's header, axes, shown series and its points as point: label|value|colour",
      1, 1, [&s](const Words& a) { PrintPoints(s, a[0]); });
  add("chart", "chart TAG FILE", "write the zone's chart as SVG to FILE", 2, 2,
      [&s](const Words& a) {
        // The SVG is made before the file is written, so a missing chart leaves the file
        // untouched.
        WriteWholeFile(a[1], ChartOf(s, a[0]).RenderSvg());
        s.Script().Print("chart: " + a[1]);
      });
  add("snapshot", "snapshot FILE", "write the host's window with its zones as SVG to FILE", 1, 1,
      [&s](const Words& a) {
        WriteWholeFile(a[0], SnapshotSvg(s.Zones()));
        s.Script().Print("snapshot: " + a[0]);
      });
}

}  // namespace hostapp
