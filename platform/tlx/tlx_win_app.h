// CTLXWinApp (tlxutil4): the application base of the platform's COM DLLs.
// It keeps the module's type library, which the DLL's registration enters
// into the registry.
#pragma once
#include "platform/com/guid.h"
#include "platform/mfc/win_app.h"

class PLATFORM_API CTLXWinApp : public CWinApp {
 public:
  CTLXWinApp(REFGUID typeLib, WORD major, WORD minor)
      : typeLib_(typeLib), major_(major), minor_(minor) {}

  const GUID& TypeLibGuid() const { return typeLib_; }
  WORD TypeLibMajor() const { return major_; }
  WORD TypeLibMinor() const { return minor_; }

 private:
  GUID typeLib_;
  WORD major_;
  WORD minor_;
};
