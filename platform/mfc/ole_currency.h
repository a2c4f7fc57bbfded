// COleCurrency: a currency amount, and its text as the framework gives it.
#pragma once
#include <string>

#include "platform/com/variant.h"

class PLATFORM_API COleCurrency {
 public:
  COleCurrency() = default;
  explicit COleCurrency(CY value) : value_(value) {}

  CY Value() const { return value_; }
  // The amount as a plain number in the locale (0x400: the user's
  // default), without currency sign or grouping; empty when it cannot be
  // converted.
  std::string Format(DWORD flags = 0, LCID locale = 0x400) const;

 private:
  CY value_{};
};
