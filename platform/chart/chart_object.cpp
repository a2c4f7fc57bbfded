// The chart control's members, by DISPID, and its window.
#include "platform/chart/chart_object.h"

#include <cstdio>
#include <map>

#include "platform/chart/chart_layout.h"
#include "platform/mfc/control_event.h"
#include "platform/win/message_loop.h"

namespace chart_detail {

namespace {

constexpr UINT_PTR kTickTimer = 1;

// Finds the object behind a window. DoVerb adds the entry, and Close or WM_NCDESTROY removes it.
// The map holds plain pointers and no reference, so an entry must be gone before its object is.
std::map<HWND, ChartObject*>& ChartWindows() {
  static std::map<HWND, ChartObject*> windows;
  return windows;
}

std::string BoolText(bool b) { return b ? "TRUE" : "FALSE"; }

std::string NumberText(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", v);
  return text;
}

// A sub-object: the chart and where in it the object points.
class ChartPart final : public ComObject<IDispatch> {
 public:
  // The reference keeps the chart alive as long as a caller holds any part of it. The index is the
  // series number for a series or its rotation, the axis number for an axis or its title, and 0
  // for the other parts.
  ChartPart(ChartObject* chart, Part part, LONG index) : chart_(chart), part_(part), index_(index) {
    chart_->AddRef();
  }
  ~ChartPart() override { chart_->Release(); }

  HRESULT GetTypeInfoCount(UINT* count) override {
    if (count) *count = 0;
    return S_OK;
  }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
    if (info) *info = nullptr;
    return E_NOTIMPL;
  }
  HRESULT GetIDsOfNames(REFIID, const char**, UINT count, LCID, DISPID* ids) override {
    for (UINT i = 0; ids && i < count; ++i) ids[i] = DISPID_UNKNOWN;
    return DISP_E_UNKNOWNNAME;
  }
  HRESULT Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                 EXCEPINFO*, UINT*) override {
    // Stands in for null params, so that the member sees an empty argument list.
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    Variant out;
    const HRESULT hr =
        chart_->InvokePart(part_, index_, id, flags, DispArgs(params ? params : &none), &out);
    // The caller's result is set to empty first, so it is valid after a failure too; on success
    // Detach hands the value over to the caller.
    if (result) {
      VariantInit(result);
      if (SUCCEEDED(hr)) *result = out.Detach();
    }
    return hr;
  }

 private:
  ChartObject* chart_;
  Part part_;
  LONG index_;
};

// The prefix of a part's log lines. Setting the title of axis 1 to "Sum" is logged as "chart 2: 1:
// 30: 2 := Sum".
std::string PathOf(Part part, LONG index) {
  switch (part) {
    case Part::kViewSettings:
      return "chart 1";
    case Part::kAxes:
      return "chart 2";
    case Part::kAxis:
      return "chart 2: " + std::to_string(index);
    case Part::kAxisTitle:
      return "chart 2: " + std::to_string(index) + ": 30";
    case Part::kMember17:
      return "chart 17";
    case Part::kPrinter:
      return "chart 18";
    case Part::kSeries:
      return "series " + std::to_string(index);
    case Part::kRotation:
      return "series " + std::to_string(index) + ": 14";
    case Part::kHeader:
      return "chart 22";
    case Part::kHeaderLines:
      return "chart 22: 6";
  }
  return "chart";
}

// The flags are tested bit by bit because a caller may combine them, for example a method call
// with a property get.
bool IsPut(WORD flags) { return (flags & DISPATCH_PROPERTYPUT) != 0; }
bool IsGet(WORD flags) { return (flags & DISPATCH_PROPERTYGET) != 0; }
bool IsCall(WORD flags) { return (flags & DISPATCH_METHOD) != 0; }

// A put without a value and a value that does not convert give different errors; the callers store
// and log only after S_OK.
HRESULT PutLong(const DispArgs& args, LONG* out) {
  const VARIANT* v = args.Value();
  if (!v) return DISP_E_PARAMNOTFOUND;
  return Variant(*v).ToLong(out) ? S_OK : DISP_E_TYPEMISMATCH;
}

HRESULT PutBool(const DispArgs& args, bool* out) {
  const VARIANT* v = args.Value();
  if (!v) return DISP_E_PARAMNOTFOUND;
  return Variant(*v).ToBool(out) ? S_OK : DISP_E_TYPEMISMATCH;
}

}  // namespace

