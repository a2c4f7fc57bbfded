// Reading and binding column values: dates are DATE serials and currency is
// stored as a number rounded to four decimals, so that SQL that compares or
// sums amounts sees them unscaled.
#include "hostapp/db/column_values.h"

#include <sqlite3.h>

#include "hostapp/db/column_reading.h"
#include "hostapp/db/contact_db.h"
#include "hostapp/db/guid_text.h"

namespace hostapp {

Variant ReadColumnValue(sqlite3_stmt* stmt, int i, ColumnType type) {
  VARIANT value;
  ReadColumnValueInto(stmt, i, type, &value);
  return Variant::Adopt(&value);
}

bool BindColumnValue(sqlite3_stmt* stmt, int index, const VARIANT& v) {
  switch (v.vt) {
    case VT_NULL:
    case VT_EMPTY:
      return sqlite3_bind_null(stmt, index) == SQLITE_OK;
    case VT_BSTR:
      return sqlite3_bind_text(stmt, index, v.bstrVal ? v.bstrVal : "",
                               int(SysStringLen(v.bstrVal)), SQLITE_TRANSIENT) == SQLITE_OK;
    case VT_DATE:
      return sqlite3_bind_double(stmt, index, v.date) == SQLITE_OK;
    case VT_CY:
      return sqlite3_bind_double(stmt, index, CurrencyToDouble(v.cyVal)) == SQLITE_OK;
    case VT_BOOL:
      return sqlite3_bind_int(stmt, index, v.boolVal ? -1 : 0) == SQLITE_OK;
    case VT_I2:
      return sqlite3_bind_int(stmt, index, v.iVal) == SQLITE_OK;
    case VT_I4:
      return sqlite3_bind_int(stmt, index, v.lVal) == SQLITE_OK;
    case VT_R8:
      return sqlite3_bind_double(stmt, index, v.dblVal) == SQLITE_OK;
    default:
      return false;
  }
}

// Converts what a caller gives for a column into the value the column holds.
HRESULT ConvertForColumn(ColumnType type, const VARIANT& in, Variant* out) {
  VARTYPE base = VARTYPE(in.vt & ~VT_BYREF);
  const VARIANT* src = &in;
  if (in.vt == (VT_VARIANT | VT_BYREF)) {
    if (!in.pvarVal) return DISP_E_TYPEMISMATCH;
    src = in.pvarVal;
    base = src->vt;
  }
  // A yes/no column holds True or False, never NULL: an empty value is
  // False, as it converts, and NULL is refused.
  if (type == ColumnType::kYesNo && base == VT_EMPTY) {
    *out = Variant::Bool(false);
    return S_OK;
  }
  if (type == ColumnType::kYesNo && base == VT_NULL) return DISP_E_TYPEMISMATCH;
  if (base == VT_NULL || base == VT_EMPTY) {
    *out = Variant::Null();
    return S_OK;
  }
  Variant converted;
  VARTYPE target = VT_EMPTY;
  switch (type) {
    case ColumnType::kText:
    case ColumnType::kMemo:
    case ColumnType::kGuid:
      target = VT_BSTR;
      break;
    case ColumnType::kDate:
      target = VT_DATE;
      break;
    case ColumnType::kCurrency:
      target = VT_CY;
      break;
    case ColumnType::kYesNo:
      target = VT_BOOL;
      break;
    case ColumnType::kShort:
      target = VT_I2;
      break;
    case ColumnType::kLong:
      target = VT_I4;
      break;
    case ColumnType::kDouble:
      target = VT_R8;
      break;
    case ColumnType::kNone:
      target = base;
      break;
  }
  if (type == ColumnType::kGuid && base != VT_BSTR) return DISP_E_TYPEMISMATCH;
  HRESULT hr = VariantChangeType(&converted, src, 0, target);
  if (FAILED(hr)) return hr == DISP_E_OVERFLOW ? hr : DISP_E_TYPEMISMATCH;
  if (type == ColumnType::kGuid) {
    const std::string text = BstrToString(converted.bstrVal);
    if (text.empty()) {
      *out = Variant::Null();
      return S_OK;
    }
    std::string literal;
    if (!NormalizeGuidLiteral(text, &literal)) return DISP_E_TYPEMISMATCH;
    converted = Variant(literal);
  }
  *out = std::move(converted);
  return S_OK;
}

}  // namespace hostapp
