// Registry entries of the classes a module serves.
#include "platform/com/registration.h"

#include <string>

#include "platform/com/registry.h"

namespace {

// Writes and removes the keys under HKCR that describe a module's classes. Each Register function
// resolves the module's path first, then opens a RegistryChange, sets its values in a chain that
// stops at the first failure, and closes the change through Written. A class with a ProgID gets
// links both ways: the class key names the ProgID, and the ProgID's own key names the CLSID.
// UnregisterClass removes both keys within one change.
std::string ClassKey(REFCLSID clsid) {
  return std::string(HKCR) + "\\CLSID\\" + GuidToString(clsid);
}

std::string VersionText(WORD major, WORD minor) {
  return std::to_string(major) + "." + std::to_string(minor);
}

// Null and "" both count as not given.
bool Nonempty(const char* s) { return s && *s; }

// InprocServer32 = module path, with ThreadingModel when one is given.
bool WriteServer(const std::string& key, const std::string& path, const char* threadingModel) {
  Registry& r = Registry::Instance();
  if (!r.SetValue(key + "\\InprocServer32", "", path)) return false;
  // Without a threading model no value is written, and one left by an earlier registration stays
  // as it is.
  if (Nonempty(threadingModel) &&
      !r.SetValue(key + "\\InprocServer32", "ThreadingModel", threadingModel))
    return false;
  return true;
}

bool WriteProgId(REFCLSID clsid, const char* progId, const char* typeName) {
  Registry& r = Registry::Instance();
  const std::string key = std::string(HKCR) + "\\" + progId;
  // A null typeName leaves the key's default value untouched, while "" sets it to empty text.
  if (typeName && !r.SetValue(key, "", typeName)) return false;
  return r.SetValue(key + "\\CLSID", "", GuidToString(clsid));
}

// Ends a class's change of many values: TRUE when every value was set and
// the file written.
BOOL Written(RegistryChange* change, bool ok) {
  // End is called before ok is looked at, so the change is closed and its result known even after
  // a failed step.
  const bool written = change->End();
  return ok && written ? TRUE : FALSE;
}

// Removes a key; one already gone counts as removed.
bool RemoveKey(const std::string& key) {
  Registry& r = Registry::Instance();
  // DeleteKey answers false for a missing key, so existence is tested first; unregistering twice
  // therefore succeeds.
  return !r.KeyExists(key) || r.DeleteKey(key);
}

}  // namespace

BOOL RegisterControlClass(HINSTANCE module, REFCLSID clsid, const char* progId,
                          const char* typeName, UINT toolboxBitmapId, const char* threadingModel,
                          DWORD miscStatus, REFGUID typeLib, WORD major, WORD minor) {
  const std::string path = GetModuleFileName(module);
  // An unknown module handle gives an empty path. Leaving here, before the change opens, keeps the
  // registry untouched.
  if (path.empty()) return FALSE;
  Registry& r = Registry::Instance();
  RegistryChange change;
  const std::string key = ClassKey(clsid);
  const char* name = typeName ? typeName : "";
  // Values set before a failing step stay in the registry; nothing is rolled back.
  bool ok =
      r.SetValue(key, "", name) && WriteServer(key, path, threadingModel) &&
      r.CreateKey(key + "\\Control") &&
      r.SetValue(key + "\\ToolboxBitmap32", "", path + ", " + std::to_string(toolboxBitmapId)) &&
      r.SetValue(key + "\\MiscStatus", "", "0") &&
      r.SetValue(key + "\\MiscStatus\\1", "", std::to_string(miscStatus)) &&
      r.SetValue(key + "\\TypeLib", "", GuidToString(typeLib)) &&
      r.SetValue(key + "\\Version", "", VersionText(major, minor));
  // Runs only after the class key is complete, so a ProgID is not pointed at a class whose entries
  // failed.
  if (ok && Nonempty(progId))
    ok = r.SetValue(key + "\\ProgID", "", progId) && WriteProgId(clsid, progId, name);
  return Written(&change, ok);
}

BOOL RegisterPropertyPageClass(HINSTANCE module, REFCLSID clsid, const char* typeName,
                               const char* threadingModel) {
  const std::string path = GetModuleFileName(module);
  if (path.empty()) return FALSE;
  const std::string key = ClassKey(clsid);
  RegistryChange change;
  bool ok = Registry::Instance().SetValue(key, "", typeName ? typeName : "") &&
            WriteServer(key, path, threadingModel);
  return Written(&change, ok);
}

BOOL RegisterObjectClass(HINSTANCE module, REFCLSID clsid, const char* progId, REFGUID typeLib,
                         WORD major, WORD minor) {
  const std::string path = GetModuleFileName(module);
  if (path.empty()) return FALSE;
  Registry& r = Registry::Instance();
  const std::string key = ClassKey(clsid);
  RegistryChange change;
  // Automation objects live on the host's one user-interface thread.
  bool ok = r.SetValue(key, "", Nonempty(progId) ? progId : "") &&
            WriteServer(key, path, "Apartment") &&
            r.SetValue(key + "\\TypeLib", "", GuidToString(typeLib)) &&
            r.SetValue(key + "\\Version", "", VersionText(major, minor));
  // No type name is passed here, so the ProgID key gets its CLSID link but no default text.
  if (ok && Nonempty(progId))
    ok = r.SetValue(key + "\\ProgID", "", progId) && WriteProgId(clsid, progId, nullptr);
  return Written(&change, ok);
}

BOOL UnregisterClass(REFCLSID clsid, const char* progId) {
  RegistryChange change;
  bool ok = RemoveKey(ClassKey(clsid));
  // RemoveKey stands before "&& ok" so that the ProgID key is removed even when removing the class
  // key failed.
  if (Nonempty(progId)) ok = RemoveKey(std::string(HKCR) + "\\" + progId) && ok;
  return Written(&change, ok);
}
