// The COM task allocator: blocks that one side allocates and the other frees.
#include <cstdlib>

#include "platform/com/ole.h"

void* CoTaskMemAlloc(size_t bytes) { return std::malloc(bytes ? bytes : 1); }

void CoTaskMemFree(void* p) { std::free(p); }
