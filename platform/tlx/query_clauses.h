// The clauses the platform libraries add to the host's queries: the user's
// security clause (tlxsec) and the FROM and WHERE text of a contact filter
// (tlxpub). Both are asked of the host's objects.
#pragma once
#include <string>

#include "platform/host/host_interfaces.h"

// Room the callers give TLX_GetWhereClause, in bytes with the terminator.
inline constexpr int kWhereClauseBufferSize = 9216;

// Extends `sql` in place with the condition that limits `table` to the rows
// the workspace's user may see. Below 0 (and `sql` unchanged) when the
// workspace cannot give it.
PLATFORM_API HRESULT TLX_GetUserSecurityClauseHook(IWorkSpace* workSpace, const char* table,
                                                   std::string* sql);

// Writes the FROM and WHERE text of `filterText`, with its terminator, into
// `buffer` of `*length` bytes and sets `*length` to the bytes written before
// the terminator. An empty filter text gives an empty text. Fails, leaving
// the buffer untouched, when the connection cannot read the filter, or when
// the text with its terminator exceeds the buffer (then `*length` is set to
// the bytes needed).
PLATFORM_API HRESULT TLX_GetWhereClause(const char* filterText, char* buffer, int* length,
                                        IContactDatabase* connection);
