/*
 * Turns one column of the current row into text, treating an absent record set, an unreadable
 * column and NULL alike as empty.
 */
#include "reports/field_text.h"

#include "platform/com/bstr.h"
#include "platform/mfc/exceptions.h"

std::string GetFieldText(IHostRecordset* records, const char* column, VARTYPE type) {
  if (!records) return {};
  Variant value;
  if (FAILED(records->GetField(Variant(column), &value))) return {};
  if (value.vt == VT_NULL) return {};
  Variant converted;
  const HRESULT hr = VariantChangeType(&converted, &value, 0, type);
  if (FAILED(hr)) ThrowOleException(hr);
  if (type == VT_BOOL) return converted.boolVal ? "TRUE" : "FALSE";
  // The BSTR's own length is used, so embedded null characters survive.
  return converted.vt == VT_BSTR && converted.bstrVal
             ? std::string(converted.bstrVal, SysStringLen(converted.bstrVal))
             : std::string();
}
