// The process heap, for a caller that has freed much of it at once (a long
// list's load and its scratch) and gives the free room back to the system.
#pragma once
#include <cstddef>

#include "platform/com/types.h"

using HANDLE = void*;
using SIZE_T = size_t;

PLATFORM_API HANDLE GetProcessHeap();
// Hands the free pages of the heap back to the system, keeping what is
// still allocated where it is. Answers the bytes the heap still holds free
// (at least 1, so that 0 stays the answer of failure); 0 for a heap that is
// not the process heap.
PLATFORM_API SIZE_T HeapCompact(HANDLE heap, DWORD flags);
