/*
 * Answers a preference's text from the host context's map, keyed by user GUID text and number.
 */
#include "hostapp/objects/preferences.h"

#include "hostapp/objects/dispatch_util.h"

namespace hostapp {

HRESULT PrefHelper::GetDBPref(BSTR userGuid, LONG id, BSTR* text) {
  if (!text) return E_POINTER;
  const auto found = ctx_->preferences.find({BstrToString(userGuid), long(id)});
  *text = SysAllocStdString(found == ctx_->preferences.end() ? std::string() : found->second);
  return *text ? S_OK : E_OUTOFMEMORY;
}

const DispatchTable<PrefHelper>& PrefHelper::Dispatch() {
  // The table is empty: GetDBPref is reached through the interface, not by name.
  static const DispatchTable<PrefHelper> table{};
  return table;
}

}  // namespace hostapp
