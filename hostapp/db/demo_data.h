// The data a new contact database starts with: the demo set, or only the
// default user.
#pragma once
#include <string>

namespace hostapp {

class ContactDb;

// The administrator: the only user of an empty database and the current
// user of the demo data.
inline constexpr const char* kDefaultUserGuid = "{guid {A0000000-0000-4000-8000-000000000001}}";

bool AddDefaultUser(ContactDb* db, std::string* error);
bool LoadDemoData(ContactDb* db, std::string* error);

}  // namespace hostapp
