// Reading the rows of a query result into the loading's collection: each
// record once, by its GUID, with its amounts added to the totals.
#include <optional>

#include "common/ascii_text.h"
#include "common/currency_text.h"
#include "platform/tlx/locale_parse.h"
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
  VARIANT value;
  VariantInit(&value);
  if (FAILED(result->GetField(field.Get(), &value))) {
    VariantClear(&value);
    return Variant();
  }
  return Variant::Adopt(&value);
}

// One value as the list shows it. `plain`, when given, receives the value's
// own text where it was made (and stays empty otherwise).
std::string ValueText(const Variant& value, bool currencyColumn,
                      const CurrencySeparators& separators, std::optional<std::string>* plain) {
  std::string text;
  if (value.vt == VT_EMPTY || value.vt == VT_NULL) return text;
  if (value.vt == VT_BOOL) return value.boolVal ? kYes : kNo;
  if (!value.ToString(&text)) return {};
  if (plain) *plain = text;
  if (currencyColumn || value.vt == VT_CY) text = FormatCurrencyText(std::move(text), separators);
  while (!text.empty() && IsWhiteSpace(text.back())) text.pop_back();
  for (size_t at = text.find('|'); at != std::string::npos; at = text.find('|', at))
    text.replace(at, 1, kBarInValue);
  return text;
}

// An amount for the totals; a NULL (or any value that does not read as an
// amount) counts as 0.
CY AmountOf(const Variant& value) {
  CY amount{};
  std::string text;
  if (!value.ToString(&text) || !ParseLocaleCurrency(text, &amount)) amount.int64 = 0;
  return amount;
}

// The same from the value's text made before.
CY AmountOfText(const std::string& text) {
  CY amount{};
  if (!ParseLocaleCurrency(text, &amount)) amount.int64 = 0;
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
    for (const std::string& field : columnFields) {
      names.emplace_back(field.empty() ? Bstr() : Bstr(field));
      currency.push_back(!field.empty() && IsCurrencyColumn(field));
    }
    guidColumn = ColumnOf(columnFields, kGuidField);
    keepsText.assign(columnFields.size(), false);
    for (size_t m = 0; m < edition::kMoneyColumns.size(); ++m) {
      moneyColumn[m] = ColumnOf(columnFields, edition::kMoneyColumns[m]);
      if (moneyColumn[m] < 0)
        moneyNames[m] = Bstr(edition::kMoneyColumns[m]);
      else
        keepsText[size_t(moneyColumn[m])] = true;
    }
  }

  Bstr guid;
  int guidColumn = -1;      // the column that holds the GUID, or -1
  std::vector<Bstr> names;  // one per column; null where the column shows nothing
  std::vector<bool> currency;
  std::vector<bool> keepsText;  // columns whose text the totals read again
  // Per amount of the totals, the column that holds it (or -1) and, where no
  // column does, the name it is read by.
  std::array<int, edition::kMoneyColumns.size()> moneyColumn{};
  std::array<Bstr, edition::kMoneyColumns.size()> moneyNames;
  CurrencySeparators separators;
};

void ZoneCtrl::FillListFromRecordset(IHostContactResult* result, IHostCollection* collection,
                                     std::span<const std::string> columnFields) {
  if (!result || !collection) return;
  const FillFields fields(columnFields);
  std::vector<FillValue> values;
  while (!cancelled_) {
    VARIANT_BOOL end = VARIANT_TRUE;
    if (FAILED(result->GetEnd(&end)) || end != VARIANT_FALSE) break;
    if (!NextRowAllowed()) break;
    std::optional<Variant> guid;
    if (fields.guidColumn < 0) guid = FieldOf(result, fields.guid);
    const Variant row(RowText(result, fields, &values));
    const Variant key(guid ? guid->Str() : values[size_t(fields.guidColumn)].value.Str());
    const Variant none = Variant::Missing();
    // A record met before is neither listed nor summed again.
    if (SUCCEEDED(collection->Add(row, key, none, none))) AddRowTotals(result, fields, values);
    if (FAILED(result->MoveNext())) break;
  }
}

std::string ZoneCtrl::RowText(IHostContactResult* result, const FillFields& fields,
                              std::vector<FillValue>* values) const {
  std::string row;
  values->resize(fields.names.size());
  for (size_t i = 0; i < fields.names.size(); ++i) {
    if (fields.names[i].Get()) {
      FillValue& read = (*values)[i];
      read.value = FieldOf(result, fields.names[i]);
      read.text.reset();
      row += ValueText(read.value, fields.currency[i], fields.separators,
                       fields.keepsText[i] ? &read.text : nullptr);
    }
    row += "|";
  }
  return row;
}

void ZoneCtrl::AddRowTotals(IHostContactResult* result, const FillFields& fields,
                            const std::vector<FillValue>& values) {
  for (size_t m = 0; m < totals_.size(); ++m) {
    const int column = fields.moneyColumn[m];
    CY amount;
    if (column < 0) {
      amount = AmountOf(FieldOf(result, fields.moneyNames[m]));
    } else {
      const FillValue& read = values[size_t(column)];
      amount = read.text ? AmountOfText(*read.text) : AmountOf(read.value);
    }
    int64_t sum = 0;
    // A sum beyond the currency range stays at its last value.
    if (!__builtin_add_overflow(totals_[m].int64, amount.int64, &sum)) totals_[m].int64 = sum;
  }
}
