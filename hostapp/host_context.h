// What the stand-in host's objects share: the open contact database, the
// current user, the contact set's filter, and the trace of host calls.
#pragma once
#include <functional>
#include <string>

#include "platform/host/host_interfaces.h"

namespace hostapp {

class ContactDb;

// Receives one trace line ("sql: SELECT ...") at a time; unset means off.
using TraceFn = std::function<void(const std::string& line)>;

struct HostContext {
  ContactDb* db = nullptr;
  // Jet GUID literal of the workspace's current user.
  std::string currentUserGuid;
  // The contact set's filter text; empty when the host has no filter.
  std::string filterText;
  // The texts the host's product-name object gives for
  // "WinClient/ShortProductName" and "WinClient/ShortCompanyName".
  std::string productShortName = "Orvo";
  std::string companyShortName = "Orvo";
  // The record-update mode the platform reports (TLX_GetRecUpdateType) while
  // the host's classes are registered against this context.
  int recordUpdateMode = 0;
  // The host's local date and time as a DATE serial; unset: the system clock.
  std::function<DATE()> now;
  TraceFn trace;

  void Trace(const std::string& line) const {
    if (trace) trace(line);
  }
};

// Registers the host's creatable classes (HostRecordset, HostQuery,
// HostCollection, StringArray, QNameGenCtl) with the process, running against
// `ctx`, which must outlive the registration; the platform's record-update
// mode then follows ctx->recordUpdateMode. Revoke undoes it.
void RegisterHostClassObjects(HostContext* ctx);
void RevokeHostClassObjects();

// The objects the host hands to zones and pages.
ComPtr<IWorkSpace> CreateWorkSpace(HostContext* ctx);
ComPtr<IContactSet> CreateContactSet(HostContext* ctx);
ComPtr<IContactDatabase> CreateContactDatabase(HostContext* ctx);
// The contact with that GUID (Jet literal or braced form); null when absent.
ComPtr<IContact> LoadContact(HostContext* ctx, const std::string& guid);

}  // namespace hostapp
