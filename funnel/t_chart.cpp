/*
 * Drives the charting control through late-bound dispatch calls, each a member number with its
 * arguments. The chart holds two series, 0 for the summary and 1 for the detail. Create comes
 * first, then SetUp, which adds both; Reset empties them and shows one, ready for AddPoint.
 * Sub-objects such as the axes, a series or the printer are fetched when needed, and the driver
 * that wraps one releases it.
 */
#include "funnel/t_chart.h"

#include "platform/mfc/dispatch_driver.h"

namespace {

// Members of the chart itself. The next group belongs to its sub-objects, so numbers recur: 1 is
// kViewSettings here, kAmountAxis on the axes and kSeriesShown on a series.
constexpr DISPID kViewSettings = 1;
constexpr DISPID kAxes = 2;
constexpr DISPID kMember17 = 17;
constexpr DISPID kPrinter = 18;
constexpr DISPID kSeries = 20;
constexpr DISPID kHeader = 22;
constexpr DISPID kAddSeries = 28;
constexpr DISPID kRefresh = 39;
constexpr DISPID kTimerEnabled = 43;
constexpr DISPID kTimerInterval = 44;

constexpr DISPID kAmountAxis = 1;
constexpr DISPID kCategoryAxis = 4;
constexpr DISPID kAxisTitle = 30;
constexpr DISPID kTitleText = 2;
constexpr DISPID kViewSetting = 9;
constexpr DISPID kMember17Setting = 6;
constexpr DISPID kHeaderLines = 6;
constexpr DISPID kHeaderLine = 2;
constexpr DISPID kSeriesShown = 1;
constexpr DISPID kSeriesRotation = 14;
constexpr DISPID kSeriesProperty21 = 21;
constexpr DISPID kPointLabel = 35;
constexpr DISPID kAddPoint = 46;
constexpr DISPID kClearPoints = 56;
constexpr DISPID kRotationAngle = 10;
constexpr DISPID kPrint = 65;
constexpr LONG kSummaryKind = 1;
constexpr LONG kDetailKind = 5;
constexpr LONG kTimerMs = 100;

// A member that gives an object, with the object's reference for the caller.
IDispatch* GetObjectOf(COleDispatchDriver& driver, DISPID id) {
  IDispatch* object = nullptr;
  driver.InvokeHelper(id, DISPATCH_PROPERTYGET, VT_DISPATCH, &object, {});
  return object;
}

// The driver takes over the reference and releases it on return, so the caller must not use the
// object afterwards and fetches it again for another put.
void PutLong(IDispatch* object, DISPID id, LONG value) {
  COleDispatchDriver driver(object);
  driver.InvokeHelper(id, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {Variant(value)});
}

void PutBool(IDispatch* object, DISPID id, BOOL value) {
  COleDispatchDriver driver(object);
  driver.InvokeHelper(id, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {Variant::Bool(value != 0)});
}

// An axis's title text: axes, the axis, its title, its text.
void SetAxisTitle(IDispatch* axes, DISPID axis, const std::string& text) {
  COleDispatchDriver axesDriver(axes);
  COleDispatchDriver axisDriver(GetObjectOf(axesDriver, axis));
  COleDispatchDriver title(GetObjectOf(axisDriver, kAxisTitle));
  title.InvokeHelper(kTitleText, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {Variant(text)});
}

}  // namespace

// The id comes back with the chart's events, where OnControlEvent compares it with kChartId.
BOOL CTChart::Create(const RECT& rect, CWnd* parent, UINT id) {
  return CreateControl(kChartControlClsid, nullptr, WS_VISIBLE, rect, parent, id);
}

IDispatch* CTChart::GetObject(DISPID id) {
  IDispatch* object = nullptr;
  InvokeHelper(id, DISPATCH_PROPERTYGET, VT_DISPATCH, &object, {});
  return object;
}

IDispatch* CTChart::GetViewSettings() { return GetObject(kViewSettings); }
IDispatch* CTChart::GetAxes() { return GetObject(kAxes); }
IDispatch* CTChart::GetMember17() { return GetObject(kMember17); }
IDispatch* CTChart::GetPrinter() { return GetObject(kPrinter); }
IDispatch* CTChart::GetHeader() { return GetObject(kHeader); }

IDispatch* CTChart::GetSeries(LONG number) {
  IDispatch* object = nullptr;
  InvokeHelper(kSeries, DISPATCH_PROPERTYGET, VT_DISPATCH, &object, {Variant(number)});
  return object;
}

void CTChart::AddSeries(LONG kind) {
  InvokeHelper(kAddSeries, DISPATCH_METHOD, VT_EMPTY, nullptr, {Variant(kind)});
}

void CTChart::Refresh() { InvokeHelper(kRefresh, DISPATCH_METHOD, VT_EMPTY, nullptr, {}); }

