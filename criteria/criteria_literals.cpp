// The host's criteria interface on the criteria object: the fields, how a
// typed criterion finds its field and operator, how a typed value becomes
// an SQL literal, the fixed values, the lists and the join key.
#include <cstdio>
#include <cstdlib>

#include "common/ascii_text.h"
#include "common/edition.h"
#include "common/sql_literal.h"
#include "criteria/criteria_object.h"
#include "criteria/out_string.h"
#include "criteria/strip_quotes.h"
#include "platform/mfc/module_state.h"
#include "platform/tlx/locale_parse.h"
#include "platform/win/locale.h"

namespace {

// A value typed between "#", "'" or double quotes, without them.
std::string WithoutEnclosingPair(std::string value) {
  // Two marks need something between them, so "##" comes back unchanged while "#5#" becomes "5".
  // Both ends must be the same character: "'abc#" keeps its marks.
  if (TextLength(value) > 2) {
    const char first = value.front();
    if ((first == '#' || first == '\'' || first == '"') && value.back() == first)
      return value.substr(1, value.size() - 2);
  }
  return value;
}

// A date as Jet reads it whatever the user's locale: "#yyyy/M/d#".
bool DateLiteral(const std::string& typed, std::string* literal) {
  DATE date = 0;
  // A refusal returns before `*literal` is written, so the caller's text stays as it was.
  if (!ParseLocaleDate(WithoutEnclosingPair(typed), &date)) return false;
  SYSTEMTIME st{};
  if (!VariantTimeToSystemTime(date, &st)) return false;
  char text[32];
  // Month and day are not padded and the time of day is dropped: 5 March 2021 at noon becomes
  // #2021/3/5#.
  std::snprintf(text, sizeof text, "#%d/%d/%d#", st.wYear, st.wMonth, st.wDay);
  *literal = text;
  return true;
}

// The integer at the start of the text (blanks and a sign allowed, 0 when
// there are no digits).
std::string IntegerLiteral(const std::string& typed) {
  const std::string rest = WithoutEnclosingPair(typed);
  char text[16];
  // strtol stops at the first character that is not a digit: "12abc" gives 12, " -7" gives -7 and
  // "abc" gives 0. So an integer field refuses no text, unlike the date and currency fields.
  std::snprintf(text, sizeof text, "%d", int(std::strtol(rest.c_str(), nullptr, 10)));
  return text;
}

// An amount typed the user's locale way, as a plain number with a point.
bool CurrencyLiteral(const std::string& typed, std::string* literal) {
  // CY is a 64-bit integer scaled by 10,000, so the amount keeps four decimals without binary
  // rounding.
  CY amount{};
  if (!ParseLocaleCurrency(WithoutEnclosingPair(typed), &amount)) return false;
  *literal = CurrencyToPlainText(amount);
  return true;
}

}  // namespace

HRESULT CRITERIA_CLASS::GetFieldCount(SHORT* count) {
  if (!count) return E_POINTER;
  *count = fieldCount_;
  return S_OK;
}

// A `field` argument counts from 1 and a `position` argument from 0: field 1 is position 0.
// Outside the range the out string is left untouched and the answer is S_FALSE.
HRESULT CRITERIA_CLASS::GetFieldValue(BSTR* value, SHORT field) {
  ModuleStateScope scope(ModuleInstance());
  if (!IsFieldNumber(field)) return S_FALSE;
  return ReplaceOutString(value, Field(field).value);
}

HRESULT CRITERIA_CLASS::SetFieldValue(BSTR value, SHORT field) {
  ModuleStateScope scope(ModuleInstance());
  // Field() does not check its argument, so this test has to come before it.
  if (!IsFieldNumber(field)) return S_FALSE;
  SetValueAndIndex(Field(field), BstrText(value));
  // A value set by the host takes the same path as a property put, so advised sinks hear of it
  // too.
  BoundPropertyChanged(field);
  return S_OK;
}

HRESULT CRITERIA_CLASS::GetFieldLabel(BSTR* label, SHORT field) {
  ModuleStateScope scope(ModuleInstance());
  if (!IsFieldNumber(field)) return S_FALSE;
  return ReplaceOutString(label, Field(field).label);
}

HRESULT CRITERIA_CLASS::GetDefaultOperator(BSTR* op, SHORT field) {
  ModuleStateScope scope(ModuleInstance());
  if (!IsFieldNumber(field)) return S_FALSE;
  return ReplaceOutString(op, Field(field).row.defaultOperator);
}

HRESULT CRITERIA_CLASS::GetFieldColumn(BSTR* column, SHORT field) {
  ModuleStateScope scope(ModuleInstance());
  if (!IsFieldNumber(field)) return S_FALSE;
  return ReplaceOutString(column, Field(field).row.column);
}

