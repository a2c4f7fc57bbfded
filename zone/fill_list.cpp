// Reading the rows of a query result into the loading's collection: each
// record once, by its GUID, with its amounts added to the totals.
#include <charconv>
#include <optional>

#include "common/ascii_text.h"
#include "common/currency_text.h"
#include "platform/tlx/locale_parse.h"
#include "platform/tlx/row_bars.h"
#include "zone/load_sort_keys.h"
#include "zone/zone_ctrl.h"

namespace {

constexpr const char* kGuidField = "GUID";
constexpr const char* kYes = "Yes";
constexpr const char* kNo = "No";
// The list splits a row at "|", so a value's own bars become broken bars.
constexpr const char* kBarInValue = "\xC2\xA6";

bool IsCurrencyColumn(const std::string& field) {
  for (std::string_view column : edition::kListCurrencyColumns)
    if (EqualsIgnoringAsciiCase(field, column)) return true;
  return false;
}

bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

Variant FieldOf(IHostContactResult* result, const Bstr& field) {
  Variant value;
  if (FAILED(result->GetField(field.Get(), &value))) return Variant();
  return value;
}

// FieldOf read straight into `value`, whose earlier value is released: a
// row's values are read into the same places row after row. Only a text or
// an object owns anything; a plain value is simply overwritten.
void ReadFieldInto(IHostContactResult* result, const Bstr& field, Variant* value) {
  switch (value->vt) {
    case VT_BSTR:
      SysFreeString(value->bstrVal);
      break;
    case VT_DISPATCH:
    case VT_UNKNOWN:
      VariantClear(value);
      break;
    default:
      break;
  }
  VariantInit(value);
  if (FAILED(result->GetField(field.Get(), value))) VariantClear(value);
}

// Appends a value's text to `row` as the list shows it: without its
// trailing white space, and its own bars made broken bars. Inline: it is
// the whole of the work for most values.
[[gnu::always_inline]] inline void AppendShownText(std::string_view text, BstrBuilder* row) {
  while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
  for (size_t at = FindBar(text); at != std::string_view::npos; at = FindBar(text)) {
    row->Append(text.substr(0, at));
    row->Append(kBarInValue);
    text.remove_prefix(at + 1);
  }
  row->Append(text);
}

// An amount's currency text. Apart, with the text's room, so that the
// other values' path keeps a small frame.
[[gnu::noinline]] void AppendAmountText(CY amount, const CurrencySeparators& separators,
                                        BstrBuilder* row) {
  AmountText text;
  FormatCurrencyAmount(amount, separators, &text);
  AppendShownText(text.View(), row);
}

// The text of a value that is neither a text, a whole number nor an amount
// (a date, a real), or of any value of a currency column that is not an
// amount, through its text in the user's locale.
[[gnu::noinline]] void AppendConvertedText(const Variant& value, bool currencyColumn,
                         const CurrencySeparators& separators, BstrBuilder* row) {
  std::string converted;
  if (!value.ToString(&converted)) return;
  if (currencyColumn) converted = FormatCurrencyText(std::move(converted), separators);
  AppendShownText(converted, row);
}

// Appends one value as the list shows it to `row`. A text is taken as it
// is; other values go through their text in the user's locale.
void AppendValueText(const Variant& value, bool currencyColumn,
                     const CurrencySeparators& separators, BstrBuilder* row) {
  switch (value.vt) {
    case VT_EMPTY:
    case VT_NULL:
      return;
    case VT_BOOL:
      row->Append(value.boolVal ? kYes : kNo);
      return;
    case VT_BSTR:
      if (currencyColumn) break;
      AppendShownText(
          std::string_view(value.bstrVal ? value.bstrVal : "", SysStringLen(value.bstrVal)), row);
      return;
    case VT_I2:
    case VT_I4: {
      if (currencyColumn) break;
      // A whole number's text is its plain decimal.
      char number[32];
      const LONG n = value.vt == VT_I2 ? value.iVal : value.lVal;
      const char* end = std::to_chars(number, number + sizeof number, n).ptr;
      row->Append(std::string_view(number, size_t(end - number)));
      return;
    }
    case VT_CY:
      AppendAmountText(value.cyVal, separators, row);
      return;
    default:
      break;
  }
  AppendConvertedText(value, currencyColumn, separators, row);
}

// An amount for the totals; a NULL (or any value that does not read as an
// amount) counts as 0. Currency and whole numbers are taken as they are,
// any other value by its text.
CY AmountOf(const Variant& value) {
  CY amount{};
  switch (value.vt) {
    case VT_CY:
      return value.cyVal;
    case VT_I2:
      amount.int64 = int64_t(value.iVal) * 10000;
      return amount;
    case VT_I4:
      amount.int64 = int64_t(value.lVal) * 10000;
      return amount;
    case VT_EMPTY:
    case VT_NULL:
      return amount;
    default:
      break;
  }
  std::string text;
  if (!value.ToString(&text) || !ParseLocaleCurrency(text, &amount)) amount.int64 = 0;
  return amount;
}

// The first of `fields` that names `column` (as the select list names it),
// or -1.
int ColumnOf(std::span<const std::string> fields, std::string_view column) {
  for (size_t i = 0; i < fields.size(); ++i)
    if (!fields[i].empty() && EqualsIgnoringAsciiCase(fields[i], column)) return int(i);
  return -1;
}

}  // namespace

