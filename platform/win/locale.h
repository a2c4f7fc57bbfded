// The user-default locale with its number, currency and date formats.
// Simplified Chinese (China) by default; en-US and de-DE are there too.
// Buffer limits count characters (code points), not bytes.
#pragma once
#include <string>

#include "platform/com/types.h"

constexpr LCID LCID_ZH_CN = 0x0804;
constexpr LCID LCID_EN_US = 0x0409;
constexpr LCID LCID_DE_DE = 0x0407;
constexpr LCID LOCALE_USER_DEFAULT_ID = 0x0400;
constexpr LCID LOCALE_SYSTEM_DEFAULT_ID = 0x0800;

constexpr LCTYPE LOCALE_SDECIMAL = 0x0E;
constexpr LCTYPE LOCALE_STHOUSAND = 0x0F;
constexpr LCTYPE LOCALE_SGROUPING = 0x10;
constexpr LCTYPE LOCALE_IDIGITS = 0x11;
constexpr LCTYPE LOCALE_SCURRENCY = 0x14;
constexpr LCTYPE LOCALE_SMONDECIMALSEP = 0x16;
constexpr LCTYPE LOCALE_SMONTHOUSANDSEP = 0x17;
constexpr LCTYPE LOCALE_SMONGROUPING = 0x18;
constexpr LCTYPE LOCALE_ICURRDIGITS = 0x19;
constexpr LCTYPE LOCALE_ICURRENCY = 0x1B;
constexpr LCTYPE LOCALE_INEGCURR = 0x1C;
constexpr LCTYPE LOCALE_SDATE = 0x1D;
constexpr LCTYPE LOCALE_SSHORTDATE = 0x1F;
constexpr LCTYPE LOCALE_SLONGDATE = 0x20;
constexpr LCTYPE LOCALE_STIMEFORMAT = 0x1003;
constexpr LCTYPE LOCALE_INEGNUMBER = 0x1010;
constexpr LCTYPE LOCALE_ILZERO = 0x12;
// The AM and PM designators.
constexpr LCTYPE LOCALE_S1159 = 0x28;
constexpr LCTYPE LOCALE_S2359 = 0x29;
// Day names from Monday (+0) to Sunday (+6); month names from January (+0).
constexpr LCTYPE LOCALE_SDAYNAME1 = 0x2A;
constexpr LCTYPE LOCALE_SABBREVDAYNAME1 = 0x31;
constexpr LCTYPE LOCALE_SMONTHNAME1 = 0x38;
constexpr LCTYPE LOCALE_SABBREVMONTHNAME1 = 0x44;
constexpr LCTYPE LOCALE_SPOSITIVESIGN = 0x50;
constexpr LCTYPE LOCALE_SNEGATIVESIGN = 0x51;
// Flag that may be combined with a type: the locale's own values, not the
// user's overrides (this system keeps no overrides).
constexpr LCTYPE LOCALE_NOUSEROVERRIDE = 0x80000000;

constexpr DWORD ERROR_INSUFFICIENT_BUFFER = 122;
constexpr DWORD ERROR_INVALID_PARAMETER = 87;
constexpr DWORD ERROR_INVALID_FLAGS = 1004;

PLATFORM_API LCID GetUserDefaultLCID();
// Makes one of the known locales the user default; false for others.
PLATFORM_API bool SetUserDefaultLocale(LCID lcid);
PLATFORM_API DWORD GetLastError();
PLATFORM_API void SetLastError(DWORD error);

// Copies the value into `out`, truncated to nothing when it does not fit in
// `cchMax` characters including the terminator; answers the characters
// written including the terminator, or 0 (ERROR_INSUFFICIENT_BUFFER;
// ERROR_INVALID_FLAGS for an unknown type; ERROR_INVALID_PARAMETER for an
// unknown locale or a negative cchMax). cchMax 0 answers the size needed.
PLATFORM_API int GetLocaleInfo(LCID lcid, LCTYPE type, std::string* out, int cchMax);

struct CURRENCYFMT {
  UINT NumDigits;
  UINT LeadingZero;
  UINT Grouping;  // 3 for groups of three
  std::string DecimalSep;
  std::string ThousandSep;
  UINT NegativeOrder;  // Windows' INEGCURR values 0..15
  UINT PositiveOrder;  // Windows' ICURRENCY values 0..3
  std::string CurrencySymbol;
};

struct NUMBERFMT {
  UINT NumDigits;
  UINT LeadingZero;
  UINT Grouping;
  std::string DecimalSep;
  std::string ThousandSep;
  UINT NegativeOrder;  // INEGNUMBER 0..4
};

// Formats a number text: optional leading "-", digits, at most one "."
// followed by digits (nothing else, no blanks) as Windows does; rounds half
// away from zero to the format's digits. 0 with ERROR_INVALID_PARAMETER for
// any other text; ERROR_INSUFFICIENT_BUFFER when the result (with its
// terminator) exceeds cchMax characters. Answers characters including the
// terminator. A null format uses the locale's.
PLATFORM_API int GetCurrencyFormat(LCID lcid, DWORD flags, const char* value,
                                   const CURRENCYFMT* format, std::string* out, int cchMax);
PLATFORM_API int GetNumberFormat(LCID lcid, DWORD flags, const char* value,
                                 const NUMBERFMT* format, std::string* out, int cchMax);

struct SYSTEMTIME {
  WORD wYear, wMonth, wDayOfWeek, wDay, wHour, wMinute, wSecond, wMilliseconds;
};
constexpr DWORD DATE_SHORTDATE = 0x1;
constexpr DWORD DATE_LONGDATE = 0x2;
// Picture elements: d dd ddd dddd M MM MMM MMMM y yy yyyy, text in single quotes.
PLATFORM_API int GetDateFormat(LCID lcid, DWORD flags, const SYSTEMTIME* date, const char* picture,
                               std::string* out, int cchMax);
// Picture elements: h hh H HH m mm s ss t tt.
PLATFORM_API int GetTimeFormat(LCID lcid, DWORD flags, const SYSTEMTIME* time, const char* picture,
                               std::string* out, int cchMax);

// DATE serial numbers (days since 1899-12-30, fraction for time of day).
PLATFORM_API bool SystemTimeToVariantTime(const SYSTEMTIME* st, DATE* out);
PLATFORM_API bool VariantTimeToSystemTime(DATE d, SYSTEMTIME* out);
