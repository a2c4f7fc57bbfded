// The contact set handed to zones: its database and its filter, whose text
// is read from the host's context at the time it is asked for.
#pragma once
#include "hostapp/host_context.h"

namespace hostapp {

class ContactSet : public DispatchObject<ContactSet, IContactSet> {
 public:
  explicit ContactSet(HostContext* ctx) : ctx_(ctx) {}
  static const DispatchTable<ContactSet>& Dispatch();
  HRESULT GetDatabase(IContactDatabase** database) override;
  HRESULT GetFilter(IContactFilter** filter) override;

 private:
  HostContext* ctx_;
};

class ContactFilter : public DispatchObject<ContactFilter, IContactFilter> {
 public:
  explicit ContactFilter(HostContext* ctx) : ctx_(ctx) {}
  static const DispatchTable<ContactFilter>& Dispatch();
  HRESULT GetFilterText(BSTR* text) override;

 private:
  HostContext* ctx_;
};

}  // namespace hostapp