// The window's procedure holds a plain pointer to this object, so the window must not outlive it.
ChartObject::~ChartObject() {
  if (window_) Close(0);
}

HRESULT ChartObject::GetTypeInfoCount(UINT* count) {
  if (count) *count = 0;
  return S_OK;
}

HRESULT ChartObject::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
  if (info) *info = nullptr;
  return E_NOTIMPL;
}

HRESULT ChartObject::GetIDsOfNames(REFIID, const char**, UINT count, LCID, DISPID* ids) {
  // Reached by DISPID only.
  for (UINT i = 0; ids && i < count; ++i) ids[i] = DISPID_UNKNOWN;
  return DISP_E_UNKNOWNNAME;
}

// A part stores no chart data, only where to look. Two parts made for the same series therefore
// read and change the same entry of state_.
HRESULT ChartObject::NewPart(Part part, LONG index, Variant* result) {
  ComPtr<IDispatch> object = ComPtr<IDispatch>::Adopt(new ChartPart(this, part, index));
  *result = Variant(object.Get());
  return S_OK;
}

HRESULT ChartObject::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params,
                            VARIANT* result, EXCEPINFO*, UINT*) {
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  const DispArgs args(params ? params : &none);
  Variant out;
  // Stays in place for an unknown member and also for a known one reached with the wrong kind of
  // call, such as a get of 43.
  HRESULT hr = DISP_E_MEMBERNOTFOUND;
  switch (id) {
    case 1:
    case 2:
    case 17:
    case 18:
    case 22:
      if (IsGet(flags)) {
        const Part part = id == 1    ? Part::kViewSettings
                          : id == 2  ? Part::kAxes
                          : id == 17 ? Part::kMember17
                          : id == 18 ? Part::kPrinter
                                     : Part::kHeader;
        hr = NewPart(part, 0, &out);
      }
      break;
    case 20:
      if (IsGet(flags)) {
        // With two series, 0 and 1 give a part, while 2 and -1 give DISP_E_BADINDEX.
        LONG n = 0;
        hr = args.GetLong(0, &n);
        if (SUCCEEDED(hr))
          hr = n >= 0 && size_t(n) < state_.series.size() ? NewPart(Part::kSeries, n, &out)
                                                         : DISP_E_BADINDEX;
      }
      break;
    case 28:
      if (IsCall(flags)) {
        LONG kind = 0;
        hr = args.GetLong(0, &kind);
        if (SUCCEEDED(hr)) {
          // A new series goes to the end, so the numbers of the earlier ones stay valid. It starts
          // out shown, and ShownSeries keeps answering with the first shown one until that is
          // hidden.
          ChartSeries series;
          series.kind = kind;
          state_.series.push_back(series);
          Log("chart 28(" + std::to_string(kind) + ")");
        }
      }
      break;
    case 39:
      if (IsCall(flags)) {
        // Counted and logged even when the chart has no window yet; only the redraw needs one.
        ++state_.repaints;
        if (window_) InvalidateRect(window_, nullptr, TRUE);
        Log("chart 39()");
        hr = S_OK;
      }
      break;
    case 43:
      if (IsPut(flags)) {
        bool on = false;
        hr = PutBool(args, &on);
        if (SUCCEEDED(hr)) {
          // Members 43 and 44 may be set in either order: each stores its half and UpdateTimer
          // looks at both.
          state_.timerOn = on;
          UpdateTimer();
          Log("chart 43 := " + BoolText(on));
        }
      }
      break;
    case 44:
      if (IsPut(flags)) {
        LONG interval = 0;
        hr = PutLong(args, &interval);
        if (SUCCEEDED(hr)) {
          state_.timerInterval = interval;
          UpdateTimer();
          Log("chart 44 := " + std::to_string(interval));
        }
      }
      break;
    default:
      break;
  }
  if (result) {
    VariantInit(result);
    if (SUCCEEDED(hr)) *result = out.Detach();
  }
  return hr;
}

