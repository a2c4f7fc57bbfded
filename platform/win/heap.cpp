#include "platform/win/heap.h"

#include <malloc.h>

namespace {

// The one heap there is: the C library's.
int processHeap = 0;

}  // namespace

HANDLE GetProcessHeap() { return &processHeap; }

SIZE_T HeapCompact(HANDLE heap, DWORD /*flags*/) {
  if (heap != &processHeap) return 0;
  malloc_trim(0);
  const struct mallinfo2 info = mallinfo2();
  return info.fordblks > 0 ? info.fordblks : 1;
}
