// The host's record-update mode (tlxpub): a number the host decides, which
// the record page compares with 4. The host names where the number comes
// from; without a source the mode is 0.
#pragma once
#include <functional>

#include "platform/com/types.h"

PLATFORM_API int TLX_GetRecUpdateType();
// Sets (or, with an empty function, clears) what TLX_GetRecUpdateType asks.
PLATFORM_API void TLX_SetRecUpdateTypeSource(std::function<int()> source);
