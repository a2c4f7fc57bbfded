// The chart drawn as SVG: the header's first line above, the axis titles,
// the shown series as bars (kind 1, the value over each bar, its label under
// it, negative values below the zero line) or as a pie (kind 5, turned by
// its rotation angle, with a legend). Nothing but the state goes in, so the
// same state gives the same bytes.
#include "platform/chart/chart_svg.h"

#include <cmath>
#include <cstdio>

#include "platform/chart/chart_layout.h"
#include "platform/chart/chart_object.h"

namespace {

// Builds the chart's SVG by appending element strings to one text, in paint order: later elements
// cover earlier ones. RenderSvg settles the size and wraps the document around ChartSvgElements,
// which can also be called alone to place the chart in a larger picture. ChartSvgElements gets its
// geometry from LayoutFor, picks one series and hands it to DrawBars or DrawPie. Both take their
// shapes from the layout helpers and match them to the series' points by index, so the two lists
// must keep the same order.
constexpr double kPi = 3.14159265358979323846;

// Coordinates are rounded to one decimal, so 12.34 is written as "12.3".
std::string Num(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", v);
  return text;
}

std::string Amount(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", v);
  return text;
}

// Only `text` is escaped. `anchor` and `extra` go into the tag as they are, so they must be valid
// attribute text, and `extra` must begin with a space.
std::string Text(double x, double y, const std::string& anchor, int size, const std::string& text,
                 const std::string& extra = "") {
  return "<text x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" text-anchor=\"" + anchor +
         "\" font-size=\"" + std::to_string(size) + "\"" + extra + ">" + SvgEscape(text) +
         "</text>\n";
}

void DrawBars(const ChartSeries& series, const chart_detail::Layout& l, std::string* out) {
  const std::vector<chart_detail::BarBox> bars = chart_detail::BarsOf(series, l);
  // The zero line is taken from the first bar; a series without bars gets it at the bottom of the
  // plot.
  const double zeroY = bars.empty() ? l.plotBottom : bars.front().zeroY;
  *out += "<line x1=\"" + Num(l.plotLeft) + "\" y1=\"" + Num(l.plotTop) + "\" x2=\"" +
          Num(l.plotLeft) + "\" y2=\"" + Num(l.plotBottom) + "\" stroke=\"#000000\"/>\n";
  *out += "<line class=\"zero\" x1=\"" + Num(l.plotLeft) + "\" y1=\"" + Num(zeroY) + "\" x2=\"" +
          Num(l.plotRight) + "\" y2=\"" + Num(zeroY) + "\" stroke=\"#000000\"/>\n";
  for (size_t i = 0; i < bars.size(); ++i) {
    const chart_detail::BarBox& b = bars[i];
    const ChartPoint& p = series.points[i];
    *out += "<rect class=\"bar\" x=\"" + Num(b.x) + "\" y=\"" + Num(b.y) + "\" width=\"" +
            Num(b.width) + "\" height=\"" + Num(b.height) + "\" fill=\"" + SvgColour(p.color) +
            "\" stroke=\"#000000\"/>\n";
    const double centre = b.x + b.width / 2;
    // y is the text's baseline, so a value below a bar needs more room than one above. For a bar
    // with y 100 and height 50, a positive value is written at 96 and a negative one at 164.
    const double valueY = p.value >= 0 ? b.y - 4 : b.y + b.height + 14;
    *out += Text(centre, valueY, "middle", 11, Amount(p.value), " class=\"value\"");
    *out += Text(centre, l.plotBottom + 16, "middle", 12, p.label, " class=\"label\"");
  }
}

void DrawPie(const ChartSeries& series, const chart_detail::Layout& l, std::string* out) {
  const std::vector<chart_detail::Slice> slices = chart_detail::SlicesOf(series);
  const double cx = l.pieX;
  const double cy = l.pieY;
  const double r = l.pieRadius;
  for (size_t i = 0; i < slices.size(); ++i) {
    const chart_detail::Slice& s = slices[i];
    const std::string fill = SvgColour(series.points[i].color);
    // A slice without an angle is not drawn, but its point still gets its legend row below.
    if (s.sweepDegrees <= 0) continue;
    // A full turn would start and end its arc at the same point, and SVG leaves out such an arc,
    // so a circle is drawn instead.
    if (s.sweepDegrees >= 359.999) {
      *out += "<circle class=\"slice\" cx=\"" + Num(cx) + "\" cy=\"" + Num(cy) + "\" r=\"" +
              Num(r) + "\" fill=\"" + fill + "\" stroke=\"#000000\"/>\n";
      continue;
    }
    // Angles run clockwise from twelve o'clock: x takes the sine, and y subtracts the cosine
    // because SVG's y grows downwards. At 90 degrees the point is (cx + r, cy).
    const double a0 = s.startDegrees * kPi / 180;
    const double a1 = (s.startDegrees + s.sweepDegrees) * kPi / 180;
    // Two arcs of this radius join the end points in the clockwise direction's terms; this flag
    // picks the longer one, needed once a slice passes half the pie.
    const std::string large = s.sweepDegrees > 180 ? "1" : "0";
    *out += "<path class=\"slice\" d=\"M " + Num(cx) + " " + Num(cy) + " L " +
            Num(cx + std::sin(a0) * r) + " " + Num(cy - std::cos(a0) * r) + " A " + Num(r) +
            " " + Num(r) + " 0 " + large + " 1 " + Num(cx + std::sin(a1) * r) + " " +
            Num(cy - std::cos(a1) * r) + " Z\" fill=\"" + fill + "\" stroke=\"#000000\"/>\n";
  }
  // The legend: each point's colour, label and value.
  const double legendX = cx + r + 20;
  for (size_t i = 0; i < series.points.size(); ++i) {
    const ChartPoint& p = series.points[i];
    const double y = l.plotTop + 20 * double(i);
    *out += "<rect class=\"key\" x=\"" + Num(legendX) + "\" y=\"" + Num(y) +
            "\" width=\"12\" height=\"12\" fill=\"" + SvgColour(p.color) +
            "\" stroke=\"#000000\"/>\n";
    *out += Text(legendX + 18, y + 11, "start", 12, p.label + " " + Amount(p.value),
                 " class=\"label\"");
  }
}

}  // namespace

