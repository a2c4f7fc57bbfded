// The contact database's preference object: the users' numbered database
// preferences the host context holds.
#pragma once
#include "hostapp/host_context.h"

namespace hostapp {

class PrefHelper : public DispatchObject<PrefHelper, IPrefHelper> {
 public:
  explicit PrefHelper(HostContext* ctx) : ctx_(ctx) {}
  static const DispatchTable<PrefHelper>& Dispatch();

  // Empty for a preference that is not set.
  HRESULT GetDBPref(BSTR userGuid, LONG id, BSTR* text) override;

 private:
  HostContext* ctx_;
};

}  // namespace hostapp
