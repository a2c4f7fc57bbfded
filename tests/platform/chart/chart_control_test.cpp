// The charting control stand-in: created by its class id in a window,
// answering its members by DISPID, refusing others, and drawing SVG that
// reads back as what it was told.
#include <gtest/gtest.h>

#include <regex>

#include "platform/chart/chart_control.h"
#include "platform/com/creation.h"
#include "platform/com/ole.h"
#include "platform/mfc/control_event.h"
#include "platform/win/message_loop.h"

namespace {

// Each test gets its own control, made through COM and then activated in a parent window. The
// tests drive it through chart_, the automation side, and read the call log, the state and the SVG
// through control_, the C++ object behind the same window.
class ChartControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    parent_ = CreateWindowEx(0, "ChartParent", "", WS_VISIBLE, 0, 0, 400, 300, nullptr, 0,
                             [](HWND w, UINT m, WPARAM wp, LPARAM lp) {
                               return DefWindowProc(w, m, wp, lp);
                             });
    ASSERT_EQ(CoCreateInstance(CLSID_ChartControl, nullptr, CLSCTX_INPROC_SERVER, IDispatch::iid,
                               chart_.PutVoid()),
              S_OK);
    RECT rect{0, 0, 400, 300};
    // Activation in the parent comes first, because the window handle asked for below is what
    // leads ChartFromWindow to control_.
    ASSERT_EQ(QueryAs<IOleObject>(chart_.Get())->DoVerb(OLEIVERB_INPLACEACTIVATE, parent_, &rect),
              S_OK);
    HWND window = nullptr;
    ASSERT_EQ(QueryAs<IOleInPlaceObject>(chart_.Get())->GetWindow(&window), S_OK);
    control_ = ChartFromWindow(window);
    ASSERT_TRUE(control_);
  }
  void TearDown() override {
    // The control is closed and released before its parent window goes. control_ is a plain
    // pointer that holds no reference, so nothing may use it after this.
    QueryAs<IOleObject>(chart_.Get())->Close(0);
    chart_.Reset();
    DestroyWindow(parent_);
  }

  // A failed read is reported with its DISPID but does not stop the test, so callers that go on to
  // use pdispVal depend on the read having worked.
  Variant GetObject(IDispatch* on, DISPID id, std::initializer_list<Variant> args = {}) {
    Variant result;
    EXPECT_EQ(DispatchDriver(on).Invoke(id, DISPATCH_PROPERTYGET, args, &result), S_OK) << id;
    return result;
  }
  // The pointer is borrowed from series_, which the next call of Series or AddPoint overwrites.
  // Use it at once and do not keep it across calls.
  IDispatch* Series(LONG n) {
    series_ = GetObject(chart_.Get(), 20, {Variant(n)});
    return series_.pdispVal;
  }
  // The colour has red in its lowest byte, so 0x0000FF is red.
  void AddPoint(LONG series, double value, const char* label, LONG color) {
    ASSERT_EQ(DispatchDriver(Series(series))
                  .CallMethod(46, {Variant(value), Variant(label), Variant(color)}),
              S_OK);
  }

  HWND parent_ = nullptr;
  ComPtr<IDispatch> chart_;
  ChartControl* control_ = nullptr;
  Variant series_;
};

TEST_F(ChartControlTest, KeepsWhatItIsToldAndLogsEachCall) {
  DispatchDriver chart(chart_.Get());
  ASSERT_EQ(chart.CallMethod(28, {Variant(LONG(1))}), S_OK);
  ASSERT_EQ(chart.PutProperty(44, Variant(LONG(100))), S_OK);
  ASSERT_EQ(chart.PutProperty(43, Variant::Bool(false)), S_OK);
  ASSERT_EQ(DispatchDriver(Series(0)).PutProperty(1, Variant::Bool(false)), S_OK);
  AddPoint(0, 12.5, "A", 0x0000FF);
  // The Variant holding object 22 is a temporary that lives until the end of this statement, which
  // keeps its pdispVal valid while member 6 is read from it. The result needs a name of its own
  // because the next statement uses it.
  const Variant lines = GetObject(GetObject(chart_.Get(), 22).pdispVal, 6);
  ASSERT_EQ(DispatchDriver(lines.pdispVal)
                .Invoke(2, DISPATCH_PROPERTYPUT, {Variant(LONG(0)), Variant("头")}, nullptr),
            S_OK);
  // A nested member is logged with the path that led to it, and a put with ":=". Doubles get two
  // decimals, so 12.5 reads 12.50, and colours are decimal, so 0x0000FF reads 255. The reads that
  // fetched the series and the header object leave no lines.
  EXPECT_EQ(control_->CallLog(),
            (std::vector<std::string>{"chart 28(1)", "chart 44 := 100", "chart 43 := FALSE",
                                      "series 0: 1 := FALSE", "series 0: 46(12.50, A, 255)",
                                      "chart 22: 6: 2(0) := 头"}));
  EXPECT_EQ(control_->State().headerLines.at(0), "头");
}

