// The host's page-registration object: a module enters its property page
// into the host's list of document pages through it, with the page's
// caption and the host page frame that shows it.
#pragma once
#include "hostapp/host_context.h"

namespace hostapp {

class OVRegisterCtl : public DispatchObject<OVRegisterCtl, IOVRegisterCtl> {
 public:
  explicit OVRegisterCtl(HostContext* ctx) : ctx_(ctx) {}
  static const DispatchTable<OVRegisterCtl>& Dispatch();

  // E_INVALIDARG for a class id that is not a GUID.
  HRESULT UnregisterPage(BSTR classId) override;
  HRESULT RegisterPage(BSTR classId, BSTR caption, BSTR framePath) override;

 private:
  HostContext* ctx_;
};

}  // namespace hostapp
