// DATE serial numbers: days since 1899-12-30, the time of day as the
// fraction (its absolute value for dates before the epoch).
#pragma once

namespace hostapp {

struct DateParts {
  int year = 0, month = 0, day = 0;
  int hour = 0, minute = 0, second = 0;
};

// False for a date that does not exist or lies outside the years 100 to 9999.
bool DateFromParts(const DateParts& parts, double* serial);
// The parts of a serial, rounded to the second; false outside 100 to 9999.
bool DateToParts(double serial, DateParts* parts);

}  // namespace hostapp
