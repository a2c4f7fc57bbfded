// The entries the platform's pickers offer, read from the contact database
// when a picker first asks: the contacts for the contact picker, the users
// for the user picker.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "hostapp/host_context.h"

namespace hostapp {

struct PickChoiceEntry {
  std::string key;  // GUID literal
  std::string text;
  std::string name;  // a user's login name; empty for contacts
};

// The entries of one picker, read once per object.
class PickChoiceList {
 public:
  using Reader = bool (*)(HostContext* ctx, std::vector<PickChoiceEntry>* out);
  HRESULT Count(HostContext* ctx, Reader read, LONG* count);
  HRESULT Entry(HostContext* ctx, Reader read, LONG index, BSTR* key, BSTR* text);
  HRESULT Name(HostContext* ctx, Reader read, LONG index, BSTR* name);

 private:
  bool Load(HostContext* ctx, Reader read);
  std::optional<std::vector<PickChoiceEntry>> entries_;
};

// Every contact with its name, ordered by name.
bool ReadContactChoices(HostContext* ctx, std::vector<PickChoiceEntry>* out);
// Every user with their display name, ordered by display name.
bool ReadUserChoices(HostContext* ctx, std::vector<PickChoiceEntry>* out);

}  // namespace hostapp