HRESULT CRITERIA_CLASS::GetFieldTable(BSTR* table, SHORT field) {
  ModuleStateScope scope(ModuleInstance());
  if (!IsFieldNumber(field)) return S_FALSE;
  return ReplaceOutString(table, Field(field).row.table);
}

HRESULT CRITERIA_CLASS::GetFieldType(SHORT* type, SHORT field) {
  if (!IsFieldNumber(field)) return S_FALSE;
  if (!type) return E_POINTER;
  *type = SHORT(Field(field).row.dataType);
  return S_OK;
}

HRESULT CRITERIA_CLASS::GetJoinKeyCount(SHORT* count) {
  if (!count) return E_POINTER;
  *count = 1;
  return S_OK;
}

HRESULT CRITERIA_CLASS::GetJoinKey(SHORT index, BSTR* table, BSTR* column) {
  ModuleStateScope scope(ModuleInstance());
  // GetJoinKeyCount promises one key, so 0 is the one valid index.
  if (index != 0) return E_INVALIDARG;
  HRESULT hr = ReplaceOutString(table, edition::kRecordTable);
  // The dot is part of the column text, so table and column set side by side read as a qualified
  // name.
  if (hr == S_OK) hr = ReplaceOutString(column, ".ContactGUID");
  return hr;
}

// Past the pointer check the result is a yes or no, not a status: 1 for found, 0 for not found.
// The incoming `*position` picks the mode: 1 counts the matches, other values take the first one.
// If positions 6 and 7 share a label, the first-match mode returns 1 with position 6, and the
// counting mode returns 0 with the count 2 in `*position`.
HRESULT CRITERIA_CLASS::FindCriteriaField(BSTR text, SHORT* position, SHORT* skip) {
  ModuleStateScope scope(ModuleInstance());
  if (!position || !skip) return E_POINTER;
  if (*skip != 0) {
    *position = 0;
    return 0;
  }
  // Has to be read before the loop, which overwrites `*position` with the index of a match.
  const bool counting = *position == 1;
  std::string name = BstrText(text);
  StripQuotes(name);
  SHORT matches = 0;
  for (SHORT i = 0; i < fieldCount_; ++i) {
    if (!EqualsIgnoringAsciiCase(fields_[size_t(i)].label, name)) continue;
    *position = i;
    *skip = 0;
    if (!counting) return 1;
    ++matches;
  }
  // With a single match `*position` still holds its index from the loop; otherwise the next line
  // replaces it with the count.
  if (counting && matches == 1) return 1;
  *position = counting ? matches : 0;
  return 0;
}

// Answers 1 or 0 and may also move `*position`, so the caller must go on with the position it gets
// back.
HRESULT CRITERIA_CLASS::IsOperatorAllowed(BSTR op, SHORT* position, SHORT skip) {
  ModuleStateScope scope(ModuleInstance());
  if (!position || skip != 0 || !IsPosition(*position)) return 0;
  const std::string text = BstrText(op);
  // Neighbouring fields may share a label and differ in default operator, and the typed operator
  // then chooses between them. If positions 6 and 7 share a label and 7 has the default "<=",
  // typing "<=" at 6 moves the position to 7. The bound is tested first because `next` may lie
  // past the last field.
  const SHORT next = SHORT(*position + 1);
  if (next < fieldCount_ &&
      EqualsIgnoringAsciiCase(fields_[size_t(next)].label, fields_[size_t(*position)].label) &&
      EqualsIgnoringAsciiCase(text, fields_[size_t(next)].row.defaultOperator))
    *position = next;
  auto is = [&text](const char* word) { return EqualsIgnoringAsciiCase(text, word); };
  const bool pattern = is("Like") || is("Not Like");
  // Read after the possible move, so the class is that of the chosen field. "Like" gives 0 in
  // classes 1 and 3 and 1 in classes 0 and 2. Classes 0 and 3 do not compare the text with the
  // operator list.
  switch (fields_[size_t(*position)].row.operatorClass) {
    case 0: return 1;
    case 1: return is("=") || is("<>") ? 1 : 0;
    case 2: return is("=") || is("<>") || pattern ? 1 : 0;
    case 3: return pattern ? 0 : 1;
    default: return 0;
  }
}

