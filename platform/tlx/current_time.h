// The platform's current time (tlxutil4's TLX_GetCurrentTime) and its date
// class's date-only text. The host may name where the time comes from (its
// own clock, a script's fixed time); without a source it is the system's
// local time.
#pragma once
#include <functional>
#include <string>

#include "platform/com/types.h"

PLATFORM_API DATE TLX_GetCurrentTime();
// Sets (or, with an empty function, clears) what TLX_GetCurrentTime asks.
PLATFORM_API void TLX_SetCurrentTimeSource(std::function<DATE()> source);

// CQOleDateTime (tlxutil4): a date and time as a DATE serial.
class PLATFORM_API CQOleDateTime {
 public:
  CQOleDateTime() = default;
  explicit CQOleDateTime(DATE date) : date_(date) {}

  DATE Value() const { return date_; }
  // The date part in the user's locale short date form; empty when the
  // serial is no date.
  std::string GetDateOnlyString() const;

  // Reads a date as the user's locale writes it (with or without a time),
  // or a month alone as "YYYY/MM" or "YYYY-MM", which is its first day.
  // False (the value unchanged) for anything else.
  bool ParseDateTime(const std::string& text);
  // The date written with "%Y", "%m" and "%d" (and "%%") in `pattern`; empty
  // for a serial that is no date.
  std::string Format(const char* pattern) const;
  // Moves the date by whole months, the day kept (the month's last day where
  // the month is shorter) and the time of day kept; false when the result
  // is out of range.
  bool SafeIncMonth(int months);
  // Moves the date by a span of time; false when the result is out of range.
  bool SafeAddTime(long days, int hours, int minutes, int seconds);

 private:
  DATE date_ = 0;
};
