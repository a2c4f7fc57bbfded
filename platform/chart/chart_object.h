// The chart control's object and its sub-objects (not part of the chart's
// public interface).
#pragma once
#include <string>

#include "platform/chart/chart_control.h"
#include "platform/com/ole.h"

namespace chart_detail {

// The sub-objects the chart's members give, each a path into its state.
enum class Part {
  kViewSettings,  // chart 1
  kAxes,          // chart 2
  kAxis,          // chart 2: n
  kAxisTitle,     // chart 2: n: 30
  kMember17,      // chart 17
  kPrinter,       // chart 18
  kSeries,        // chart 20(n)
  kRotation,      // series n: 14
  kHeader,        // chart 22
  kHeaderLines,   // chart 22: 6
};

class ChartObject final : public ComObject<IDispatch, IOleObject, IOleInPlaceObject>,
                          public ChartControl {
 public:
  ChartObject() = default;
  ~ChartObject() override;

  // IDispatch: the chart's members.
  HRESULT GetTypeInfoCount(UINT* count) override;
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo** info) override;
  HRESULT GetIDsOfNames(REFIID, const char** names, UINT count, LCID, DISPID* ids) override;
  HRESULT Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                 EXCEPINFO*, UINT*) override;
  // A sub-object's member.
  HRESULT InvokePart(Part part, LONG index, DISPID id, WORD flags, const DispArgs& args,
                     Variant* result);

  // IOleObject, IOleInPlaceObject.
  HRESULT DoVerb(LONG verb, HWND parent, const RECT* pos) override;
  HRESULT Close(DWORD) override;
  HRESULT GetMiscStatus(DWORD, DWORD* status) override;
  HRESULT GetWindow(HWND* window) override;
  HRESULT SetObjectRects(const RECT* pos, const RECT*) override;

  // ChartControl.
  const ChartState& State() const override { return state_; }
  const std::vector<std::string>& CallLog() const override { return log_; }
  void ClearCallLog() override { log_.clear(); }
  const std::vector<ChartState>& Prints() const override { return prints_; }
  HWND Window() const override { return window_; }
  int ShownSeries() const override;
  bool PointPosition(int index, POINT* at) const override;
  bool ClickPoint(int index, LONG button) override;
  void MouseDown(LONG button, LONG x, LONG y) override;
  void Tick() override;
  std::string RenderSvg() const override;

 private:
  HRESULT NewPart(Part part, LONG index, Variant* result);
  void Log(const std::string& line) { log_.push_back(line); }
  void UpdateTimer();
  LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp);

  ChartState state_;
  std::vector<std::string> log_;
  std::vector<ChartState> prints_;
  HWND window_ = nullptr;
};

}  // namespace chart_detail