HRESULT ChartObject::InvokePart(Part part, LONG index, DISPID id, WORD flags,
                                const DispArgs& args, Variant* result) {
  const std::string path = PathOf(part, index);
  // The target changes only after the conversion has succeeded, so a refused put leaves both the
  // state and the log as they were.
  auto putLong = [&](LONG* target) {
    LONG v = 0;
    HRESULT hr = PutLong(args, &v);
    if (SUCCEEDED(hr)) {
      *target = v;
      Log(path + ": " + std::to_string(id) + " := " + std::to_string(v));
    }
    return hr;
  };
  auto putText = [&](std::string* target) {
    const VARIANT* v = args.Value();
    if (!v) return DISP_E_PARAMNOTFOUND;
    std::string text;
    if (!Variant(*v).ToString(&text)) return DISP_E_TYPEMISMATCH;
    *target = text;
    Log(path + ": " + std::to_string(id) + " := " + text);
    return S_OK;
  };
  // Looked up afresh on each call: adding a series can move the vector's elements, so a pointer
  // kept in a part could dangle. It is null for parts that are not about a series, and the two
  // cases that use it test it first.
  ChartSeries* series = (part == Part::kSeries || part == Part::kRotation) && index >= 0 &&
                                size_t(index) < state_.series.size()
                            ? &state_.series[size_t(index)]
                            : nullptr;
  switch (part) {
    case Part::kViewSettings:
      if (id == 9 && IsPut(flags)) return putLong(&state_.viewSetting);
      break;
    case Part::kAxes:
      // The member's id becomes the new part's index, which is how the axis number reaches the
      // title.
      if ((id == 1 || id == 4) && IsGet(flags)) return NewPart(Part::kAxis, id, result);
      break;
    case Part::kAxis:
      if (id == 30 && IsGet(flags)) return NewPart(Part::kAxisTitle, index, result);
      break;
    case Part::kAxisTitle:
      // The index can only be 1 or 4 here, since kAxes makes no other axis; the second branch is
      // therefore axis 4.
      if (id == 2 && IsPut(flags))
        return putText(index == 1 ? &state_.amountTitle : &state_.categoryTitle);
      break;
    case Part::kMember17:
      if (id == 6 && IsPut(flags)) return putLong(&state_.member17Property6);
      break;
    case Part::kPrinter:
      // The settings are kept under their own DISPIDs in one map, so a setting that was never put
      // has no entry.
      if ((id == 2 || id == 3 || id == 4 || id == 5 || id == 24) && IsPut(flags))
        return putLong(&state_.printer[id]);
      // A print stores a copy of the whole state, so later changes to the series or titles do not
      // alter earlier prints. The log line is written after the copy.
      if (id == 65 && IsCall(flags)) {
        prints_.push_back(state_);
        Log(path + ": 65()");
        return S_OK;
      }
      break;
    case Part::kSeries:
      if (!series) return DISP_E_BADINDEX;
      // Both flags share one path: 1 decides whether the series is shown, 21 is only stored.
      if ((id == 1 || id == 21) && IsPut(flags)) {
        bool on = false;
        HRESULT hr = PutBool(args, &on);
        if (SUCCEEDED(hr)) {
          (id == 1 ? series->shown : series->property21) = on;
          Log(path + ": " + std::to_string(id) + " := " + BoolText(on));
        }
        return hr;
      }
      if (id == 14 && IsGet(flags)) return NewPart(Part::kRotation, index, result);
      if (id == 35 && IsGet(flags)) {
        LONG point = 0;
        HRESULT hr = args.GetLong(0, &point);
        if (FAILED(hr)) return hr;
        // A point past the last has no label.
        const std::string label = point >= 0 && size_t(point) < series->points.size()
                                      ? series->points[size_t(point)].label
                                      : std::string();
        *result = Variant(label);
        Log(path + ": 35(" + std::to_string(point) + ") = " + label);
        return S_OK;
      }
      // Takes the value, the label and the colour, in that order. The point is built aside and
      // added only when all three have converted, so a bad argument leaves the series unchanged.
      // The answer is the new point's index: 0 for the first, 1 for the second.
      if (id == 46 && IsCall(flags)) {
        ChartPoint p;
        LONG color = 0;
        const VARIANT* value = args.At(0);
        HRESULT hr = value && Variant(*value).ToDouble(&p.value) ? S_OK : DISP_E_TYPEMISMATCH;
        if (SUCCEEDED(hr)) hr = args.GetString(1, &p.label);
        if (SUCCEEDED(hr)) hr = args.GetLong(2, &color);
        if (FAILED(hr)) return hr;
        p.color = COLORREF(color);
        series->points.push_back(p);
        *result = Variant(LONG(series->points.size() - 1));
        Log(path + ": 46(" + NumberText(p.value) + ", " + p.label + ", " +
            std::to_string(color) + ")");
        return S_OK;
      }
      // Removes the points only; the kind, the shown flag and the rotation stay for the points
      // added next.
      if (id == 56 && IsCall(flags)) {
        series->points.clear();
        Log(path + ": 56()");
        return S_OK;
      }
      break;
    case Part::kRotation:
      if (!series) return DISP_E_BADINDEX;
      if (id == 10 && IsGet(flags)) {
        *result = Variant(series->rotation);
        Log(path + ": 10 = " + std::to_string(series->rotation));
        return S_OK;
      }
      if (id == 10 && IsPut(flags)) return putLong(&series->rotation);
      break;
    case Part::kHeader:
      if (id == 6 && IsGet(flags)) return NewPart(Part::kHeaderLines, 0, result);
      break;
    case Part::kHeaderLines:
      if (id == 2 && IsPut(flags)) {
        // A property with an index: argument 0 is the line number and the put value is its text.
        // Putting the same line again replaces its text.
        LONG line = 0;
        HRESULT hr = args.GetLong(0, &line);
        if (FAILED(hr)) return hr;
        const VARIANT* v = args.Value();
        std::string text;
        if (!v || !Variant(*v).ToString(&text)) return DISP_E_TYPEMISMATCH;
        state_.headerLines[line] = text;
        Log(path + ": 2(" + std::to_string(line) + ") := " + text);
        return S_OK;
      }
      break;
  }
  // Reached by the breaks above, that is, by a member the part does not have or one used with the
  // wrong kind of call.
  return DISP_E_MEMBERNOTFOUND;
}

