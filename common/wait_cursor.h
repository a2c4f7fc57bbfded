// The wait cursor for the length of a scope, also when it is left by an
// exception.
#pragma once
#include "platform/win/modal.h"

class WaitCursor {
 public:
  WaitCursor() { BeginWaitCursor(); }
  ~WaitCursor() { EndWaitCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};
