/*
 * Each setter wraps its value in a Variant of the field's kind and passes it to the record set,
 * which must already have a row in edit.
 */
#include "reports/report_row.h"

namespace reports {

void SetTextField(CdbRecordset& out, const char* field, const std::string& text) {
  const Variant value(text);
  out.SetField(field, &value);
}

void SetShortField(CdbRecordset& out, const char* field, int number) {
  // Only 16 bits are kept: 40000 would arrive as -25536.
  const Variant value{static_cast<SHORT>(number)};
  out.SetField(field, &value);
}

void SetCurrencyField(CdbRecordset& out, const char* field, CY amount) {
  const Variant value(amount);
  out.SetField(field, &value);
}

void SetDateField(CdbRecordset& out, const char* field, DATE date) {
  const Variant value = Variant::Date(date);
  out.SetField(field, &value);
}

}  // namespace reports
