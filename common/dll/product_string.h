// The host's product and company short names, asked of the host's
// product-name object "QNameGen.QNameGenCtl.1".
#pragma once
#include "platform/com/bstr.h"

inline constexpr const char* kShortProductNameKey = "WinClient/ShortProductName";
inline constexpr const char* kShortCompanyNameKey = "WinClient/ShortCompanyName";

// A new BSTR the caller frees: the host's text for `key`, or an empty text
// (never null) when the object cannot be created or the lookup fails.
BSTR GetProductString(const char* key);
