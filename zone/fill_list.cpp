// Reading the rows of a query result into the loading's collection: each
// record once, by its GUID, with its amounts added to the totals.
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

Variant FieldOf(IHostContactResult* result, const std::string& field) {
  VARIANT value;
  VariantInit(&value);
  if (FAILED(result->GetField(Bstr(field).Get(), &value))) {
    VariantClear(&value);
    return Variant();
  }
  return Variant::Adopt(&value);
}

// One value as the list shows it.
std::string ValueText(const Variant& value, bool currencyColumn) {
  std::string text;
  if (value.vt == VT_EMPTY || value.vt == VT_NULL) return text;
  if (value.vt == VT_BOOL) return value.boolVal ? kYes : kNo;
  if (!value.ToString(&text)) return {};
  if (currencyColumn || value.vt == VT_CY) text = FormatCurrencyText(text);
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

}  // namespace

void ZoneCtrl::FillListFromRecordset(IHostContactResult* result, IHostCollection* collection,
                                     std::span<const std::string> columnFields) {
  if (!result || !collection) return;
  while (!cancelled_) {
    VARIANT_BOOL end = VARIANT_TRUE;
    if (FAILED(result->GetEnd(&end)) || end != VARIANT_FALSE) break;
    if (!NextRowAllowed()) break;
    const Variant key(FieldOf(result, kGuidField).Str());
    const Variant row(RowText(result, columnFields));
    const Variant none = Variant::Missing();
    // A record met before is neither listed nor summed again.
    if (SUCCEEDED(collection->Add(row, key, none, none))) AddRowTotals(result);
    if (FAILED(result->MoveNext())) break;
  }
}

std::string ZoneCtrl::RowText(IHostContactResult* result,
                              std::span<const std::string> columnFields) const {
  std::string row;
  for (const std::string& field : columnFields) {
    if (!field.empty()) row += ValueText(FieldOf(result, field), IsCurrencyColumn(field));
    row += "|";
  }
  return row;
}

void ZoneCtrl::AddRowTotals(IHostContactResult* result) {
  for (size_t m = 0; m < totals_.size(); ++m) {
    const CY amount = AmountOf(FieldOf(result, std::string(edition::kMoneyColumns[m])));
    int64_t sum = 0;
    // A sum beyond the currency range stays at its last value.
    if (!__builtin_add_overflow(totals_[m].int64, amount.int64, &sum)) totals_[m].int64 = sum;
  }
}
