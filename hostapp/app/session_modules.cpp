// The script's commands on modules and the registry.
#include <set>

#include "hostapp/app/host_session.h"
#include "hostapp/app/script_arguments.h"
#include "platform/com/registry.h"

namespace hostapp {

namespace {

std::string Lowered(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = char(c + 32);
  return s;
}

}  // namespace

void HostSession::CallRegistration(const std::string& module, bool unregister) {
  HRESULT hr = S_OK;
  std::string error;
  if (!modules_.CallRegistration(module, unregister, &hr, &error)) throw ScriptError(error);
  const char* verb = unregister ? "unregister" : "register";
  script_.Print(std::string(verb) + " " + module + ": " + HresultText(hr));
  if (FAILED(hr))
    throw ScriptError(std::string(unregister ? "DllUnregisterServer" : "DllRegisterServer") +
                      " of " + module + " failed");
}

// One entry a line: "KEY = VALUE" for a key's default value, "KEY [NAME] =
// VALUE" for a named value, and the key alone when it holds nothing at all
// (no value, no subkey), such as a control's "Control" key.
void HostSession::PrintRegistry(const std::string& part) {
  std::string wanted = Lowered(part);
  std::vector<RegistryEntry> entries = Registry::Instance().Entries(true);
  std::set<std::string> parents;  // keys that have subkeys, lower case
  for (const RegistryEntry& e : entries) {
    std::string key = Lowered(e.key);
    for (size_t cut = key.find('\\'); cut != std::string::npos; cut = key.find('\\', cut + 1))
      parents.insert(key.substr(0, cut));
  }
  for (const RegistryEntry& e : entries) {
    // A key that holds nothing but leads to subkeys says nothing of its own.
    if (e.name.empty() && e.value.empty() && parents.count(Lowered(e.key))) continue;
    std::string line = e.key;
    if (!e.name.empty()) line += " [" + e.name + "]";
    if (!e.name.empty() || !e.value.empty()) line += " = " + e.value;
    while (!line.empty() && line.back() == ' ') line.pop_back();
    if (wanted.empty() || Lowered(line).find(wanted) != std::string::npos) script_.Print(line);
  }
}

}  // namespace hostapp
