#include "platform/com/bstr_cache.h"

#include <cstdlib>
#include <utility>

namespace bstr_cache {
namespace {

// Frees what the thread kept when it ends.
struct Release {
  ~Release() {
    kept.closed = true;
    for (KeptBlock*& block : kept.head) {
      while (block) std::free(std::exchange(block, block->next));
    }
  }
};

}  // namespace

thread_local Classes kept PLATFORM_TLS{};

void ReleaseAtThreadEnd() {
  kept.releasing = true;
  thread_local Release release PLATFORM_TLS;
}

}  // namespace bstr_cache
