// Small freed BSTR blocks kept for reuse. Loading a list makes and frees a
// string for nearly every value of every row; a freed block is kept on the
// thread that freed it, by its size class, and handed to the next string of
// that class, which saves the heap's work both ways. Inline: the allocator
// asks on every string.
#pragma once
#include <cstddef>
#include <new>

#include "platform/com/thread_data.h"

namespace bstr_cache {

inline constexpr size_t kGranule = 16;
inline constexpr size_t kClasses = 16;  // blocks up to 256 bytes
inline constexpr unsigned kKeptPerClass = 64;

// Under the address checker every block goes back to the heap, so that a
// string used after it was freed is still found.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kEnabled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kEnabled = false;
#else
inline constexpr bool kEnabled = true;
#endif
#else
inline constexpr bool kEnabled = true;
#endif

// A kept block holds the next kept block of its class.
struct KeptBlock {
  KeptBlock* next;
};

// Trivially destroyed, so that a string freed late in a thread's exit (by
// an object destroyed after the thread's own) still finds it.
struct Classes {
  KeptBlock* head[kClasses];
  unsigned count[kClasses];
  bool releasing;  // the thread frees what it kept when it ends
  bool closed;     // the thread is ending: nothing more is kept
};

extern thread_local Classes kept PLATFORM_TLS;

// Arranges for the thread's kept blocks to be freed when it ends.
void ReleaseAtThreadEnd();

// The class of a block of `bytes`, or kClasses when it is not cached.
inline size_t ClassOf(size_t bytes) {
  const size_t granules = (bytes + kGranule - 1) / kGranule;
  return granules == 0 || granules > kClasses ? kClasses : granules - 1;
}

// The size a block of at least `bytes` is allocated with: rounded up to its
// class when the class is cached, so that any block of the class fits any
// string of it.
inline size_t BlockSize(size_t bytes) {
  const size_t c = ClassOf(bytes);
  return kEnabled && c < kClasses ? (c + 1) * kGranule : bytes;
}

// A kept block of BlockSize(bytes), or null.
inline void* Take(size_t bytes) {
  if (!kEnabled) return nullptr;
  const size_t c = ClassOf(bytes);
  if (c == kClasses || !kept.head[c]) return nullptr;
  KeptBlock* block = kept.head[c];
  kept.head[c] = block->next;
  --kept.count[c];
  return block;
}

// Keeps a block of BlockSize(bytes); false when it is not kept (too large,
// its class is full, or the cache is off) and must be freed.
inline bool Keep(void* block, size_t bytes) {
  if (!kEnabled) return false;
  const size_t c = ClassOf(bytes);
  if (c == kClasses || kept.closed || kept.count[c] == kKeptPerClass) return false;
  if (!kept.releasing) ReleaseAtThreadEnd();
  kept.head[c] = new (block) KeptBlock{kept.head[c]};
  ++kept.count[c];
  return true;
}

}  // namespace bstr_cache