// The low byte is red, so 0x000000FF gives "#FF0000". The masks keep each part to two digits,
// which with the null exactly fills the buffer.
std::string SvgColour(COLORREF color) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", unsigned(color & 0xFF),
                unsigned((color >> 8) & 0xFF), unsigned((color >> 16) & 0xFF));
  return text;
}

// Works byte by byte in one pass, so the ampersands it writes are not escaped again. The unsigned
// cast keeps UTF-8 bytes from 0x80 up from counting as control characters where char is signed.
std::string SvgEscape(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default:
        // Control characters have no place in XML text.
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n') out += ' ';
        else out += c;
    }
  }
  return out;
}

// The names are in single quotes because the list is put inside a double-quoted attribute.
const char* SvgFontFamilies() {
  return "'Microsoft YaHei', SimSun, 'Noto Sans CJK SC', 'WenQuanYi Micro Hei', sans-serif";
}

std::string ChartSvgElements(const ChartState& state, int width, int height) {
  const chart_detail::Layout l = chart_detail::LayoutFor(width, height);
  std::string out = "<rect x=\"0\" y=\"0\" width=\"" + std::to_string(width) + "\" height=\"" +
                    std::to_string(height) + "\" fill=\"#FFFFFF\" stroke=\"#808080\"/>\n";
  auto header = state.headerLines.find(0);
  if (header != state.headerLines.end())
    out += Text(width / 2.0, 24, "middle", 14, header->second, " class=\"header\"");
  // Only the first shown series is drawn; with none, the picture ends with the frame and header.
  int shown = -1;
  for (size_t i = 0; i < state.series.size(); ++i)
    if (state.series[i].shown) {
      shown = int(i);
      break;
    }
  if (shown < 0) return out;
  const ChartSeries& series = state.series[size_t(shown)];
  // Every kind other than the pie is drawn as bars.
  if (series.kind == chart_detail::kPieKind) {
    DrawPie(series, l, &out);
    return out;
  }
  // Rotated about its own anchor point, so the title stays centred on the plot's height and reads
  // upwards.
  out += Text(16, (l.plotTop + l.plotBottom) / 2, "middle", 12, state.amountTitle,
              " class=\"axis-title\" transform=\"rotate(-90 16 " +
                  Num((l.plotTop + l.plotBottom) / 2) + ")\"");
  out += Text((l.plotLeft + l.plotRight) / 2, height - 8.0, "middle", 12, state.categoryTitle,
              " class=\"axis-title\"");
  DrawBars(series, l, &out);
  return out;
}

namespace chart_detail {

std::string ChartObject::RenderSvg() const {
  RECT client{0, 0, 0, 0};
  if (window_) GetClientRect(window_, &client);
  // Each dimension falls back separately, so without a window, or with an empty client area, the
  // picture is still 800 by 366.
  const int width = client.right > 0 ? int(client.right) : 800;
  const int height = client.bottom > 0 ? int(client.bottom) : 366;
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
         std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" viewBox=\"0 0 " +
         std::to_string(width) + " " + std::to_string(height) + "\" font-family=\"" +
         SvgFontFamilies() + "\">\n" + ChartSvgElements(State(), width, height) + "</svg>\n";
}

}  // namespace chart_detail