TEST_F(ChartControlTest, ALabelPastTheLastPointIsEmptyAndOtherMembersAreNotFound) {
  DispatchDriver(chart_.Get()).CallMethod(28, {Variant(LONG(1))});
  AddPoint(0, 1, "only", 0);
  EXPECT_EQ(GetObject(Series(0), 35, {Variant(LONG(0))}).Str(), "only");
  // One point was added, so index 0 is the last label and index 1 is the first past it. That read
  // succeeds with an empty text instead of failing.
  EXPECT_EQ(GetObject(Series(0), 35, {Variant(LONG(1))}).Str(), "");
  Variant none;
  EXPECT_EQ(DispatchDriver(chart_.Get()).Invoke(99, DISPATCH_METHOD, {}, &none),
            DISP_E_MEMBERNOTFOUND);
  // A series takes a put of member 1 in the test above but refuses one of member 2, with the same
  // code as an unknown member of the chart.
  EXPECT_EQ(DispatchDriver(Series(0)).Invoke(2, DISPATCH_PROPERTYPUT, {Variant(LONG(1))}, &none),
            DISP_E_MEMBERNOTFOUND);
  // Member 20 exists, so an index out of range gives a different error from an unknown member.
  EXPECT_EQ(DispatchDriver(chart_.Get()).Invoke(20, DISPATCH_PROPERTYGET, {Variant(LONG(3))}, &none),
            DISP_E_BADINDEX);
}

TEST_F(ChartControlTest, TheSvgHoldsOneBarPerPointInItsColourAndTheTextsEscaped) {
  DispatchDriver(chart_.Get()).CallMethod(28, {Variant(LONG(1))});
  AddPoint(0, 100, "洽谈", 0x0000FF);
  // The negative value must still get a bar, and the label holds the three characters that would
  // break the markup if written as they are.
  AddPoint(0, -20, "<R&D>", 0x008000);
  const std::string svg = control_->RenderSvg();
  EXPECT_EQ(svg, control_->RenderSvg()) << "the same state gives the same bytes";
  // Only rectangles of class "bar" match, so any other rectangle in the drawing is not counted,
  // and the group captures just the fill colour.
  const std::regex bar("<rect class=\"bar\"[^>]* fill=\"(#[0-9A-F]{6})\"");
  std::vector<std::string> fills;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), bar); it != std::sregex_iterator();
       ++it)
    fills.push_back((*it)[1]);
  // Two points give two bars in the order they were added. The byte order turns round on the way:
  // 0x0000FF becomes #FF0000, while 0x008000 stays #008000 because green is the middle byte.
  EXPECT_EQ(fills, (std::vector<std::string>{"#FF0000", "#008000"}));
  EXPECT_NE(svg.find(">洽谈</text>"), std::string::npos);
  EXPECT_NE(svg.find(">&lt;R&amp;D&gt;</text>"), std::string::npos);
  EXPECT_NE(svg.find(">100.00</text>"), std::string::npos);
  EXPECT_NE(svg.find(">-20.00</text>"), std::string::npos);
}

TEST_F(ChartControlTest, ItsTimerTicksEveryIntervalWhileOn) {
  int ticks = 0;
  // The handler counts control events of whatever kind, so the test relies on ticks being the only
  // ones sent. It holds ticks by reference, so the window is destroyed before the variable goes
  // out of scope.
  HWND counter = CreateWindowEx(0, "TickCounter", "", WS_VISIBLE, 0, 0, 10, 10, nullptr, 0,
                                [&ticks](HWND w, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
                                  if (m == ControlEventMessage()) {
                                    ++ticks;
                                    return 1;
                                  }
                                  return DefWindowProc(w, m, wp, lp);
                                });
  // A second control is made here because events go to the parent window, and the fixture's parent
  // does not count them.
  ComPtr<IDispatch> chart;
  ASSERT_EQ(CoCreateInstance(CLSID_ChartControl, nullptr, CLSCTX_INPROC_SERVER, IDispatch::iid,
                             chart.PutVoid()),
            S_OK);
  RECT rect{0, 0, 10, 10};
  QueryAs<IOleObject>(chart.Get())->DoVerb(OLEIVERB_INPLACEACTIVATE, counter, &rect);
  DispatchDriver(chart.Get()).PutProperty(44, Variant(LONG(100)));
  DispatchDriver(chart.Get()).PutProperty(43, Variant::Bool(true));
  AdvanceClock(350);
  // With an interval of 100, an advance of 350 passes 100, 200 and 300. The remaining 50 is too
  // short for a fourth tick.
  EXPECT_EQ(ticks, 3);
  DispatchDriver(chart.Get()).PutProperty(43, Variant::Bool(false));
  // Another 300 would bring three more ticks if the timer were still running.
  AdvanceClock(300);
  EXPECT_EQ(ticks, 3);
  QueryAs<IOleObject>(chart.Get())->Close(0);
  DestroyWindow(counter);
}

}  // namespace
