// A stand-in for a filling disk: a budget of bytes the report files may still
// grow by. The host's `diskspace` line sets it; tests use it to see how the
// writer behaves when the disk fills up.
#pragma once
#include <cstdint>

#include "platform/com/types.h"

namespace dao {

// Bytes report files may still grow by; a negative value lifts the limit.
PLATFORM_API void SetDiskSpaceBudget(int64_t bytes);
PLATFORM_API int64_t DiskSpaceBudget();

}  // namespace dao
