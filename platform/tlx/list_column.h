// One column of a list control, read from its definition "width|title|flags|field":
// width 0 with "H" in the fifth place of the flags hides the column; the
// flags are letters read by their place (1: "L" or "R" alignment).
#pragma once
#include <string>
#include <string_view>

#include "platform/com/types.h"

struct PLATFORM_API ListColumn {
  // The widest column, in width units: wider widths are read as this, so
  // that the pixels of every column of a list, added up, fit an int.
  static constexpr int kMaxWidth = 10000;

  int width = 0;
  std::string title;
  std::string flags;
  std::string field;
  std::string text;  // the definition it was read from

  bool Hidden() const { return width == 0 && Flag(5) == 'H'; }
  bool RightAligned() const { return Flag(1) == 'R'; }
  // The flag letter at `position` (counted from 1); a blank past the end.
  char Flag(int position) const;

  // Reads a definition of four parts; the field is everything after the third
  // "|". FALSE for fewer parts or a width that is not a decimal number; a
  // width above kMaxWidth is read as kMaxWidth (the text is kept as given).
  static bool Parse(std::string_view definition, ListColumn* out);
};
