// The host's zone window object: a zone control asks for a window of its
// own with a further zone in it (its ProgID, init string and host objects),
// shows it, and later brings it to the front again.
#pragma once
#include <string>

#include "hostapp/host_context.h"

namespace hostapp {

class HostZoneWindow : public DispatchObject<HostZoneWindow, IHostZoneWindow> {
 public:
  explicit HostZoneWindow(HostContext* ctx) : ctx_(ctx) {}
  static const DispatchTable<HostZoneWindow>& Dispatch();

  HRESULT SetProgID(BSTR progId) override;
  HRESULT SetInitString(BSTR initString) override;
  HRESULT SetWorkSpace(IDispatch* workSpace) override;
  HRESULT SetContactSet(IDispatch* contactSet) override;
  HRESULT SetContact(IDispatch* contact) override;
  HRESULT SetFlags(LONG flags) override;
  // E_UNEXPECTED without a ProgID; E_FAIL when the host cannot show it.
  // Once shown, a further Show reactivates the window.
  HRESULT Show() override;
  // E_UNEXPECTED before the window was shown; E_FAIL once it is gone.
  HRESULT Reactivate(LONG flags) override;

  const ZoneWindowSpec& Spec() const { return spec_; }
  // The name the host gave the window once shown; empty before.
  const std::string& Name() const { return name_; }

 private:
  HostContext* ctx_;
  ZoneWindowSpec spec_;
  std::string name_;
};

}  // namespace hostapp
