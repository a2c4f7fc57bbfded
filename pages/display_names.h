// The host's display names as the pages show them.
#pragma once
#include <string>

#include "platform/host/host_interfaces.h"

// Without the "~|~" the host may put between a name's parts.
inline std::string WithoutPartMarks(std::string text) {
  for (size_t at = text.find("~|~"); at != std::string::npos; at = text.find("~|~", at))
    text.erase(at, 3);
  return text;
}

inline std::string TrimRight(std::string text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
  return text;
}

// The name the pages show for the user the user picker put first into
// `collection` under `key`: the user's display name, or (when that is empty)
// the user database's display text; `current` when neither gives one.
// False, with nothing changed, when the collection holds no entry.
bool PickedUser(IUserDatabase* users, IHostCollection* collection, std::string* key,
                std::string* name);
