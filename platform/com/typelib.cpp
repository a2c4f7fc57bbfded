// Type libraries: their registry entries, and loading a registered library's
// description from the resources of the module that holds it.
#include "platform/com/typelib.h"

#include <cstdio>
#include <filesystem>

#include "platform/com/creation.h"
#include "platform/com/module_table.h"
#include "platform/com/registry.h"
#include "platform/win/resources.h"

namespace {

// The marshaller classes of dispatch and of other automation interfaces.
constexpr const char* kDispatchProxy = "{00020420-0000-0000-C000-000000000046}";
constexpr const char* kAutomationProxy = "{00020424-0000-0000-C000-000000000046}";

std::string LibraryKey(REFGUID libid) {
  return std::string(HKCR) + "\\TypeLib\\" + GuidToString(libid);
}

std::string InterfaceKey(REFIID iid) {
  return std::string(HKCR) + "\\Interface\\" + GuidToString(iid);
}

// Versions and locales appear in hexadecimal in these keys.
std::string Hex(unsigned v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%x", v);
  return buf;
}

std::string VersionText(WORD major, WORD minor) { return Hex(major) + "." + Hex(minor); }

bool ParseVersion(const std::string& text, unsigned* major, unsigned* minor) {
  unsigned a = 0, b = 0;
  char tail = 0;
  if (std::sscanf(text.c_str(), "%x.%x%c", &a, &b, &tail) != 2) return false;
  *major = a;
  *minor = b;
  return true;
}

std::string FolderOf(const std::string& path) {
  return std::filesystem::path(path).parent_path().string();
}

class TypeLibObject : public ComObject<ITypeLib> {
 public:
  explicit TypeLibObject(const TypeLibDescription& d) : description_(d) {}
  const TypeLibDescription& Description() const override { return description_; }

 private:
  TypeLibDescription description_;  // a copy: the module may be unloaded later
};

// The registered version of `libid` that serves `major`.`minor`: the same
// major version with the highest minor version not below the one asked.
bool FindVersion(REFGUID libid, WORD major, WORD minor, std::string* key) {
  const std::string libKey = LibraryKey(libid);
  bool found = false;
  unsigned best = 0;
  for (const std::string& sub : Registry::Instance().SubKeys(libKey)) {
    unsigned a = 0, b = 0;
    if (!ParseVersion(sub, &a, &b) || a != major || b < minor) continue;
    if (!found || b > best) {
      found = true;
      best = b;
      *key = libKey + "\\" + sub;
    }
  }
  return found;
}

}  // namespace

HRESULT RegisterTypeLib(const TypeLibDescription& lib, const std::string& modulePath,
                        const char* helpDir) {
  if (modulePath.empty()) return E_INVALIDARG;
  Registry& r = Registry::Instance();
  RegistryChange change;  // the file is written once, for every value
  const std::string version = VersionText(lib.major, lib.minor);
  const std::string key = LibraryKey(lib.libid) + "\\" + version;
  const std::string libid = GuidToString(lib.libid);
  bool ok = r.SetValue(key, "", lib.helpString.empty() ? lib.name : lib.helpString) &&
            r.SetValue(key + "\\0\\win32", "", modulePath) &&
            r.SetValue(key + "\\FLAGS", "", "0") &&
            r.SetValue(key + "\\HELPDIR", "", helpDir ? helpDir : FolderOf(modulePath));
  for (const TypeLibInterface& itf : lib.interfaces) {
    if (!ok) break;
    const std::string ikey = InterfaceKey(itf.iid);
    ok = r.SetValue(ikey, "", itf.name) &&
         r.SetValue(ikey + "\\ProxyStubClsid32", "",
                    itf.dispatch ? kDispatchProxy : kAutomationProxy) &&
         r.SetValue(ikey + "\\TypeLib", "", libid) &&
         r.SetValue(ikey + "\\TypeLib", "Version", version);
  }
  ok = change.End() && ok;
  return ok ? S_OK : REGDB_E_WRITEREGDB;
}

HRESULT UnRegisterTypeLib(REFGUID libid, WORD major, WORD minor, LCID /*lcid*/, SYSKIND /*kind*/) {
  Registry& r = Registry::Instance();
  const std::string version = VersionText(major, minor);
  const std::string libKey = LibraryKey(libid);
  const std::string key = libKey + "\\" + version;
  if (!r.KeyExists(key)) return TYPE_E_LIBNOTREGISTERED;
  RegistryChange change;  // the file is written once, for every key removed
  // The interfaces that name this library and version as theirs.
  const std::string interfaces = std::string(HKCR) + "\\Interface";
  bool ok = true;
  for (const std::string& sub : r.SubKeys(interfaces)) {
    const std::string ikey = interfaces + "\\" + sub;
    GUID owner;
    auto ownerText = r.GetValue(ikey + "\\TypeLib");
    if (!ownerText || !GuidFromText(*ownerText, &owner) || !(owner == libid)) continue;
    auto ownerVersion = r.GetValue(ikey + "\\TypeLib", "Version");
    if (ownerVersion && *ownerVersion != version) continue;
    ok = r.DeleteKey(ikey) && ok;
  }
  // Every locale of the version goes with it; the library's key goes when no
  // version is left.
  ok = r.DeleteKey(key) && ok;
  if (r.SubKeys(libKey).empty()) ok = r.DeleteKey(libKey) && ok;
  ok = change.End() && ok;
  return ok ? S_OK : REGDB_E_WRITEREGDB;
}

HRESULT LoadRegTypeLib(REFGUID libid, WORD major, WORD minor, LCID lcid, ITypeLib** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  std::string key;
  if (!FindVersion(libid, major, minor, &key)) return TYPE_E_LIBNOTREGISTERED;
  Registry& r = Registry::Instance();
  auto path = r.GetValue(key + "\\" + Hex(lcid) + "\\win32");
  if (!path) path = r.GetValue(key + "\\0\\win32");
  if (!path || path->empty()) return TYPE_E_LIBNOTREGISTERED;
  std::string error;
  LoadedModule* module = module_table::Get(*path, &error);
  if (!module) return TYPE_E_CANTLOADLIBRARY;
  const ModuleResources* resources = FindModuleResources(module->Instance());
  if (!resources || !resources->typeLib || !(resources->typeLib->libid == libid))
    return TYPE_E_CANTLOADLIBRARY;
  *out = new TypeLibObject(*resources->typeLib);
  return S_OK;
}
