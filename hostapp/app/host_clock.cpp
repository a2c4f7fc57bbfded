/*
 * Gives the host and its loaded modules one shared time by setting the context's clock and the
 * platform's time source together, and turns a script's date and time words into the DATE to pin.
 * Text is first split into small integers and then checked as a moment in time; text that fails
 * either step ends in the same ScriptError.
 */
#include "hostapp/app/host_clock.h"

#include "hostapp/app/script_interpreter.h"
#include "hostapp/db/date_serial.h"
#include "platform/tlx/current_time.h"

namespace hostapp {

void HostClock::Pin(DATE now) {
  ctx_.now = [now] { return now; };
  TLX_SetCurrentTimeSource([now] { return now; });
  pinned_ = true;
}

void HostClock::Release() {
  // A clock that was never pinned leaves the platform's time source alone, so destroying it does
  // not clear one set elsewhere.
  if (!pinned_) return;
  ctx_.now = nullptr;
  TLX_SetCurrentTimeSource({});
  pinned_ = false;
}

namespace {

// Whole numbers separated by `separator`, each part all digits; false for
// anything else.
bool ReadParts(const std::string& text, char separator, size_t minParts, size_t maxParts,
               std::vector<int>* parts) {
  parts->clear();
  std::string digits;
  // The loop runs one step past the end so that the last part is stored too: "2024/3/5" gives
  // 2024, 3 and 5, while "2024//5" fails on its empty part.
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == separator) {
      // At most four digits keep stoi well within int.
      if (digits.empty() || digits.size() > 4) return false;
      parts->push_back(std::stoi(digits));
      digits.clear();
    } else if (text[i] >= '0' && text[i] <= '9') {
      digits += text[i];
    } else {
      return false;
    }
  }
  return parts->size() >= minParts && parts->size() <= maxParts;
}

}  // namespace

DATE ClockArgument(const std::vector<std::string>& words) {
  const std::string shown = words.size() > 1 ? words[0] + " " + words[1] : words.at(0);
  const std::string why = "\"" + shown + "\" is no time (YYYY/M/D, optionally H:MM or H:MM:SS)";
  std::vector<int> date, time;
  if (!ReadParts(words[0], '/', 3, 3, &date)) throw ScriptError(why);
  if (words.size() > 1 && !ReadParts(words[1], ':', 2, 3, &time)) throw ScriptError(why);
  DateParts parts;
  parts.year = date[0];
  parts.month = date[1];
  parts.day = date[2];
  if (!time.empty()) {
    parts.hour = time[0];
    parts.minute = time[1];
    parts.second = time.size() > 2 ? time[2] : 0;
    if (parts.hour > 23 || parts.minute > 59 || parts.second > 59) throw ScriptError(why);
  }
  double serial = 0;
  if (!DateFromParts(parts, &serial)) throw ScriptError(why);
  return serial;
}

}  // namespace hostapp