HRESULT ChartObject::DoVerb(LONG verb, HWND parent, const RECT* pos) {
  if (verb != OLEIVERB_INPLACEACTIVATE && verb != OLEIVERB_SHOW && verb != OLEIVERB_PRIMARY)
    return E_NOTIMPL;
  // Activating again changes nothing: the existing window stays, and the parent and position
  // passed now are not looked at.
  if (window_) return S_OK;
  if (!parent || !pos) return E_INVALIDARG;
  window_ = CreateWindowEx(0, kChartWindowClass, "", WS_CHILD | WS_VISIBLE, pos->left, pos->top,
                           pos->right - pos->left, pos->bottom - pos->top, parent, 0,
                           [this](HWND, UINT msg, WPARAM wp, LPARAM lp) {
                             return WindowProc(msg, wp, lp);
                           });
  if (!window_) return E_FAIL;
  ChartWindows()[window_] = this;
  // The timer may have been switched on before there was a window, when UpdateTimer could do
  // nothing; it is started now.
  UpdateTimer();
  return S_OK;
}

HRESULT ChartObject::Close(DWORD) {
  if (window_) {
    // The member is cleared before the window is destroyed, because DestroyWindow sends
    // WM_NCDESTROY back into WindowProc while it runs. Finding window_ null there, that branch
    // does not repeat the cleanup.
    const HWND window = window_;
    window_ = nullptr;
    ChartWindows().erase(window);
    if (IsWindow(window)) DestroyWindow(window);
  }
  return S_OK;
}

HRESULT ChartObject::GetMiscStatus(DWORD, DWORD* status) {
  if (!status) return E_POINTER;
  *status = OLEMISC_ACTIVATEWHENVISIBLE | OLEMISC_SETCLIENTSITEFIRST;
  return S_OK;
}

HRESULT ChartObject::GetWindow(HWND* window) {
  // Before activation the caller gets a null window together with E_FAIL.
  if (!window) return E_POINTER;
  *window = window_;
  return window_ ? S_OK : E_FAIL;
}

HRESULT ChartObject::SetObjectRects(const RECT* pos, const RECT*) {
  if (!pos || !window_) return E_INVALIDARG;
  MoveWindow(window_, pos->left, pos->top, pos->right - pos->left, pos->bottom - pos->top, TRUE);
  return S_OK;
}