struct ZoneCtrl::FillFields {
  explicit FillFields(std::span<const std::string> columnFields)
      : guid(kGuidField), separators(ReadCurrencySeparators()) {
    for (size_t i = 0; i < columnFields.size(); ++i) {
      const std::string& field = columnFields[i];
      // A field shown twice is read once: its later columns show the value
      // of the first.
      const int first = ColumnOf(columnFields.first(i), field);
      sameAs.push_back(first);
      names.emplace_back(field.empty() || first >= 0 ? Bstr() : Bstr(field));
      currency.push_back(!field.empty() && IsCurrencyColumn(field));
    }
    guidColumn = ColumnOf(columnFields, kGuidField);
    for (size_t m = 0; m < edition::kMoneyColumns.size(); ++m) {
      moneyColumn[m] = ColumnOf(columnFields, edition::kMoneyColumns[m]);
      if (moneyColumn[m] < 0) moneyNames[m] = Bstr(edition::kMoneyColumns[m]);
    }
  }

  Bstr guid;
  int guidColumn = -1;      // the column that holds the GUID, or -1
  // One per column; null where the column shows nothing or shows the value
  // of the earlier column `sameAs` names (-1 for none).
  std::vector<Bstr> names;
  std::vector<int> sameAs;
  std::vector<char> currency;  // whether each column shows currency
  // Per amount of the totals, the column that holds it (or -1) and, where no
  // column does, the name it is read by.
  std::array<int, edition::kMoneyColumns.size()> moneyColumn{};
  std::array<Bstr, edition::kMoneyColumns.size()> moneyNames;
  CurrencySeparators separators;

  // The value a column shows, read for the current row; null for none.
  const Variant* ValueShownAt(size_t column, const std::vector<Variant>& values) const {
    if (column >= names.size()) return nullptr;
    if (names[column].Get()) return &values[column];
    return sameAs[column] >= 0 ? &values[size_t(sameAs[column])] : nullptr;
  }
};

// The keys of the rows on the list's sort column, when the list has one.
struct ZoneCtrl::FillSortKeys {
  FillSortKeys(const CQObjList* list, const FillFields& fields) {
    if (!list || !list->HasSortColumn()) return;
    const size_t sorted = size_t(list->SortColumn());
    if (sorted >= list->Columns().size() || sorted >= fields.names.size()) return;
    column = int(sorted);
    const bool currency = fields.currency[sorted];
    keys = LoadSortKeys(list->Columns()[sorted].Flag(8), [&](const Variant& value) {
      BstrBuilder text;
      AppendValueText(value, currency, fields.separators, &text);
      return std::string(text.View());
    });
  }

