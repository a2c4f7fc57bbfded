// Module resources: string tables, dialog templates, the type library and the
// version block. A module registers its table once at load (a static
// initializer), keyed by its instance handle.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/com/factory.h"
#include "platform/com/typelib.h"

struct DialogControlTemplate {
  UINT id;
  std::string className;  // "EDIT", "BUTTON", "STATIC", "COMBOBOX", "LISTBOX", ...
  std::string text;
  DWORD style;
  int x, y, cx, cy;  // dialog units
  std::vector<std::string> items;  // initial combo-box / list-box entries
};

struct DialogTemplate {
  UINT id;
  std::string caption;
  DWORD style;
  int cx, cy;
  std::vector<DialogControlTemplate> controls;
};

struct VersionInfo {
  std::string fileVersion;  // "7.1.6.84"
  std::string fileDescription;
  std::string productName;
  std::string productVersion;
  std::string companyName;
  std::string internalName;
  std::string originalFilename;
};

// The version block of a deliverable named `moduleName` (its file is
// moduleName.so), whose file and product share one version and description.
inline VersionInfo MakeVersionInfo(const std::string& version, const std::string& description,
                                   const std::string& moduleName) {
  VersionInfo v;
  v.fileVersion = version;
  v.productVersion = version;
  v.fileDescription = description;
  v.productName = description;
  v.internalName = moduleName;
  v.originalFilename = moduleName + ".so";
  return v;
}

struct ModuleResources {
  std::map<UINT, std::string> strings;
  std::map<UINT, DialogTemplate> dialogs;
  const TypeLibDescription* typeLib = nullptr;  // TYPELIB resource 1
  VersionInfo version;
  std::vector<UINT> bitmaps;
  std::vector<UINT> icons;
};

PLATFORM_API void RegisterModuleResources(HINSTANCE module, const ModuleResources* resources);
PLATFORM_API void UnregisterModuleResources(HINSTANCE module);
PLATFORM_API const ModuleResources* FindModuleResources(HINSTANCE module);
// A resource string; empty when absent.
PLATFORM_API std::string LoadResourceString(HINSTANCE module, UINT id);
PLATFORM_API const DialogTemplate* FindDialogTemplate(HINSTANCE module, UINT id);
