// The quick-pick code table (KVR_QuickPick / PLX_QuickPick): the values a
// record's pick fields offer, each row one code of one list with its coach
// text. The code sheet writes it; the record pages, the coach page and the
// selection criteria read it. This is what all of them share: the lists,
// the columns, the form a code is written in, how the flags read back, and
// the SQL texts, each value in them a quoted literal.
#pragma once
#include <string>
#include <string_view>

#include "platform/com/variant.h"

enum class QuickPickList { kType, kPhase, kRating, kStatus, kReason };

namespace quick_pick {

// Columns.
inline constexpr const char* kDataField = "DataField";
inline constexpr const char* kValue = "Value";
inline constexpr const char* kHint = "Hint";
inline constexpr const char* kRatingPercent = "RatingPercent";
inline constexpr const char* kReasonAllowed = "ReasonAllowed";
inline constexpr const char* kReasonStatus = "ReasonStatus";

// The most characters a code's Value may have.
inline constexpr size_t kMaxValueLength = 50;

// The DataField of a list: "[Type]", "[Phase]", "[Rating]", "[Status]",
// "[Reason]" (the brackets belong to the value).
const char* DataFieldOf(QuickPickList list);
// The list a DataField names; false for any other text.
bool ListOfDataField(std::string_view dataField, QuickPickList* list);

// One code as the code sheet writes it.
struct QuickPickCode {
  QuickPickList list = QuickPickList::kType;
  std::string value;
  std::string hint;
  SHORT ratingPercent = 0;
  bool reasonAllowed = false;
  std::string reasonStatus;  // written on "[Reason]" rows only
};

// Whether a typed description may become a code's Value: at least one
// character that is not a blank, at most kMaxValueLength characters.
bool IsAcceptableValue(std::string_view value);

// The code as it is stored: a type, phase or rating value without leading
// and trailing blanks and its hint without trailing blanks (statuses and
// reasons as typed); the percentage only on ratings and statuses, the
// closing flag only on statuses, the status only on reasons.
QuickPickCode CodeToWrite(QuickPickCode typed);

// The closing flag as the readers take it: set when the boolean (or integer)
// is not 0; empty or NULL is not set. False for a value of another type.
bool ReadReasonAllowed(const VARIANT& value, bool* set);
// The code sheet's Status page: set only when the stored value is -1.
bool ReasonAllowedIsMinusOne(const VARIANT& value);
// The percentage, stored as a 16-bit integer and read back as a 16-bit or
// 32-bit one; empty or NULL is 0. False for a value of another type.
bool ReadRatingPercent(const VARIANT& value, LONG* percent);

// --- SQL texts of the edition's table ------------------------------------
// All rows of a list (the code sheet's pages).
std::string ListQuery(QuickPickList list);
// The reasons of one status.
std::string ReasonsQuery(const std::string& status);
// The row of one code, found by list and value (and for a reason by its
// status, when one is given).
std::string RowQuery(QuickPickList list, const std::string& value,
                     const std::string* reasonStatus = nullptr);
// Any row with this value, whatever its list (the readers that look a
// status, rating or coach text up by value alone).
std::string ValueQuery(const std::string& value);
// The values of a list ordered by value (the pick lists); `listText` stands
// between the quotes as given, so a caller that continues the condition
// with a value doubles its quotes itself (SqlLiteralBody).
std::string PickListQuery(const std::string& listText);

}  // namespace quick_pick
