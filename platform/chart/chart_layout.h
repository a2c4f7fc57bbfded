// Where the chart draws its parts: the plot area, one bar per point of a
// bar series, one slice per point of a pie series. The drawing and the
// positions the host clicks on come from here, so that they agree.
#pragma once
#include <vector>

#include "platform/chart/chart_control.h"

namespace chart_detail {

struct BarBox {
  double x, y, width, height;  // the bar's rectangle
  double zeroY;                // the zero line
};

struct Slice {
  double startDegrees, sweepDegrees;  // clockwise from the top
};

struct Layout {
  double width, height;
  double plotLeft, plotTop, plotRight, plotBottom;
  double pieX, pieY, pieRadius;
};

inline constexpr LONG kBarKind = 1;
inline constexpr LONG kPieKind = 5;

Layout LayoutFor(double width, double height);
std::vector<BarBox> BarsOf(const ChartSeries& series, const Layout& layout);
// Slices of the points whose value is above 0; others get a sweep of 0.
std::vector<Slice> SlicesOf(const ChartSeries& series);
// The middle of a point's bar or slice.
POINT PointCentre(const ChartSeries& series, const Layout& layout, size_t index);

}  // namespace chart_detail
