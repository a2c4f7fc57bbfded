// The user locale's currency format, read once from the locale's values, so
// that the many amounts of a list are formatted without a locale call, a
// decimal text and a string each. The text is the one the locale's currency
// formatting gives for the amount's plain decimal.
#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/com/types.h"
#include "platform/win/locale.h"

// An amount's text, kept on the stack (or, made another way, in a string).
class AmountText {
 public:
  AmountText() = default;
  AmountText(const AmountText&) = delete;
  AmountText& operator=(const AmountText&) = delete;

  std::string_view View() const { return view_; }
  void Assign(std::string text) {
    other_ = std::move(text);
    view_ = other_;
  }

 private:
  friend class AmountFormat;
  static constexpr size_t kRoom = 128;
  char bytes_[kRoom];
  std::string other_;
  std::string_view view_;
};

class AmountFormat {
 public:
  // Reads a locale value of the type into the text; false when it has none.
  using ValueReader = std::function<bool(LCTYPE, std::string*)>;

  // The user-default locale's format. Not usable when one of its values has
  // a form this does not read (amounts then take the locale call).
  static AmountFormat ReadUserLocale();
  // The format of the values `read` gives.
  static AmountFormat Read(const ValueReader& read);

  bool Usable() const { return usable_; }
  // Writes the amount's currency text into `text`; false when not usable.
  bool Format(CY amount, AmountText* text) const;

 private:
  static constexpr size_t kMaxGroups = 10;
  // The longest text an amount can have: digits of the whole part (carry
  // included), each with a separator, the fraction, and a pattern's parts
  // on both sides.
  size_t LongestText() const;

  bool usable_ = false;
  unsigned digits_ = 0;
  bool leadingZero_ = false;
  // Digit group sizes from the decimal separator leftwards, 0 taking the
  // rest; after them `repeatSize_` again and again (0: the rest as one).
  std::array<unsigned, kMaxGroups> groups_{};
  size_t groupCount_ = 0;
  unsigned repeatSize_ = 0;
  std::string decimal_;
  std::string thousands_;
  std::string symbol_;
  std::string negativeSign_;
  const char* positivePattern_ = "n";
  const char* negativePattern_ = "-n";
};
