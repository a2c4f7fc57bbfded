// Reading the values the populations take from a host record set: the
// column of the current row as the VARIANT the host gives, as a date or as
// currency, and whether the record set is at its end.
#pragma once
#include <string>

#include "platform/com/variant.h"
#include "platform/host/host_interfaces.h"

namespace reports {

// The column's value; VT_EMPTY when the read fails (no such column, no
// current row).
Variant ReadColumn(IHostRecordset* records, const char* column);

// The value as a date or as currency. A value that cannot be converted
// (NULL among them) throws, as the framework's conversions do.
DATE ValueAsDate(const Variant& value);
CY ValueAsCurrency(const Variant& value);

// Whether the record set has no current row (an end flag that cannot be
// read counts as the end).
bool AtEnd(IHostRecordset* records);

}  // namespace reports
