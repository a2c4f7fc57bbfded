// The host objects every list, chart and roll-up query goes through: a
// query object for one SQL text, a result opened on the contact set's
// database in the mode those queries use, and a field of the result's
// current row.
#pragma once
#include "platform/host/host_interfaces.h"

// A new query object; null when the host's class cannot be made.
ComPtr<IHostQuery> CreateHostQueryObject();
// A result of the contact database in mode 4 with its query option 0; null
// without a database or when it opens none.
ComPtr<IHostContactResult> OpenListResult(IContactDatabase* database);
// The field of the result's current row; empty when it cannot be read.
Variant ResultField(IHostContactResult* result, const char* field);
