// How a record's columns are written to the record table and read back, in
// the user's locale. The record page writes every column through these, and
// every reader of the record table reads them the same way.
//
// The readers answer false when the stored value cannot be had as a text (a
// NULL in a column the page always writes); the record dates, RecSyncDate
// and RecSyncUID read a NULL as an empty text.
#pragma once
#include <string>

#include "platform/com/variant.h"

namespace record_values {

// The text an amount shows when its stored value gives no currency text.
inline constexpr const char* kNoAmountText = "$0.00";
// The win probability an empty ProbWin reads as.
inline constexpr const char* kFullProbability = "100";

// --- Texts ---------------------------------------------------------------
// An empty text is written as one blank, so that the column is never empty.
Variant WriteText(const std::string& text);
// The text with trailing white space removed (the blank of an empty text
// reads back as empty).
bool ReadText(const VARIANT& value, std::string* text);
// RecSyncUID: the same, with NULL reading as empty.
std::string ReadTextOrEmpty(const VARIANT& value);
// GUID and ContactGUID: written as they are.
Variant WriteKey(const std::string& guidLiteral);

// --- Amounts -------------------------------------------------------------
// A currency value from a locale currency text or a plain number text; an
// empty text is 0. The fallback text kNoAmountText reads as 0 in every
// locale, so that a record showing it can still be saved. False for any
// other text that is not an amount.
bool WriteAmount(const std::string& text, Variant* value);
// The locale currency text of the stored amount; kNoAmountText when that
// gives at most one character.
bool ReadAmount(const VARIANT& value, std::string* text);

// --- Record dates (ContractCloseDate, ContractDate, ActualCloseDate,
// ForecastCloseDate) ----------------------------------------------------
// NULL for a text that is empty once trailing blanks are removed; otherwise
// the date (its time dropped) as a date value, made from its "%Y/%m/%d"
// form. False for a text that is no date.
bool WriteRecordDate(const std::string& text, Variant* value);
// NULL gives an empty text; a date its locale text.
std::string ReadRecordDate(const VARIANT& value);

// --- Stamps (RecCreateDate, RecUpdDate, RecSyncDate) ---------------------
Variant WriteStampNow(DATE now);
// A stamp read earlier, written back (RecCreateDate of an existing row).
// False for a text that is no date.
bool WriteStamp(const std::string& text, Variant* value);
bool ReadStamp(const VARIANT& value, std::string* text);
// RecSyncDate: NULL reads as empty.
std::string ReadStampOrEmpty(const VARIANT& value);

// --- IncludeInRollupBOOL -------------------------------------------------
// Written as the boolean of "-1" (flag not 0) or "0".
Variant WriteRollupFlag(int flag);
// 1 exactly when the value's text is "-1" (a true boolean), else 0.
bool ReadRollupFlag(const VARIANT& value, int* flag);

// --- ViewSecType, EditSecType --------------------------------------------
Variant WriteSecurityType(int type);
bool ReadSecurityType(const VARIANT& value, int* type);

// --- ProbWin ----------------------------------------------------------------
// The text as a double; false when it is no number.
bool WriteProbWin(const std::string& text, Variant* value);
// The value's text; an empty one reads as kFullProbability.
bool ReadProbWin(const VARIANT& value, std::string* text);

}  // namespace record_values
