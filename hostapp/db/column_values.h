// Values between SQLite's storage and VARIANTs typed by declared column
// types.
#pragma once
#include "hostapp/db/column_type.h"
#include "platform/com/variant.h"

struct sqlite3_stmt;

namespace hostapp {

// The value of result column `i` of the current row, typed by `type`
// (kNone: by the storage class). SQL NULL gives VT_NULL.
Variant ReadColumnValue(sqlite3_stmt* stmt, int i, ColumnType type);

// Binds a value in storage form (VT_NULL, VT_EMPTY, VT_BSTR, VT_DATE, VT_CY,
// VT_BOOL, VT_I2, VT_I4, VT_R8) to parameter `index` (from 1). False for
// other types.
bool BindColumnValue(sqlite3_stmt* stmt, int index, const VARIANT& v);

}  // namespace hostapp
