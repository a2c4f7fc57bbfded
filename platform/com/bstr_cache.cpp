#include "platform/com/bstr_cache.h"

#include <cstdlib>
#include <new>
#include <utility>

#include "platform/com/thread_data.h"

namespace bstr_cache {
namespace {

constexpr size_t kGranule = 16;
constexpr size_t kClasses = 16;  // blocks up to 256 bytes
constexpr unsigned kKeptPerClass = 64;

// Under the address checker every block goes back to the heap, so that a
// string used after it was freed is still found.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kEnabled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kEnabled = false;
#else
constexpr bool kEnabled = true;
#endif
#else
constexpr bool kEnabled = true;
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
  bool closed;  // the thread is ending: nothing more is kept
};

thread_local Classes kept PLATFORM_TLS{};

// Frees what the thread kept when it ends.
struct Release {
  ~Release() {
    kept.closed = true;
    for (KeptBlock*& block : kept.head) {
      while (block) std::free(std::exchange(block, block->next));
    }
  }
};

// The class of a block of `bytes`, or kClasses when it is not cached.
size_t ClassOf(size_t bytes) {
  const size_t granules = (bytes + kGranule - 1) / kGranule;
  return granules == 0 || granules > kClasses ? kClasses : granules - 1;
}

}  // namespace

size_t BlockSize(size_t bytes) {
  const size_t c = ClassOf(bytes);
  return kEnabled && c < kClasses ? (c + 1) * kGranule : bytes;
}

void* Take(size_t bytes) {
  if (!kEnabled) return nullptr;
  const size_t c = ClassOf(bytes);
  if (c == kClasses || !kept.head[c]) return nullptr;
  KeptBlock* block = kept.head[c];
  kept.head[c] = block->next;
  --kept.count[c];
  return block;
}

bool Keep(void* block, size_t bytes) {
  if (!kEnabled) return false;
  const size_t c = ClassOf(bytes);
  if (c == kClasses || kept.closed || kept.count[c] == kKeptPerClass) return false;
  thread_local Release release PLATFORM_TLS;
  kept.head[c] = new (block) KeptBlock{kept.head[c]};
  ++kept.count[c];
  return true;
}

}  // namespace bstr_cache
