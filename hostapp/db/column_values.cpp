// Reading and binding column values: dates are DATE serials and currency is
// stored as a number rounded to four decimals, so that SQL that compares or
// sums amounts sees them unscaled.
#include "hostapp/db/column_values.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>

#include "hostapp/db/contact_db.h"
#include "hostapp/db/guid_text.h"

namespace hostapp {
namespace {

// Each value is written into the caller's VARIANT field by field: it is
// read back at once, and a VARIANT built elsewhere and copied in would be
// read before its parts have settled.
void SetText(sqlite3_value* stored, VARIANT* out) {
  const char* text = reinterpret_cast<const char*>(sqlite3_value_text(stored));
  const int bytes = sqlite3_value_bytes(stored);
  out->vt = VT_BSTR;
  out->bstrVal = SysAllocStringLen(text ? text : "", UINT(bytes));
}

void SetLongOrDouble(sqlite3_int64 v, VARIANT* out) {
  if (v >= std::numeric_limits<LONG>::min() && v <= std::numeric_limits<LONG>::max()) {
    out->vt = VT_I4;
    out->lVal = LONG(v);
  } else {
    out->vt = VT_R8;
    out->dblVal = double(v);
  }
}

// The value as SQLite holds it, for expression columns.
void SetNatural(sqlite3_value* stored, int storage, VARIANT* out) {
  switch (storage) {
    case SQLITE_NULL:
      out->vt = VT_NULL;
      return;
    case SQLITE_INTEGER:
      SetLongOrDouble(sqlite3_value_int64(stored), out);
      return;
    case SQLITE_FLOAT:
      out->vt = VT_R8;
      out->dblVal = sqlite3_value_double(stored);
      return;
    default:
      SetText(stored, out);
  }
}

bool IsNumeric(int storage) { return storage == SQLITE_INTEGER || storage == SQLITE_FLOAT; }

}  // namespace

void ReadColumnValueInto(sqlite3_stmt* stmt, int i, ColumnType type, VARIANT* out) {
  VariantInit(out);
  // The column's value is taken once and read through the value functions:
  // each column function would look the column up again. The connection is
  // used by one thread at a time, so the unprotected value is safe to read.
  sqlite3_value* const stored = sqlite3_column_value(stmt, i);
  const int storage = sqlite3_value_type(stored);
  if (storage == SQLITE_NULL) {
    out->vt = VT_NULL;
    return;
  }
  switch (type) {
    case ColumnType::kText:
    case ColumnType::kMemo:
    case ColumnType::kGuid:
      SetText(stored, out);
      return;
    case ColumnType::kDate:
      if (!IsNumeric(storage)) break;
      out->vt = VT_DATE;
      out->date = sqlite3_value_double(stored);
      return;
    case ColumnType::kCurrency:
      if (IsNumeric(storage)) {
        const double d = sqlite3_value_double(stored);
        if (std::fabs(d) >= 9.2e14) break;
        out->vt = VT_CY;
        out->cyVal = CurrencyFromDouble(d);
        return;
      }
      break;
    case ColumnType::kYesNo:
      if (!IsNumeric(storage)) break;
      out->vt = VT_BOOL;
      out->boolVal = sqlite3_value_double(stored) != 0 ? VARIANT_TRUE : VARIANT_FALSE;
      return;
    case ColumnType::kShort:
      if (storage == SQLITE_INTEGER) {
        const sqlite3_int64 v = sqlite3_value_int64(stored);
        if (v < -32768 || v > 32767) break;
        out->vt = VT_I2;
        out->iVal = SHORT(v);
        return;
      }
      break;
    case ColumnType::kLong:
      if (storage == SQLITE_INTEGER) {
        const sqlite3_int64 v = sqlite3_value_int64(stored);
        if (v < std::numeric_limits<LONG>::min() || v > std::numeric_limits<LONG>::max()) break;
        out->vt = VT_I4;
        out->lVal = LONG(v);
        return;
      }
      break;
    case ColumnType::kDouble:
      if (!IsNumeric(storage)) break;
      out->vt = VT_R8;
      out->dblVal = sqlite3_value_double(stored);
      return;
    case ColumnType::kNone:
      break;
  }
  // A value that does not fit its column's type is given as it is stored.
  SetNatural(stored, storage, out);
}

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
