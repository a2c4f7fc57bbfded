// Proleptic Gregorian calendar arithmetic shared by the date functions (not
// part of the layer's public interface).
#pragma once
#include <cstdint>

namespace win_detail {

// Days from 1970-01-01 to the date (negative before it).
int64_t DaysFromCivil(int64_t year, unsigned month, unsigned day);
// The date `days` after 1970-01-01.
void CivilFromDays(int64_t days, int64_t* year, unsigned* month, unsigned* day);
unsigned DaysInMonth(int64_t year, unsigned month);
// 0 for Sunday, as SYSTEMTIME counts.
unsigned DayOfWeek(int64_t year, unsigned month, unsigned day);

}  // namespace win_detail
