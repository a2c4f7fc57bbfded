// Type libraries, described by each module in its own resources and entered
// into the registry (HKEY_CLASSES_ROOT\TypeLib and \Interface).
#pragma once
#include <string>
#include <vector>

#include "platform/com/factory.h"

struct TypeLibMember {
  DISPID id;
  std::string name;
  std::string kind;  // "method", "property"
  std::string signature;  // e.g. "BOOL ExecuteCmd(BSTR* bsCmd)"
};

struct TypeLibInterface {
  IID iid;
  std::string name;
  std::string helpString;
  bool dispatch = true;  // dispinterface
  std::vector<TypeLibMember> members;
};

struct TypeLibCoClass {
  CLSID clsid;
  std::string name;
  std::string helpString;
  IID defaultInterface;
  IID defaultSource;
  bool control = true;
};

struct TypeLibDescription {
  GUID libid;
  WORD major = 1;
  WORD minor = 0;
  std::string name;
  std::string helpString;
  std::string helpFile;
  std::vector<TypeLibInterface> interfaces;
  std::vector<TypeLibCoClass> coclasses;
};

enum SYSKIND { SYS_WIN16 = 0, SYS_WIN32 = 1 };

struct ITypeLib : IUnknown {
  static constexpr IID iid = MakeGuid("00020402-0000-0000-C000-000000000046");
  using Base = IUnknown;
  virtual const TypeLibDescription& Description() const = 0;

 protected:
  ~ITypeLib() = default;
};

// Writes TypeLib\{libid}\major.minor (help string), \0\win32 (module path),
// \FLAGS, \HELPDIR, and Interface\{iid} for every interface.
PLATFORM_API HRESULT RegisterTypeLib(const TypeLibDescription& lib, const std::string& modulePath,
                                     const char* helpDir);
// Removes what RegisterTypeLib wrote; TYPE_E_LIBNOTREGISTERED when absent.
PLATFORM_API HRESULT UnRegisterTypeLib(REFGUID libid, WORD major, WORD minor, LCID lcid,
                                       SYSKIND kind);
// Finds the registered library and loads its description from the module
// named in the registry (through the module's type-library resource).
PLATFORM_API HRESULT LoadRegTypeLib(REFGUID libid, WORD major, WORD minor, LCID lcid,
                                    ITypeLib** out);