  ListSortKey KeyOf(const FillFields& fields, const std::vector<Variant>& values) const {
    if (column < 0) return ListSortKey();
    const Variant* value = fields.ValueShownAt(size_t(column), values);
    return value ? keys.KeyOf(*value) : ListSortKey();
  }

  int column = -1;
  LoadSortKeys keys;
};

void ZoneCtrl::FillListFromRecordset(IHostContactResult* result, IHostCollection* collection,
                                     std::span<const std::string> columnFields) {
  if (!result || !collection) return;
  const FillFields fields(columnFields);
  const FillSortKeys sortKeys(list_.get(), fields);
  std::vector<Variant> values;
  std::vector<uint32_t> valueEnds;
  BstrBuilder text;  // one buffer for every row's text
  const Variant none = Variant::Missing();
  while (!cancelled_) {
    VARIANT_BOOL end = VARIANT_TRUE;
    if (FAILED(result->GetEnd(&end)) || end != VARIANT_FALSE) break;
    if (!NextRowAllowed()) break;
    std::optional<Variant> guid;
    if (fields.guidColumn < 0) guid = FieldOf(result, fields.guid);
    ReadRow(result, fields, &values, &text, &valueEnds);
    // The collection keeps a copy of the row text: it is lent, never freed.
    VARIANT row;
    VariantInit(&row);
    row.vt = VT_BSTR;
    row.bstrVal = text.Lend();
    // The key is the GUID's text; a GUID read as text is given as it is.
    const Variant& guidValue = guid ? *guid : values[size_t(fields.guidColumn)];
    const bool keyIsText = guidValue.vt == VT_BSTR;
    const Variant key = keyIsText ? Variant() : Variant(guidValue.Str());
    // A record met before is neither listed nor summed again. A new one
    // goes into the list as it was built, with its sort key.
    if (SUCCEEDED(collection->Add(row, keyIsText ? guidValue : key, none, none))) {
      if (list_) list_->AddRow(text.View(), valueEnds, sortKeys.KeyOf(fields, values));
      AddRowTotals(result, fields, values);
    }
    if (FAILED(result->MoveNext())) break;
  }
}

void ZoneCtrl::ReadRow(IHostContactResult* result, const FillFields& fields,
                       std::vector<Variant>* values, BstrBuilder* row,
                       std::vector<uint32_t>* valueEnds) const {
  row->Clear();
  valueEnds->resize(fields.names.size());
  values->resize(fields.names.size());
  for (size_t i = 0; i < fields.names.size(); ++i) {
    if (fields.names[i].Get()) {
      Variant& value = (*values)[i];
      ReadFieldInto(result, fields.names[i], &value);
      AppendValueText(value, fields.currency[i], fields.separators, row);
    } else if (const int first = fields.sameAs[i]; first >= 0) {
      AppendValueText((*values)[size_t(first)], fields.currency[i], fields.separators, row);
    }
    (*valueEnds)[i] = uint32_t(row->Size());
    row->Append('|');
  }
}

void ZoneCtrl::AddRowTotals(IHostContactResult* result, const FillFields& fields,
                            const std::vector<Variant>& values) {
  for (size_t m = 0; m < totals_.size(); ++m) {
    const int column = fields.moneyColumn[m];
    const CY amount = column < 0 ? AmountOf(FieldOf(result, fields.moneyNames[m]))
                                 : AmountOf(values[size_t(column)]);
    int64_t sum = 0;
    // A sum beyond the currency range stays at its last value.
    if (!__builtin_add_overflow(totals_[m].int64, amount.int64, &sum)) totals_[m].int64 = sum;
  }
}
