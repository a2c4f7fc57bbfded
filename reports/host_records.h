// The host record sets the reports and their dialogs read the contact
// database through, and the reader of one column as text.
#pragma once
#include <string>

#include "platform/host/host_interfaces.h"

// A host record set set up for the contact database the module was given:
// ODBC when the database type is exactly "ODBC", the database name, and the
// open flag the reports use. Null when the host's class cannot be made.
ComPtr<IHostRecordset> CreateReportRecordset();

// The column of the current row converted to `type`: the converted text,
// "TRUE" or "FALSE" for VT_BOOL; empty for NULL or when the record set
// cannot give the column. A value that cannot be converted throws the
// conversion's error as an OLE exception.
std::string GetFieldText(IHostRecordset* records, const char* column, VARTYPE type = VT_BSTR);
