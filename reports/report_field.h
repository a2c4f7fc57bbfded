// One field of a report table: its name, DAO type and size, and whether it
// takes zero-length text once the table exists.
#pragma once
#include "platform/dao/dao.h"

enum class ZeroLength { kUnset, kAllowed, kNotAllowed };

struct ReportField {
  const char* name;
  LONG type;
  LONG size;  // DAO_DEFAULT: the type's own size
  ZeroLength zeroLength;
};
