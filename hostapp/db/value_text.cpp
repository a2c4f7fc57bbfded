// How the host prints a value read from the database: fixed forms that do
// not depend on the user's locale, so that transcripts stay comparable.
#include <charconv>
#include <cstdio>

#include "hostapp/db/contact_db.h"
#include "hostapp/db/date_serial.h"

namespace hostapp {
namespace {

// Writes the shortest text that reads back as the same double, with a decimal point whatever the
// locale: 0.1 gives 0.1, and 100000 gives 1e+05, which is shorter. Such a text fits well within 40
// characters.
std::string ShortestDouble(double d) {
  char buf[40];
  auto r = std::to_chars(buf, buf + sizeof buf, d);
  return std::string(buf, r.ptr);
}

std::string DateText(DATE d) {
  DateParts p;
  // A serial that DateToParts refuses is printed as its number instead.
  if (!DateToParts(d, &p)) return ShortestDouble(d);
  char buf[40];
  // A time of exactly midnight is left out, so a pure date prints as the day alone.
  if (p.hour || p.minute || p.second)
    std::snprintf(buf, sizeof buf, "%04d/%02d/%02d %02d:%02d:%02d", p.year, p.month, p.day, p.hour,
                  p.minute, p.second);
  else
    std::snprintf(buf, sizeof buf, "%04d/%02d/%02d", p.year, p.month, p.day);
  return buf;
}

}  // namespace

std::string ValueToText(const VARIANT& v) {
  // References are resolved first, since the switch handles plain types. A referenced VARIANT is
  // followed by recursion; other references are converted to the type without the flag, VT_I4 |
  // VT_BYREF to VT_I4.
  if (v.vt & VT_BYREF) {
    if (v.vt == (VT_VARIANT | VT_BYREF)) return v.pvarVal ? ValueToText(*v.pvarVal) : "";
    Variant plain;
    if (FAILED(VariantChangeType(&plain, &v, 0, VARTYPE(v.vt & ~VT_BYREF)))) return "";
    return ValueToText(plain);
  }
  switch (v.vt) {
    case VT_EMPTY:
      return "";
    case VT_NULL:
      return "NULL";
    case VT_BOOL:
      return v.boolVal ? "True" : "False";
    case VT_DATE:
      return DateText(v.date);
    case VT_CY:
      return CurrencyToPlainText(v.cyVal);
    case VT_I2:
      return std::to_string(v.iVal);
    case VT_I4:
      return std::to_string(v.lVal);
    case VT_UI1:
      return std::to_string(v.bVal);
    case VT_R4:
      return ShortestDouble(v.fltVal);
    case VT_R8:
      return ShortestDouble(v.dblVal);
    case VT_BSTR:
      return BstrToString(v.bstrVal);
    case VT_DISPATCH:
    case VT_UNKNOWN:
      return "(object)";
    case VT_ERROR:
      return "(error " + std::to_string(v.scode) + ")";
    default:
      return "";
  }
}

}  // namespace hostapp
