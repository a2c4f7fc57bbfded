/*
 * Turns the chart window's size and a series' values into pixel geometry. LayoutFor fixes the plot
 * area and the pie's circle, BarsOf and SlicesOf share out the plot's width and the full turn
 * among the points, and PointCentre returns the middle of one of their results. The functions keep
 * no state, so the same input gives the same places.
 */
#include "platform/chart/chart_layout.h"

#include <algorithm>
#include <cmath>

namespace chart_detail {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kMarginLeft = 70;
constexpr double kMarginRight = 20;
constexpr double kMarginTop = 40;
constexpr double kMarginBottom = 50;
constexpr double kBarShare = 0.6;  // of each point's slot

}  // namespace

Layout LayoutFor(double width, double height) {
  Layout l{};
  l.width = width;
  l.height = height;
  l.plotLeft = kMarginLeft;
  l.plotTop = kMarginTop;
  // Keeps the plot at least 1 wide: a width of 60 gives 71 here, not 40.
  l.plotRight = std::max(l.plotLeft + 1, width - kMarginRight);
  l.plotBottom = std::max(l.plotTop + 1, height - kMarginBottom);
  // The pie sits left of its legend.
  l.pieRadius = std::max(1.0, std::min((l.plotBottom - l.plotTop) / 2, (width - 200) / 2 - 10));
  l.pieX = 20 + l.pieRadius;
  l.pieY = (l.plotTop + l.plotBottom) / 2;
  return l;
}

std::vector<BarBox> BarsOf(const ChartSeries& series, const Layout& l) {
  std::vector<BarBox> bars;
  if (series.points.empty()) return bars;
  double top = 0;
  double bottom = 0;
  for (const ChartPoint& p : series.points) {
    top = std::max(top, p.value);
    bottom = std::min(bottom, p.value);
  }
  // Values that are all 0 would otherwise divide by 0.
  const double range = top - bottom > 0 ? top - bottom : 1;
  const double scale = (l.plotBottom - l.plotTop) / range;
  const double zeroY = l.plotTop + top * scale;
  const double slot = (l.plotRight - l.plotLeft) / double(series.points.size());
  for (size_t i = 0; i < series.points.size(); ++i) {
    const double v = series.points[i].value;
    BarBox b{};
    b.width = slot * kBarShare;
    b.x = l.plotLeft + slot * double(i) + (slot - b.width) / 2;
    b.height = std::fabs(v) * scale;
    b.y = v >= 0 ? zeroY - b.height : zeroY;
    b.zeroY = zeroY;
    bars.push_back(b);
  }
  return bars;
}

std::vector<Slice> SlicesOf(const ChartSeries& series) {
  std::vector<Slice> slices;
  double total = 0;
  for (const ChartPoint& p : series.points) total += p.value > 0 ? p.value : 0;
  double at = double(series.rotation);
  for (const ChartPoint& p : series.points) {
    // Values 1 and 3 give 90 and 270 degrees.
    const double sweep = total > 0 && p.value > 0 ? p.value / total * 360 : 0;
    slices.push_back(Slice{at, sweep});
    at += sweep;
  }
  return slices;
}

// The index must be below the number of points; PointPosition checks that before calling.
POINT PointCentre(const ChartSeries& series, const Layout& l, size_t index) {
  if (series.kind == kPieKind) {
    const std::vector<Slice> slices = SlicesOf(series);
    const Slice& s = slices[index];
    // Angles run clockwise from the top, hence sin for x and minus cos for y.
    const double angle = (s.startDegrees + s.sweepDegrees / 2) * kPi / 180;
    return POINT{LONG(std::lround(l.pieX + std::sin(angle) * l.pieRadius / 2)),
                 LONG(std::lround(l.pieY - std::cos(angle) * l.pieRadius / 2))};
  }
  const BarBox b = BarsOf(series, l)[index];
  return POINT{LONG(std::lround(b.x + b.width / 2)), LONG(std::lround(b.y + b.height / 2))};
}

}  // namespace chart_detail
