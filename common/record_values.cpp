/*
 * Converts record fields between the texts and integers the pages hold and the VARIANTs the
 * columns store, in pairs of write and read functions. Reads other than the security type go
 * through ToText and then apply the column's own rule, such as trimming or a fallback text. Writes
 * that must parse their text return false when that fails and leave the output value untouched.
 */
#include "common/record_values.h"

#include <cmath>
#include <cstdio>

#include "common/currency_text.h"
#include "platform/tlx/locale_parse.h"
#include "platform/win/locale.h"

namespace record_values {
namespace {

constexpr const char* kTrue = "-1";
constexpr const char* kFalse = "0";

bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string TrimRight(std::string text) {
  while (!text.empty() && IsWhiteSpace(text.back())) text.pop_back();
  return text;
}

// Looks through one level of VARIANT reference; a reference to nothing counts as NULL.
bool IsNull(const VARIANT& value) {
  const VARIANT* v = &value;
  if (v->vt == (VT_VARIANT | VT_BYREF)) v = v->pvarVal;
  return !v || v->vt == VT_NULL;
}

bool IsEmptyOrNull(const VARIANT& value) { return IsNull(value) || value.vt == VT_EMPTY; }

// The standard conversion of a value to text.
bool ToText(const VARIANT& value, std::string* text) { return Variant(value).ToString(text); }

}  // namespace

Variant WriteText(const std::string& text) { return Variant(text.empty() ? " " : text); }

bool ReadText(const VARIANT& value, std::string* text) {
  std::string read;
  if (!ToText(value, &read)) return false;
  *text = TrimRight(std::move(read));
  return true;
}

// A value that cannot be converted also gives an empty text, so the caller cannot tell it from
// NULL.
std::string ReadTextOrEmpty(const VARIANT& value) {
  std::string text;
  if (IsNull(value) || !ReadText(value, &text)) return {};
  return text;
}

Variant WriteKey(const std::string& guidLiteral) { return Variant(guidLiteral); }

bool WriteAmount(const std::string& text, Variant* value) {
  const std::string given = TrimRight(text);
  // CY counts ten-thousandths: an amount of 12.5 is held as 125000.
  CY amount{};
  if (given.empty() || given == kNoAmountText) {
    amount.int64 = 0;
  } else if (!ParseLocaleCurrency(given, &amount)) {
    return false;
  }
  *value = Variant(amount);
  return true;
}

bool ReadAmount(const VARIANT& value, std::string* text) {
  std::string number;
  if (!ToText(value, &number)) return false;
  std::string currency = FormatCurrencyText(number);
  *text = TextLength(currency) <= 1 ? std::string(kNoAmountText) : std::move(currency);
  return true;
}

bool WriteRecordDate(const std::string& text, Variant* value) {
  const std::string given = TrimRight(text);
  if (given.empty()) {
    *value = Variant::Null();
    return true;
  }
  DATE date = 0;
  SYSTEMTIME st{};
  // Truncating towards zero drops the time on both sides of the date origin: 45000.75 becomes
  // 45000, and -1.25, which is 6:00 on the day before the origin, becomes -1. Rounding down would
  // move that one to the day before.
  if (!ParseLocaleDate(given, &date) || !VariantTimeToSystemTime(std::trunc(date), &st))
    return false;
  char ymd[32];
  // Year first with padded fields, as in "2023/03/05", so that day and month cannot be swapped
  // when the text is converted back.
  std::snprintf(ymd, sizeof ymd, "%04u/%02u/%02u", unsigned(st.wYear), unsigned(st.wMonth),
                unsigned(st.wDay));
  DATE dateOnly = 0;
  if (!Variant(ymd).ToDate(&dateOnly)) return false;
  *value = Variant::Date(dateOnly);
  return true;
}

std::string ReadRecordDate(const VARIANT& value) {
  std::string text;
  if (IsEmptyOrNull(value) || !ToText(value, &text)) return {};
  return text;
}

Variant WriteStampNow(DATE now) { return Variant::Date(now); }

// Unlike WriteRecordDate this keeps the time of day, and an empty text is not turned into NULL but
// goes to the parser like any other.
bool WriteStamp(const std::string& text, Variant* value) {
  // Read as the locale wrote it, so that the standard conversion's own text
  // comes back in every locale.
  DATE date = 0;
  if (!ParseLocaleDate(TrimRight(text), &date)) return false;
  *value = Variant::Date(date);
  return true;
}

bool ReadStamp(const VARIANT& value, std::string* text) { return ToText(value, text); }

std::string ReadStampOrEmpty(const VARIANT& value) {
  std::string text;
  if (IsNull(value) || !ToText(value, &text)) return {};
  return text;
}

// Every non-zero flag is written as true, so a 2 reads back as 1. If the conversion from text
// fails, the boolean is built directly.
Variant WriteRollupFlag(int flag) {
  Variant converted;
  const Variant source(flag != 0 ? kTrue : kFalse);
  if (SUCCEEDED(VariantChangeType(&converted, &source, 0, VT_BOOL))) return converted;
  return Variant::Bool(flag != 0);
}

// The comparison is with the text "-1" alone, so an integer 1 in the column reads as 0.
bool ReadRollupFlag(const VARIANT& value, int* flag) {
  std::string text;
  if (!ToText(value, &text)) return false;
  *flag = text == kTrue ? 1 : 0;
  return true;
}

Variant WriteSecurityType(int type) { return Variant(LONG(type)); }

bool ReadSecurityType(const VARIANT& value, int* type) {
  LONG read = 0;
  if (!Variant(value).ToLong(&read)) return false;
  *type = int(read);
  return true;
}

bool WriteProbWin(const std::string& text, Variant* value) {
  double probability = 0;
  if (!Variant(text).ToDouble(&probability)) return false;
  *value = Variant(probability);
  return true;
}

// Only an empty text is replaced; a stored 0 still reads as "0".
bool ReadProbWin(const VARIANT& value, std::string* text) {
  std::string read;
  if (!ToText(value, &read)) return false;
  *text = read.empty() ? std::string(kFullProbability) : std::move(read);
  return true;
}

}  // namespace record_values
