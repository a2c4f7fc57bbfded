/*
 * Reads the host's values for the populations. Failed reads give an empty value or count as the
 * end, while failed conversions throw.
 */
#include "reports/report_values.h"

#include "platform/mfc/exceptions.h"

namespace reports {
namespace {

Variant Converted(const Variant& value, VARTYPE type) {
  Variant out;
  // An empty Variant converts without error, so a column that could not be read becomes date 0 or
  // amount 0; NULL throws.
  const HRESULT hr = VariantChangeType(&out, &value, 0, type);
  if (FAILED(hr)) ThrowOleException(hr);
  return out;
}

}  // namespace

Variant ReadColumn(IHostRecordset* records, const char* column) {
  Variant value;
  if (!records || FAILED(records->GetField(Variant(column), &value))) return Variant();
  return value;
}

DATE ValueAsDate(const Variant& value) { return Converted(value, VT_DATE).date; }

CY ValueAsCurrency(const Variant& value) { return Converted(value, VT_CY).cyVal; }

bool AtEnd(IHostRecordset* records) {
  VARIANT_BOOL eof = VARIANT_TRUE;
  if (!records || FAILED(records->GetEOF(&eof))) return true;
  return eof != VARIANT_FALSE;
}

}  // namespace reports
