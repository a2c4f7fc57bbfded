// The host platform's reading of a user's database preference (tlxpub).
#pragma once
#include <string>

#include "platform/host/host_interfaces.h"

// Reads preference `id` of the user (a GUID literal) from the preference
// object `preferences` (the second object is a fallback, null for none);
// `database`, `a`, `b` and `c` are the host's and not used here. TRUE with
// the text (empty when the preference is not set), FALSE with an empty text
// when neither object can give it.
PLATFORM_API BOOL TLX_GetDBPrefData(const std::string& userGuid, IContactDatabase* database,
                                    LONG id, LONG a, LONG b, LONG c, std::string* text,
                                    IPrefHelper* preferences, IPrefHelper* fallback);
