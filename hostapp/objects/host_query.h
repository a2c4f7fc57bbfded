// The host's query object: one SQL text, or a contact or document GUID,
// run by a HostContactResult.
#pragma once
#include "hostapp/host_context.h"
#include "hostapp/objects/internal_interfaces.h"

namespace hostapp {

class HostQuery : public DispatchObject<HostQuery, IHostQuery, IHostQueryData> {
 public:
  explicit HostQuery(HostContext* ctx) : ctx_(ctx) {}
  static const DispatchTable<HostQuery>& Dispatch();

  HRESULT SetSQL(BSTR sql) override;
  HRESULT AddContact(BSTR contactGuid, SHORT* result) override;
  HRESULT SetDocumentGUID(BSTR documentGuid) override;
  HostQuerySpec Spec() override { return spec_; }

 private:
  HostContext* ctx_;
  HostQuerySpec spec_;
};

}  // namespace hostapp
