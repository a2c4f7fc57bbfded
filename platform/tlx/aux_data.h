// TLX_AUX_DATA (tlxvis): the drawing data the library's controls share in a
// module, read from the system when the module's application starts.
#pragma once
#include "platform/win/window.h"

class PLATFORM_API TLX_AUX_DATA {
 public:
  // Reads the system colours; again after the system's colours changed.
  void Init();
  bool IsInitialized() const { return initialized_; }

  COLORREF clrBtnFace = 0;

 private:
  bool initialized_ = false;
};
