// What a list row sorts by on the list's sort column, as the row's owner
// hands it over with the row: the amount or the date the row's value shows,
// taken from the value it was written from, so that the list need not read
// the text back. Any other key is read from the row's text by the list.
#pragma once
#include <cstdint>

#include "platform/com/types.h"

class PLATFORM_API ListSortKey {
 public:
  // The type digits (flag 8) of the columns that sort by value.
  static constexpr char kAmountColumn = '3';
  static constexpr char kDateColumn = '4';

  enum class Kind : uint8_t {
    kFromText,  // the list reads the key from the row's text
    kNone,      // an empty value, or one that does not read: sorts first
    kAmount,
    kDate,
  };

  // Read from the row's text.
  ListSortKey() = default;
  static ListSortKey None() { return ListSortKey(Kind::kNone, 0, 0); }
  // The amount exactly as the row shows it (already rounded as shown).
  static ListSortKey Amount(CY amount) { return ListSortKey(Kind::kAmount, amount.int64, 0); }
  // The date as the row shows it (without a time where the text has none).
  static ListSortKey Date(DATE date) { return ListSortKey(Kind::kDate, 0, date); }

  Kind kind() const { return kind_; }
  int64_t amount() const { return amount_; }
  DATE date() const { return date_; }
  // Whether a column of `typeDigit` sorts by this key; a key read from the
  // text fits every column.
  bool Fits(char typeDigit) const {
    switch (kind_) {
      case Kind::kAmount: return typeDigit == kAmountColumn;
      case Kind::kDate: return typeDigit == kDateColumn;
      case Kind::kNone: return typeDigit == kAmountColumn || typeDigit == kDateColumn;
      default: return true;
    }
  }

 private:
  ListSortKey(Kind kind, int64_t amount, DATE date) : kind_(kind), amount_(amount), date_(date) {}

  Kind kind_ = Kind::kFromText;
  int64_t amount_ = 0;  // in ten-thousandths
  DATE date_ = 0;
};
