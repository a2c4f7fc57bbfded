// The look-ups of sales representatives that the criteria dialogs and the
// sales-rep picker make in the record table, through the host's record set.
#pragma once
#include <string>

#include "platform/host/host_interfaces.h"

// Whether the text may go into SQL as a user GUID: only a Jet GUID literal
// ("{guid {...}}") does, so that no text from outside can change a query.
bool IsSalesRepGuid(const std::string& guid);

// The SQL text that reads a representative's records by user GUID.
std::string SalesRepNameSql(const std::string& guid);

// Opens the representative's records on `records` and reads the name of the
// first one into `name` ("<default>" for an empty name, and also when there
// is no such record). The answer tells whether a record was found; a GUID
// that is no Jet GUID literal is not looked up and finds none.
bool ReadSalesRepName(IHostRecordset* records, const std::string& guid, std::string* name);