LRESULT ChartObject::WindowProc(UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_TIMER && wp == kTickTimer) {
    // The object is not touched after Tick, since a handler of the event may have released the
    // chart's last outside reference.
    Tick();
    return 0;
  }
  // Covers a window destroyed from outside, for example along with its parent. Without this the
  // map and window_ would keep a dead handle.
  if (msg == WM_NCDESTROY && window_) {
    ChartWindows().erase(window_);
    window_ = nullptr;
  }
  return DefWindowProc(window_, msg, wp, lp);
}

// Brings the window's timer in line with the state. It runs only when switched on with an interval
// above 0: on with 500 ticks every 500 ms, on with 0 stops it. Setting it again under the same id
// replaces the running timer and starts the interval anew.
void ChartObject::UpdateTimer() {
  if (!window_) return;
  if (state_.timerOn && state_.timerInterval > 0)
    SetTimer(window_, kTickTimer, UINT(state_.timerInterval), nullptr);
  else
    KillTimer(window_, kTickTimer);
}

int ChartObject::ShownSeries() const {
  for (size_t i = 0; i < state_.series.size(); ++i)
    if (state_.series[i].shown) return int(i);
  return -1;
}

bool ChartObject::PointPosition(int index, POINT* at) const {
  const int shown = ShownSeries();
  if (shown < 0 || index < 0) return false;
  const ChartSeries& series = state_.series[size_t(shown)];
  if (size_t(index) >= series.points.size()) return false;
  // Without a window the rectangle stays 0 by 0. The lower bounds in LayoutFor then still give a
  // plot 1 wide and 1 high, so a position comes back all the same.
  RECT client{0, 0, 0, 0};
  if (window_) GetClientRect(window_, &client);
  *at = PointCentre(series, LayoutFor(client.right, client.bottom), size_t(index));
  return true;
}

bool ChartObject::ClickPoint(int index, LONG button) {
  POINT at{0, 0};
  if (!PointPosition(index, &at)) return false;
  // Read before any event goes out, so that the click names the series that was pressed even if
  // the handler of the press shows another.
  const LONG series = ShownSeries();
  // The press first, then the click on the point, as the chart reports them.
  ComPtr<IDispatch> self(static_cast<IDispatch*>(this));
  FireControlEvent(window_, kChartEventMouseDown, {Variant(button), Variant(LONG(0)),
                                                   Variant(at.x), Variant(at.y)});
  // The handler of the press may have closed the chart. The click is then left out, but the result
  // is still true because the point existed.
  if (window_)
    FireControlEvent(window_, kChartEventClick,
                     {Variant(series), Variant(LONG(index)), Variant(button), Variant(LONG(0)),
                      Variant(at.x), Variant(at.y)});
  return true;
}

void ChartObject::MouseDown(LONG button, LONG x, LONG y) {
  // Holds a reference while the handlers run, so that a handler releasing the chart does not
  // delete it in the middle of the call.
  ComPtr<IDispatch> self(static_cast<IDispatch*>(this));
  FireControlEvent(window_, kChartEventMouseDown,
                   {Variant(button), Variant(LONG(0)), Variant(x), Variant(y)});
}

void ChartObject::Tick() {
  // The reference serves the same purpose as in MouseDown. The event goes out whether or not the
  // timer is on, so a direct call works as a tick of its own.
  ComPtr<IDispatch> self(static_cast<IDispatch*>(this));
  FireControlEvent(window_, kChartEventTimer, {});
}

}  // namespace chart_detail

using chart_detail::ChartObject;

ChartControl* ChartFromWindow(HWND window) {
  auto& windows = chart_detail::ChartWindows();
  auto found = windows.find(window);
  // IsWindow is asked as well, so that a handle still in the map whose window is gone gives null.
  return found != windows.end() && IsWindow(window) ? found->second : nullptr;
}

// The window itself is not tested. Each child is tried first, then everything below it, before its
// next sibling; a chart deep in the first child thus wins over one that is itself the second
// child.
ChartControl* FindChartIn(HWND window) {
  for (HWND child : GetChildWindows(window)) {
    if (ChartControl* chart = ChartFromWindow(child)) return chart;
    if (ChartControl* chart = FindChartIn(child)) return chart;
  }
  return nullptr;
}
