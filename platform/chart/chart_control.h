// The charting control: an ActiveX control under its class id that the
// platform serves, driven member by member by DISPID. It keeps all it is
// told (series and their points, titles, the header, the view setting, the
// printer settings), a snapshot of itself per print and a log of the calls;
// it raises a click on a point (7), a mouse press (19) and, while its timer
// is on, a tick (31) every interval ms of the platform clock.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/com/dispatch.h"
#include "platform/win/window.h"

inline constexpr CLSID CLSID_ChartControl = MakeGuid("008BBE7E-C096-11D0-B4E3-00A0C901D681");
inline constexpr const char* kChartWindowClass = "ChartControl";

// Events it raises, and the mouse buttons they carry.
inline constexpr DISPID kChartEventClick = 7;
inline constexpr DISPID kChartEventMouseDown = 19;
inline constexpr DISPID kChartEventTimer = 31;
inline constexpr LONG kChartLeftButton = 1;
inline constexpr LONG kChartRightButton = 2;

struct ChartPoint {
  double value = 0;
  std::string label;
  COLORREF color = 0;
};

struct ChartSeries {
  LONG kind = 0;
  bool shown = true;
  bool property21 = false;
  LONG rotation = 0;
  std::vector<ChartPoint> points;
};

// Everything the chart was told.
struct ChartState {
  std::vector<ChartSeries> series;
  bool timerOn = false;
  LONG timerInterval = 0;
  LONG viewSetting = 0;
  LONG member17Property6 = 0;
  std::string amountTitle;    // the title of axis 1
  std::string categoryTitle;  // the title of axis 4
  std::map<LONG, std::string> headerLines;
  std::map<DISPID, LONG> printer;
  int repaints = 0;
};

class ChartControl;

// The chart whose window `window` is; null for any other window.
PLATFORM_API ChartControl* ChartFromWindow(HWND window);
// The first chart among `window`'s children (depth first), or null.
PLATFORM_API ChartControl* FindChartIn(HWND window);
// Whether the platform serves the chart's class (it does unless withheld).
PLATFORM_API void ServeChartControl(bool serve);
PLATFORM_API bool ChartControlServed();

class PLATFORM_API ChartControl {
 public:
  virtual ~ChartControl() = default;

  virtual const ChartState& State() const = 0;
  // One line per call: "chart 28(1)", "series 0: 1 := FALSE", ...
  virtual const std::vector<std::string>& CallLog() const = 0;
  virtual void ClearCallLog() = 0;
  // The state at each print, in order.
  virtual const std::vector<ChartState>& Prints() const = 0;
  virtual HWND Window() const = 0;
  // The series shown (the first shown one), or -1.
  virtual int ShownSeries() const = 0;
  // Where point `index` of the shown series is drawn, in the chart window's
  // client coordinates; false when there is no such point.
  virtual bool PointPosition(int index, POINT* at) const = 0;
  // A press on point `index` of the shown series: event 19, then 7. False
  // (nothing raised) when there is no such point.
  virtual bool ClickPoint(int index, LONG button) = 0;
  // A press anywhere: event 19 alone.
  virtual void MouseDown(LONG button, LONG x, LONG y) = 0;
  // One tick of the timer: event 31.
  virtual void Tick() = 0;
  // The chart as SVG (UTF-8): the same state gives the same bytes.
  virtual std::string RenderSvg() const = 0;
};
