// Small freed BSTR blocks kept for reuse. Loading a list makes and frees a
// string for nearly every value of every row; a freed block is kept on the
// thread that freed it, by its size class, and handed to the next string of
// that class, which saves the heap's work both ways.
#pragma once
#include <cstddef>

namespace bstr_cache {

// The size a block of at least `bytes` is allocated with: rounded up to its
// class when the class is cached, so that any block of the class fits any
// string of it.
size_t BlockSize(size_t bytes);
// A kept block of BlockSize(bytes), or null.
void* Take(size_t bytes);
// Keeps a block of BlockSize(bytes); false when it is not kept (too large,
// its class is full, or the cache is off) and must be freed.
bool Keep(void* block, size_t bytes);

}  // namespace bstr_cache
