// One quick-pick code found by its value alone, in any list: the columns the
// record, coach and opportunity handlers read of it.
#pragma once
#include <string>

#include "platform/com/variant.h"

struct CodeRow {
  bool found = false;
  // Empty when no code has the value, as the handlers take a missing row.
  Variant reasonAllowed;
  Variant ratingPercent;
  std::string hint;
};

// The first code the query gives for `value`. A record set that cannot be
// created raises an OLE exception.
CodeRow LookUpCode(const std::string& value, const std::string& databaseName, int odbc);
