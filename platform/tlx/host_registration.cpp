/*
 * Writes and removes the registry entries that list zone controls and property pages. Registering
 * puts two values under one key, built from the ProgID or class id, within a RegistryChange whose
 * End result counts towards success. Unregistering builds the same key and deletes it.
 */
#include "platform/tlx/host_registration.h"

#include "platform/com/registry.h"
#include "platform/mfc/module_state.h"

namespace {

std::string ZoneKey(const char* progId) { return std::string(kHostZoneListKey) + "\\" + progId; }

std::string PageKey(REFCLSID clsid) {
  return std::string(kHostPageListKey) + "\\" + GuidToString(clsid);
}

// A key already gone counts as removed.
BOOL RemoveKey(const std::string& key) {
  Registry& r = Registry::Instance();
  return !r.KeyExists(key) || r.DeleteKey(key) ? TRUE : FALSE;
}

}  // namespace

BOOL TLX_RegisterOVZoneCtrl(const char* progId, LONG major, LONG minor) {
  if (!progId || !*progId) return FALSE;
  Registry& r = Registry::Instance();
  const std::string key = ZoneKey(progId);
  RegistryChange change;
  const bool ok = r.SetValue(key, "MajorVersion", std::to_string(major)) &&
                  r.SetValue(key, "MinorVersion", std::to_string(minor));
  // End stands first so that it is called even when a write failed; with the operands swapped, a
  // failed write would skip it.
  return change.End() && ok ? TRUE : FALSE;
}

BOOL TLX_UnRegisterOVZoneCtrl(const char* progId) {
  // An empty ProgID would build the list's own key with a bare backslash after it, which names no
  // control.
  if (!progId || !*progId) return FALSE;
  return RemoveKey(ZoneKey(progId));
}

BOOL TLX_RegisterOVPropertyPage(REFCLSID clsid, UINT captionId) {
  Registry& r = Registry::Instance();
  const std::string key = PageKey(clsid);
  RegistryChange change;
  const bool ok = r.SetValue(key, "CaptionId", std::to_string(captionId)) &&
                  r.SetValue(key, "Caption", LoadModuleString(captionId));
  return change.End() && ok ? TRUE : FALSE;
}

BOOL TLX_UnRegisterOVPropertyPage(REFCLSID clsid) { return RemoveKey(PageKey(clsid)); }
