// The thread's COM initialisation. One user-interface thread: a counter
// suffices.
#include "platform/com/creation.h"

namespace {

int& Depth() {
  static int depth = 0;
  return depth;
}

}  // namespace

HRESULT CoInitialize(void* /*reserved*/) { return Depth()++ == 0 ? S_OK : S_FALSE; }

void CoUninitialize() {
  if (Depth() > 0) --Depth();
}

int CoInitializeDepth() { return Depth(); }
