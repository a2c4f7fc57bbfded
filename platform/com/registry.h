// The registry: a tree of keys holding named string values, kept in a file
// of the host's data folder. Key paths are "\"-separated, start at a root
// such as "HKEY_CLASSES_ROOT", and compare without regard to case. The value
// named "" is a key's default value.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/com/types.h"

struct RegistryEntry {
  std::string key;   // as first written
  std::string name;  // "" for the default value
  std::string value;
};

class PLATFORM_API Registry {
 public:
  static Registry& Instance();

  // Keeps the registry in `path` from now on: loads it when the file exists,
  // and writes it back after every change (once for a change of many values,
  // see RegistryChange). An empty path keeps it in memory. False when an
  // existing file cannot be read.
  bool Open(const std::string& path);
  const std::string& Path() const;
  void Clear();

  bool CreateKey(const std::string& key);
  bool SetValue(const std::string& key, const std::string& name, const std::string& value);
  std::optional<std::string> GetValue(const std::string& key, const std::string& name = "") const;
  bool KeyExists(const std::string& key) const;
  // Removes the key with all its subkeys and values; false when absent.
  bool DeleteKey(const std::string& key);
  bool DeleteValue(const std::string& key, const std::string& name);
  // Direct subkey names of `key`.
  std::vector<std::string> SubKeys(const std::string& key) const;
  // Every value, sorted by key (case-insensitive) then name; keys without
  // values appear once with an empty name and value only when `withEmptyKeys`.
  std::vector<RegistryEntry> Entries(bool withEmptyKeys = false) const;

  // Changes between BeginChange and the EndChange that matches it are
  // written to the file once, by the outermost EndChange; each change
  // meanwhile answers as though written. EndChange is false when that
  // write fails.
  void BeginChange();
  bool EndChange();
  // How many times the file has been written since the program started.
  unsigned long FileWrites() const;

 private:
  Registry();
  struct Impl;
  Impl* impl_;
};

// One change of many registry values, written to the file once, when it
// ends; changes may nest, the outermost writes.
class PLATFORM_API RegistryChange {
 public:
  RegistryChange() { Registry::Instance().BeginChange(); }
  ~RegistryChange() { End(); }
  RegistryChange(const RegistryChange&) = delete;
  RegistryChange& operator=(const RegistryChange&) = delete;
  // Ends the change; false when the file could not be written.
  bool End() {
    if (ended_) return true;
    ended_ = true;
    return Registry::Instance().EndChange();
  }

 private:
  bool ended_ = false;
};

// Common roots.
inline constexpr const char* HKCR = "HKEY_CLASSES_ROOT";
inline constexpr const char* HKLM = "HKEY_LOCAL_MACHINE";
