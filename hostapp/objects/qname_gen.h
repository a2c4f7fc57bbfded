// The host's product-name object: the short product and company names the
// host context holds, by key.
#pragma once
#include "hostapp/host_context.h"

namespace hostapp {

inline constexpr const char* kShortProductNameKey = "WinClient/ShortProductName";
inline constexpr const char* kShortCompanyNameKey = "WinClient/ShortCompanyName";

class QNameGenCtl : public DispatchObject<QNameGenCtl, IQNameGen> {
 public:
  explicit QNameGenCtl(HostContext* ctx) : ctx_(ctx) {}
  static const DispatchTable<QNameGenCtl>& Dispatch();

  // E_INVALIDARG (and a null text) for a key it does not know.
  HRESULT Lookup(BSTR key, BSTR* text) override;

 private:
  HostContext* ctx_;
};

}  // namespace hostapp
