// The heap a stretch of code holds at its peak, for the benchmarks. The
// allocation functions of the C library are replaced in the benchmark's
// executable, so that every allocation of the process (C++ objects, BSTRs,
// SQLite's pages) is seen; while a meter runs each one is counted by its
// usable size. Include this header in exactly one source of an executable.
#pragma once
#include <malloc.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* block);
}

namespace heap_meter {

struct State {
  bool counting = false;
  int64_t live = 0;  // bytes held now, from the start of the meter
  int64_t peak = 0;
};

inline State& Current() {
  static State state;
  return state;
}

inline void Allocated(void* block) {
  State& s = Current();
  if (!s.counting || !block) return;
  s.live += int64_t(malloc_usable_size(block));
  s.peak = std::max(s.peak, s.live);
}

inline void Freeing(void* block) {
  State& s = Current();
  if (s.counting && block) s.live -= int64_t(malloc_usable_size(block));
}

// Counts from construction: Peak() is the most the heap held above what it
// held then (a block freed that was allocated before counts down).
class Meter {
 public:
  Meter() { Current() = State{true, 0, 0}; }
  ~Meter() { Current().counting = false; }
  Meter(const Meter&) = delete;
  Meter& operator=(const Meter&) = delete;
  int64_t Peak() const { return Current().peak; }
  int64_t Live() const { return Current().live; }
};

}  // namespace heap_meter

extern "C" {

void* malloc(size_t size) noexcept {
  void* block = __libc_malloc(size);
  heap_meter::Allocated(block);
  return block;
}

void* calloc(size_t count, size_t size) noexcept {
  void* block = __libc_calloc(count, size);
  heap_meter::Allocated(block);
  return block;
}

void* realloc(void* block, size_t size) noexcept {
  heap_meter::Freeing(block);
  void* moved = __libc_realloc(block, size);
  // A failed reallocation keeps the old block.
  heap_meter::Allocated(moved ? moved : (size ? block : nullptr));
  return moved;
}

void free(void* block) noexcept {
  heap_meter::Freeing(block);
  __libc_free(block);
}

void* memalign(size_t alignment, size_t size) noexcept {
  void* block = __libc_memalign(alignment, size);
  heap_meter::Allocated(block);
  return block;
}

void* aligned_alloc(size_t alignment, size_t size) noexcept { return memalign(alignment, size); }

int posix_memalign(void** out, size_t alignment, size_t size) noexcept {
  void* block = memalign(alignment, size);
  if (!block) return 12;  // ENOMEM
  *out = block;
  return 0;
}

}  // extern "C"
