#include "platform/win/heap.h"

#include <malloc.h>

namespace {

// The one heap there is: the C library's.
int processHeap = 0;

// Room freed in the middle of a long load (the rows a reload replaces, a
// growing table's old storage) is taken again within the same load. Left
// to itself the C library hands it back to the system at once and the
// process pays a page fault for every page taken again; so up to this much
// free room stays in the heap until HeapCompact gives it back.
constexpr int kFreeRoomKept = 64 << 20;
// Blocks below this come from the heap, so that they are reused as above:
// the C library's default (a few hundred kilobytes) maps each larger block
// on its own and unmaps it when freed.
constexpr int kLargestHeapBlock = 32 << 20;

// Set when the platform library is loaded, before any of its callers
// allocate much.
[[maybe_unused]] const bool heapTuned = mallopt(M_TRIM_THRESHOLD, kFreeRoomKept) == 1 &&
                       mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock) == 1;

}  // namespace

HANDLE GetProcessHeap() { return &processHeap; }

SIZE_T HeapCompact(HANDLE heap, DWORD /*flags*/) {
  if (heap != &processHeap) return 0;
  malloc_trim(0);
  const struct mallinfo2 info = mallinfo2();
  return info.fordblks > 0 ? info.fordblks : 1;
}
