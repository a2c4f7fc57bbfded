// One column of a record set's current row as the attach page and the
// selection dialog show it, and GUID texts in the Jet literal form.
#pragma once
#include <string>

#include "platform/host/host_interfaces.h"

// NULL, an unlisted type or a failed read: empty; integers as decimal text;
// currency as the plain number; a date as its date part; text without
// its trailing blanks,
// passed through FormatGuidLiteral when the column name holds "GUID".
std::string RecordFieldText(IHostRecordset* records, const std::string& column);
// The same for a column whose name the caller made once as a VARIANT text,
// for reading many rows.
std::string RecordFieldText(IHostRecordset* records, const std::string& column,
                            const Variant& name);
// The same text appended to `out`, for building a row of many fields.
void AppendRecordFieldText(IHostRecordset* records, const std::string& column,
                           const Variant& name, std::string* out);

// Trailing white space removed; a text holding "guid" unchanged; otherwise
// "{guid {" + 8 + "-" + 4 + "-" + 4 + "-" + 4 + "-" + the rest + "}}",
// never reading past the text.
std::string FormatGuidLiteral(std::string text);

// Whether the text is a GUID in the Jet literal form, the only form that
// goes into the page's and the dialog's SQL texts.
bool IsJetGuidLiteral(const std::string& text);
