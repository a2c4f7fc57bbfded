// Property exchange: one pass that either loads a control's persistent
// properties from a store or saves them into it. Properties missing from the
// store load as their defaults.
#pragma once
#include <map>
#include <string>

#include "platform/com/types.h"

// Stored properties by name, as decimal or plain texts.
using PropertyStore = std::map<std::string, std::string>;

// A version word: major in the high word, minor in the low word.
constexpr DWORD MakeVersion(WORD major, WORD minor) { return (DWORD(major) << 16) | minor; }

class PLATFORM_API CPropExchange {
 public:
  // Loading reads `store`; saving writes into it. A null store loads every
  // property at its default (a reset).
  CPropExchange(bool loading, PropertyStore* store);

  bool IsLoading() const { return loading_; }
  // The version of the properties being exchanged (the stored one while
  // loading, once the version has been exchanged).
  DWORD GetVersion() const { return version_; }
  void SetVersion(DWORD version) { version_ = version; }

  // Loads `*value` (the default when absent or unreadable) or saves it.
  bool ExchangeULong(const char* name, DWORD* value, DWORD defaultValue);
  bool ExchangeString(const char* name, std::string* value, const std::string& defaultValue);

 private:
  bool loading_;
  PropertyStore* store_;
  DWORD version_ = 0;
};
