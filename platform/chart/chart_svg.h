// Writing SVG: the chart as its own document, or its elements into a larger
// picture (the host's snapshot of its window).
#pragma once
#include <string>

#include "platform/chart/chart_control.h"

// "#RRGGBB" of a COLORREF (0x00BBGGRR).
PLATFORM_API std::string SvgColour(COLORREF color);
// The text with &, <, >, " and ' written as XML entities.
PLATFORM_API std::string SvgEscape(const std::string& text);
// The font families the texts ask for: Chinese faces first.
PLATFORM_API const char* SvgFontFamilies();
// The chart's elements for a chart of `width` by `height` at (0, 0).
PLATFORM_API std::string ChartSvgElements(const ChartState& state, int width, int height);
