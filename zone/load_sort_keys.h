// The sort keys a loading hands the list with its rows, on the list's sort
// column: an amount or a whole-day date is keyed by the value the row was
// read with, rounded as the row shows it, so that the list need not read
// each row's text back. Where the user's locale would not read such a text
// back as that value (tried once, on a few values, when the keys are set
// up), and for every other value, the list reads the key from the text.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/com/variant.h"
#include "platform/tlx/list_sort_key.h"

class LoadSortKeys {
 public:
  // The text the row shows for a value of the sort column.
  using ShownText = std::function<std::string(const Variant& value)>;

  // Every key read from the text: no sort column, or a text column.
  LoadSortKeys() = default;
  // For a sort column of `typeDigit` whose values the rows show as `shown`
  // writes them.
  LoadSortKeys(char typeDigit, const ShownText& shown);

  ListSortKey KeyOf(const Variant& value) const;

 private:
  // An amount rounded to `unit_` ten-thousandths, half away from zero; false
  // when the rounded amount is out of range.
  bool Rounded(int64_t amount, int64_t* rounded) const;
  bool AmountsRead(const ShownText& shown) const;
  static bool DatesRead(const ShownText& shown);

  bool amounts_ = false;  // currency values are keyed by their rounded amount
  bool dates_ = false;    // whole-day dates by their date
  int64_t unit_ = 1;
};
