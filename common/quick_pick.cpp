/*
 * Brings typed codes into their stored form, reads the table's flag and percentage columns back
 * from VARIANTs, and builds the SELECT texts that find its rows. A list's enum value doubles as
 * the index into one array of DataField texts, and the lookups in both directions as well as the
 * list and row queries rest on that array.
 */
#include "common/quick_pick.h"

#include <array>

#include "common/edition.h"
#include "common/sql_literal.h"

namespace quick_pick {
namespace {

// Indexed by QuickPickList, so the order must follow the enumerators: kRating is 2 and gives
// "[Rating]".
constexpr std::array<const char*, 5> kDataFields = {"[Type]", "[Phase]", "[Rating]", "[Status]",
                                                    "[Reason]"};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string TrimRight(std::string text) {
  while (!text.empty() && IsBlank(text.back())) text.pop_back();
  return text;
}

std::string Trim(std::string text) {
  size_t start = 0;
  while (start < text.size() && IsBlank(text[start])) ++start;
  return TrimRight(text.substr(start));
}

// The VARIANT itself, or what a by-reference VARIANT points to.
const VARIANT* Deref(const VARIANT& v) { return v.vt == (VT_VARIANT | VT_BYREF) ? v.pvarVal : &v; }

std::string SelectAll() { return std::string(" SELECT * FROM ") + edition::kQuickPickTable; }

}  // namespace

const char* DataFieldOf(QuickPickList list) { return kDataFields[size_t(list)]; }

// The whole text must match, brackets included: "Type" gives false. `list` may be null when only
// the answer matters, and it is left unchanged on false.
bool ListOfDataField(std::string_view dataField, QuickPickList* list) {
  for (size_t i = 0; i < kDataFields.size(); ++i) {
    if (dataField != kDataFields[i]) continue;
    if (list) *list = QuickPickList(i);
    return true;
  }
  return false;
}

// The length is measured on the text as given, so blanks that CodeToWrite would trim still count
// towards the limit.
bool IsAcceptableValue(std::string_view value) {
  bool hasCharacter = false;
  for (char c : value) hasCharacter = hasCharacter || c != ' ';
  return hasCharacter && TextLength(value) <= kMaxValueLength;
}

// Fields that do not belong to the code's list are reset, so that values left over from another
// list are not stored. A kType code with value " Call " and ratingPercent 40 comes out with "Call"
// and 0.
QuickPickCode CodeToWrite(QuickPickCode typed) {
  QuickPickCode code = std::move(typed);
  const bool trimmed = code.list == QuickPickList::kType || code.list == QuickPickList::kPhase ||
                       code.list == QuickPickList::kRating;
  if (trimmed) {
    code.value = Trim(std::move(code.value));
    code.hint = TrimRight(std::move(code.hint));
  }
  if (code.list != QuickPickList::kRating && code.list != QuickPickList::kStatus)
    code.ratingPercent = 0;
  if (code.list != QuickPickList::kStatus) code.reasonAllowed = false;
  if (code.list != QuickPickList::kReason) code.reasonStatus.clear();
  return code;
}

bool ReadReasonAllowed(const VARIANT& value, bool* set) {
  const VARIANT* v = Deref(value);
  // A reference to no VARIANT counts as not set, like an empty or NULL value.
  if (!v || v->vt == VT_EMPTY || v->vt == VT_NULL) {
    *set = false;
    return true;
  }
  switch (v->vt) {
    case VT_BOOL:
      *set = v->boolVal != 0;
      return true;
    case VT_I2:
      *set = v->iVal != 0;
      return true;
    case VT_I4:
      *set = v->lVal != 0;
      return true;
    case VT_UI1:
      *set = v->bVal != 0;
      return true;
    default:
      // `set` keeps its old value here, so the caller must check the return value before using it.
      return false;
  }
}

// Stricter than ReadReasonAllowed: a true boolean is stored as -1 and passes both, while an
// integer 1 is set there but not here.
bool ReasonAllowedIsMinusOne(const VARIANT& value) {
  const VARIANT* v = Deref(value);
  if (!v) return false;
  switch (v->vt) {
    case VT_BOOL:
      return v->boolVal == -1;
    case VT_I2:
      return v->iVal == -1;
    case VT_I4:
      return v->lVal == -1;
    default:
      return false;
  }
}

bool ReadRatingPercent(const VARIANT& value, LONG* percent) {
  const VARIANT* v = Deref(value);
  if (!v || v->vt == VT_EMPTY || v->vt == VT_NULL) {
    *percent = 0;
    return true;
  }
  if (v->vt == VT_I2) {
    *percent = v->iVal;
    return true;
  }
  if (v->vt == VT_I4) {
    *percent = v->lVal;
    return true;
  }
  return false;
}

std::string ListQuery(QuickPickList list) {
  return SelectAll() + " WHERE DataField = '" + DataFieldOf(list) + "'";
}

std::string ReasonsQuery(const std::string& status) {
  return SelectAll() + " WHERE DataField = '[Reason]' AND ReasonStatus = " + SqlTextLiteral(status);
}

std::string RowQuery(QuickPickList list, const std::string& value,
                     const std::string* reasonStatus) {
  // For kType and the value "Call" the condition reads DataField = '[Type]' AND Value = 'Call'.
  std::string sql = ListQuery(list) + " AND Value = " + SqlTextLiteral(value);
  if (reasonStatus && list == QuickPickList::kReason)
    sql += " AND ReasonStatus = " + SqlTextLiteral(*reasonStatus);
  return sql;
}

std::string ValueQuery(const std::string& value) {
  return std::string("SELECT * FROM ") + edition::kQuickPickTable +
         " WHERE (Value = " + SqlTextLiteral(value) + ")";
}

std::string PickListQuery(const std::string& listText) {
  return std::string("SELECT DataField, Value FROM ") + edition::kQuickPickTable +
         " WHERE (DataField = '" + listText + "') ORDER BY Value";
}

}  // namespace quick_pick
