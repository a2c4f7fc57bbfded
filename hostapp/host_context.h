// What the stand-in host's objects share: the open contact database, the
// current user, the contact set's filter, and the trace of host calls.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/host/host_interfaces.h"

namespace hostapp {

class ContactDb;

// Receives one trace line ("sql: SELECT ...") at a time; unset means off.
using TraceFn = std::function<void(const std::string& line)>;

// What a zone window is to show: a further zone control by its ProgID, with
// its init string and the host objects it is handed (null: none).
struct ZoneWindowSpec {
  std::string progId;
  std::string initString;
  ComPtr<IDispatch> workSpace;
  ComPtr<IDispatch> contactSet;
  ComPtr<IDispatch> contact;
  LONG flags = 0;
};

// The host's column chooser as the user sees it: the items offered (each
// its caption and field) and, in and out, the offered items chosen, in
// their order.
struct ColumnOffer {
  std::string caption;
  std::string field;
};
struct ColumnChoice {
  std::string title;
  std::vector<ColumnOffer> offered;
  std::vector<int> chosen;  // indexes into `offered`
};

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
  // The users' database preferences, by user GUID literal and number.
  std::map<std::pair<std::string, long>, std::string> preferences;
  // Whether the contact database hands out its preference object.
  bool preferencesOffered = true;
  // The GUID (a Jet literal) the next new document gets; empty: a new one.
  std::string nextDocumentGuid;
  // Opens a window with a further zone control and names it; false, with
  // `why` set, when it cannot. Unset: the host shows no such windows.
  std::function<bool(const ZoneWindowSpec& spec, std::string* name, std::string* why)>
      showZoneWindow;
  // Brings the named window to the front; false when it is gone.
  std::function<bool(const std::string& name)> reactivateZoneWindow;
  // Shows the column chooser; true when the user confirmed a choice (then
  // in `choice.chosen`). Unset: the host shows no chooser.
  std::function<bool(ColumnChoice& choice)> chooseColumns;

  void Trace(const std::string& line) const {
    if (trace) trace(line);
  }
};

// Registers the host's creatable classes (HostRecordset, HostQuery,
// HostCollection, StringArray, QNameGenCtl, HostZoneWindow) with the
// process, running against `ctx`, which must outlive the registration; the
// platform's record-update mode then follows ctx->recordUpdateMode. Revoke
// undoes it.
void RegisterHostClassObjects(HostContext* ctx);
void RevokeHostClassObjects();

// The objects the host hands to zones and pages.
ComPtr<IWorkSpace> CreateWorkSpace(HostContext* ctx);
ComPtr<IContactSet> CreateContactSet(HostContext* ctx);
ComPtr<IContactDatabase> CreateContactDatabase(HostContext* ctx);
// The contact with that GUID (Jet literal or braced form); null when absent.
ComPtr<IContact> LoadContact(HostContext* ctx, const std::string& guid);

}  // namespace hostapp