bool CRITERIA_CLASS::MakeLiteral(FieldState& f, std::string value, std::string* literal) {
  switch (f.row.dataType) {
    case kCriteriaText:
      // Enclosing quotes go first: the list holds bare texts, and SqlTextLiteral adds quotes of
      // its own.
      StripQuotes(value);
      if (f.row.restricted) {
        // The list is read on first need. The loader's result is not looked at, since IsLoaded
        // answers the same question on the next test.
        if (!f.list.IsLoaded()) RunLoader(f);
        // Without a list (no database, no record set) nothing is checked.
        if (f.list.IsLoaded() && !f.list.HoldsIgnoringCase(value)) return false;
      }
      *literal = SqlTextLiteral(value, SqlQuote::kDouble);
      return true;
    case kCriteriaDate: return DateLiteral(value, literal);
    case kCriteriaInteger: *literal = IntegerLiteral(value); return true;
    case kCriteriaCurrency: return CurrencyLiteral(value, literal);
  }
  return false;
}

// Answers 1 when `*value` may be used and 0 when it is refused. A skip of -1 refuses at once;
// another nonzero skip accepts the text as it stands, without making a literal.
HRESULT CRITERIA_CLASS::FormatLiteral(BSTR* value, LONG, SHORT position, SHORT skip) {
  ModuleStateScope scope(ModuleInstance());
  if (!value || skip == -1) return 0;
  if (skip != 0) return 1;
  // A position out of range gives no literal: the raw value must not go
  // into the statement as if it were one.
  if (!IsPosition(position)) return 0;
  std::string literal;
  // On a copy: a refused value goes back to the caller as it was typed.
  if (!MakeLiteral(fields_[size_t(position)], BstrText(*value), &literal)) return 0;
  return ReplaceOutString(value, literal) == S_OK ? 1 : 0;
}

HRESULT CRITERIA_CLASS::GetResetFlag(SHORT field) {
  // Outside the fields there is nothing to reset.
  if (!IsFieldNumber(field)) return 0;
  return Field(field).row.resetFlag;
}

HRESULT CRITERIA_CLASS::ResetValues() {
  ModuleStateScope scope(ModuleInstance());
  // Unlike Clear, this leaves fields without the reset flag alone.
  return EmptyFields(true);
}

HRESULT CRITERIA_CLASS::ReloadPickLists() {
  ModuleStateScope scope(ModuleInstance());
  // Frees all four lists up front, so a reload that stops early leaves the remaining ones unread
  // instead of showing old items.
  FreePickLists();
  // FAILED does not catch S_FALSE, so a missing database does not end the loop. A real failure in
  // 1, 2 or 6 is softened to S_FALSE and leaves field 3 unread, while field 3's own result is
  // returned unchanged.
  for (int field : {1, 2, 6})
    if (FAILED(RunLoader(Field(field)))) return S_FALSE;
  return RunLoader(Field(3));
}

// The general list is not among these; GetFieldPickList frees it before refilling it.
HRESULT CRITERIA_CLASS::FreePickLists() {
  FreeSalesRepList();
  FreeTypeList();
  FreeStatusList();
  FreePhaseList();
  return S_OK;
}

HRESULT CRITERIA_CLASS::TranslateValue(BSTR*, SHORT, SHORT) { return S_FALSE; }

HRESULT CRITERIA_CLASS::Reserved19(SHORT* out) {
  if (out) *out = 0;
  return S_OK;
}

HRESULT CRITERIA_CLASS::GetDisplayName(BSTR* name) {
  ModuleStateScope scope(ModuleInstance());
  return ReplaceOutString(name, displayName_);
}

// The caller gets a pointer into `operators_`, not a copy: the object keeps the strings, and the
// caller must neither free them nor use them after the object is gone.
HRESULT CRITERIA_CLASS::GetOperatorList(SHORT position, SHORT skip, BSTR** list, SHORT* count) {
  if (skip != 0 || !IsPosition(position)) return S_FALSE;
  if (!list || !count) return E_POINTER;
  OperatorRun run{};
  if (!OperatorRunOf(fields_[size_t(position)].row.operatorClass, &run)) return S_FALSE;
  *list = operators_.data() + run.first;
  *count = run.count;
  return S_OK;
}

// A restricted field lends its own list; the others share `generalList_`, so a later call for
// another such field invalidates the array handed out before.
HRESULT CRITERIA_CLASS::GetFieldPickList(SHORT position, SHORT skip, BSTR** list, SHORT* count) {
  ModuleStateScope scope(ModuleInstance());
  if (skip != 0 || !IsPosition(position)) return S_FALSE;
  if (!list || !count) return E_POINTER;
  FieldState& f = fields_[size_t(position)];
  if (f.row.restricted) {
    // A restricted field whose list cannot be read still answers S_OK, with a count of 0.
    if (!f.list.IsLoaded()) RunLoader(f);
    *list = f.list.Array();
    *count = f.list.IsLoaded() ? f.list.Count() : 0;
    return S_OK;
  }
  FreeQuickPickList();
  if (LoadQuickPickList(f.label) != S_OK) return S_FALSE;
  *list = generalList_.Array();
  *count = generalList_.Count();
  return S_OK;
}
