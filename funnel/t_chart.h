// CTChart: the wrapper of the charting control, a window whose window is the
// control's. Its members call the chart by DISPID; the chart's sub-objects
// (axes, titles, header, series, printer) come back as dispatch objects with
// a reference for the caller, fetched anew for each use.
#pragma once
#include <string>

#include "platform/mfc/wnd.h"

inline constexpr CLSID kChartControlClsid = MakeGuid("008BBE7E-C096-11D0-B4E3-00A0C901D681");

class CTChart : public CWnd {
 public:
  static constexpr const char* kRuntimeClass = "CTChart";

  // The chart control as this object's window; FALSE when the chart control
  // is not available.
  BOOL Create(const RECT& rect, CWnd* parent, UINT id);

  // Sub-objects (each released by the caller).
  IDispatch* GetViewSettings();        // 1
  IDispatch* GetAxes();                // 2
  IDispatch* GetMember17();            // 17
  IDispatch* GetPrinter();             // 18
  IDispatch* GetSeries(LONG number);   // 20
  IDispatch* GetHeader();              // 22
  // Members of the chart itself.
  void AddSeries(LONG kind);           // 28
  void Refresh();                      // 39
  void SetTimerEnabled(BOOL on);       // 43
  void SetTimerInterval(LONG ms);      // 44

  // The sequences the funnel calls, each as the funnel relies on them.
  // Two hidden series (0 the summary, 1 the detail), timer interval 100, off.
  void SetUp();
  // Both series emptied, the view's series shown.
  void Reset(bool detail);
  void SetAmountTitle(const std::string& title);
  void SetCategoryTitle(const std::string& title);
  void SetHeader(const std::string& text);
  void SetViewSetting(LONG setting);
  void AddPoint(LONG series, double value, const std::string& label, COLORREF color);
  // The label of point `index` of series `series`.
  std::string PointLabel(LONG series, LONG index);
  // The series' rotation angle moved on by one.
  void Turn(LONG series);
  void Print();

 private:
  IDispatch* GetObject(DISPID id);
  void SetSubObjectLong(IDispatch* (CTChart::*get)(), DISPID id, LONG value);
};
