// One column of a host record set's current row as text, as the reports
// and their dialogs read every value.
#pragma once
#include <string>

#include "platform/host/host_interfaces.h"

// The column's value converted to `type`: the converted text, "TRUE" or
// "FALSE" for VT_BOOL; empty for NULL or when the record set cannot give
// the column. A value that cannot be converted throws the conversion's
// error as an OLE exception.
std::string GetFieldText(IHostRecordset* records, const char* column, VARTYPE type = VT_BSTR);
