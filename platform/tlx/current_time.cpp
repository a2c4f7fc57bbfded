/*
 * Answers the current time from a replaceable source kept in one function-local static, falling
 * back to the system's local clock, and writes the day part of a DATE as text. The setter replaces
 * the same object that the getter reads, so a new source counts from the next call.
 */
#include "platform/tlx/current_time.h"

#include <cmath>
#include <ctime>
#include <utility>

#include "platform/com/variant.h"
#include "platform/win/locale.h"

namespace {

std::function<DATE()>& CurrentTimeSource() {
  static std::function<DATE()> source;
  return source;
}

DATE SystemLocalTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  SYSTEMTIME st{};
  // tm_year counts from 1900 and tm_mon from 0, so March 2024 arrives as 124 and 2 and is stored
  // as 2024 and 3.
  st.wYear = WORD(local.tm_year + 1900);
  st.wMonth = WORD(local.tm_mon + 1);
  st.wDay = WORD(local.tm_mday);
  st.wHour = WORD(local.tm_hour);
  st.wMinute = WORD(local.tm_min);
  st.wSecond = WORD(local.tm_sec);
  DATE date = 0;
  return SystemTimeToVariantTime(&st, &date) ? date : 0;
}

}  // namespace

DATE TLX_GetCurrentTime() {
  const std::function<DATE()>& source = CurrentTimeSource();
  return source ? source() : SystemLocalTime();
}

void TLX_SetCurrentTimeSource(std::function<DATE()> source) {
  CurrentTimeSource() = std::move(source);
}

std::string CQOleDateTime::GetDateOnlyString() const {
  // Serials before the epoch count the time forward from the day's start,
  // so the day is the whole part toward zero.
  std::string text;
  if (!Variant::Date(std::trunc(date_)).ToString(&text)) return {};
  return text;
}