void CTChart::SetTimerEnabled(BOOL on) {
  InvokeHelper(kTimerEnabled, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {Variant::Bool(on != 0)});
}

void CTChart::SetTimerInterval(LONG ms) {
  InvokeHelper(kTimerInterval, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {Variant(ms)});
}

void CTChart::SetSubObjectLong(IDispatch* (CTChart::*get)(), DISPID id, LONG value) {
  PutLong((this->*get)(), id, value);
}

void CTChart::SetUp() {
  // The order fixes the numbers: the summary series, added first, is 0 and the detail series 1, as
  // Reset and the control's handlers expect.
  AddSeries(kSummaryKind);
  AddSeries(kDetailKind);
  PutBool(GetSeries(0), kSeriesShown, FALSE);
  PutBool(GetSeries(1), kSeriesShown, FALSE);
  SetTimerInterval(kTimerMs);
  // Stays off until SwitchChartTimer finds both detail_ and rotate_ set.
  SetTimerEnabled(FALSE);
  SetSubObjectLong(&CTChart::GetMember17, kMember17Setting, 0);
}

// Empties the hidden series too, so no points of an earlier build remain. Just one is then shown:
// detail true puts FALSE on series 0 and TRUE on series 1.
void CTChart::Reset(bool detail) {
  SetSubObjectLong(&CTChart::GetMember17, kMember17Setting, 0);
  for (LONG series : {0, 1}) {
    COleDispatchDriver driver(GetSeries(series));
    driver.InvokeHelper(kClearPoints, DISPATCH_METHOD, VT_EMPTY, nullptr, {});
  }
  PutBool(GetSeries(0), kSeriesShown, detail ? FALSE : TRUE);
  PutBool(GetSeries(1), kSeriesShown, detail ? TRUE : FALSE);
  PutBool(GetSeries(0), kSeriesProperty21, TRUE);
  PutBool(GetSeries(1), kSeriesProperty21, TRUE);
}

void CTChart::SetAmountTitle(const std::string& title) {
  SetAxisTitle(GetAxes(), kAmountAxis, title);
}

void CTChart::SetCategoryTitle(const std::string& title) {
  SetAxisTitle(GetAxes(), kCategoryAxis, title);
}

void CTChart::SetHeader(const std::string& text) {
  COleDispatchDriver header(GetHeader());
  COleDispatchDriver lines(GetObjectOf(header, kHeaderLines));
  // An indexed property put: the line index 0 goes first, the new text last.
  lines.InvokeHelper(kHeaderLine, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr,
                     {Variant(LONG(0)), Variant(text)});
}

void CTChart::SetViewSetting(LONG setting) {
  SetSubObjectLong(&CTChart::GetViewSettings, kViewSetting, setting);
}

// OnChartClick reads a series 0 label back through PointLabel as the drill-down key, so a change
// to those labels changes the key too. The index the control returns is not kept.
void CTChart::AddPoint(LONG series, double value, const std::string& label, COLORREF color) {
  COleDispatchDriver driver(GetSeries(series));
  LONG index = 0;
  driver.InvokeHelper(kAddPoint, DISPATCH_METHOD, VT_I4, &index,
                      {Variant(value), Variant(label), Variant(LONG(color))});
}

std::string CTChart::PointLabel(LONG series, LONG index) {
  COleDispatchDriver driver(GetSeries(series));
  std::string label;
  driver.InvokeHelper(kPointLabel, DISPATCH_PROPERTYGET, VT_BSTR, &label, {Variant(index)});
  return label;
}

// Reads the series' angle and puts it back one higher, 30 becoming 31, so the chart itself holds
// the state between ticks.
void CTChart::Turn(LONG series) {
  LONG angle = 0;
  {
    // Read in a scope of its own, so both references are released before the series is fetched
    // again for the put.
    COleDispatchDriver seriesDriver(GetSeries(series));
    COleDispatchDriver rotation(GetObjectOf(seriesDriver, kSeriesRotation));
    rotation.InvokeHelper(kRotationAngle, DISPATCH_PROPERTYGET, VT_I4, &angle, {});
  }
  COleDispatchDriver seriesDriver(GetSeries(series));
  PutLong(GetObjectOf(seriesDriver, kSeriesRotation), kRotationAngle, angle + 1);
}

// Members 3, 4, 5 and 2 get the value 5 and member 24 gets 90 before kPrint is invoked, so the
// settings are in place when printing starts.
void CTChart::Print() {
  // The printer object anew for each setting.
  for (DISPID setting : {3, 4, 5, 2}) SetSubObjectLong(&CTChart::GetPrinter, setting, 5);
  SetSubObjectLong(&CTChart::GetPrinter, 24, 90);
  COleDispatchDriver printer(GetPrinter());
  printer.InvokeHelper(kPrint, DISPATCH_METHOD, VT_EMPTY, nullptr, {});
}
