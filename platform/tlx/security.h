// The host platform's right check (tlxsec): whether the current user of a
// user database holds one operation's right.
#pragma once
#include "platform/host/host_interfaces.h"

// Non-zero when the current user holds the right; 0 when not, and when the
// database cannot tell (no database, or it fails to answer).
PLATFORM_API int TLX_GrantOperation(IUserDatabase* users, int group, int operation,
                                    const char* name);
