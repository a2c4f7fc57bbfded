// Reading a result column of the current row into a VARIANT typed by the
// column's declared type. Inline: a list load reads every value of every row
// through it.
#pragma once
#include <sqlite3.h>

#include <cmath>
#include <limits>

#include "hostapp/db/column_type.h"
#include "platform/com/variant.h"

namespace hostapp {
namespace column_reading {

// Each value is written into the caller's VARIANT field by field: it is
// read back at once, and a VARIANT built elsewhere and copied in would be
// read before its parts have settled.
inline void SetText(sqlite3_value* stored, VARIANT* out) {
  const char* text = reinterpret_cast<const char*>(sqlite3_value_text(stored));
  const int bytes = sqlite3_value_bytes(stored);
  out->vt = VT_BSTR;
  out->bstrVal = SysAllocStringLen(text ? text : "", UINT(bytes));
}

inline void SetLongOrDouble(sqlite3_int64 v, VARIANT* out) {
  if (v >= std::numeric_limits<LONG>::min() && v <= std::numeric_limits<LONG>::max()) {
    out->vt = VT_I4;
    out->lVal = LONG(v);
  } else {
    out->vt = VT_R8;
    out->dblVal = double(v);
  }
}

// The value as SQLite holds it, for expression columns.
inline void SetNatural(sqlite3_value* stored, int storage, VARIANT* out) {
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

inline bool IsNumeric(int storage) { return storage == SQLITE_INTEGER || storage == SQLITE_FLOAT; }

}  // namespace column_reading

// The value of result column `i` of the current row, typed by `type`
// (kNone: by the storage class), written into `out`, which is overwritten
// (not cleared). SQL NULL gives VT_NULL.
inline void ReadColumnValueInto(sqlite3_stmt* stmt, int i, ColumnType type, VARIANT* out) {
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
      column_reading::SetText(stored, out);
      return;
    case ColumnType::kDate:
      if (!column_reading::IsNumeric(storage)) break;
      out->vt = VT_DATE;
      out->date = sqlite3_value_double(stored);
      return;
    case ColumnType::kCurrency:
      if (column_reading::IsNumeric(storage)) {
        const double d = sqlite3_value_double(stored);
        if (std::fabs(d) >= 9.2e14) break;
        out->vt = VT_CY;
        out->cyVal = CurrencyFromDouble(d);
        return;
      }
      break;
    case ColumnType::kYesNo:
      if (!column_reading::IsNumeric(storage)) break;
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
      if (!column_reading::IsNumeric(storage)) break;
      out->vt = VT_R8;
      out->dblVal = sqlite3_value_double(stored);
      return;
    case ColumnType::kNone:
      break;
  }
  // A value that does not fit its column's type is given as it is stored.
  column_reading::SetNatural(stored, storage, out);
}


}  // namespace hostapp
