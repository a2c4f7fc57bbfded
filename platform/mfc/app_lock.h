// The framework's application lock: while it is held the module answers
// DllCanUnloadNow with S_FALSE, whatever objects live. Compiled into each
// module, as the lock count is the module's own.
#pragma once
#include "platform/com/unknown.h"

MODULE_LOCAL inline void AfxOleLockApp() { ++ModuleLockCount(); }
MODULE_LOCAL inline void AfxOleUnlockApp() {
  if (ModuleLockCount() > 0) --ModuleLockCount();
}
