// Binding running objects by display name: bind contexts, monikers and the
// running-object table.
#pragma once
#include <string>

#include "platform/com/unknown.h"

struct IBindCtx : IUnknown {
  static constexpr IID iid = MakeGuid("0000000E-0000-0000-C000-000000000046");
  using Base = IUnknown;

 protected:
  ~IBindCtx() = default;
};

struct IMoniker : IUnknown {
  static constexpr IID iid = MakeGuid("0000000F-0000-0000-C000-000000000046");
  using Base = IUnknown;
  virtual HRESULT BindToObject(IBindCtx* bc, IMoniker* left, REFIID riid, void** ppv) = 0;
  virtual HRESULT GetDisplayName(IBindCtx* bc, IMoniker* left, std::string* name) = 0;

 protected:
  ~IMoniker() = default;
};

PLATFORM_API HRESULT CreateBindCtx(DWORD reserved, IBindCtx** out);
// Any name parses into an item moniker of that name; binding it looks the
// name up in the running-object table (MK_E_UNAVAILABLE when absent).
PLATFORM_API HRESULT MkParseDisplayName(IBindCtx* bc, const char* name, ULONG* eaten,
                                        IMoniker** out);

class PLATFORM_API RunningObjectTable {
 public:
  static RunningObjectTable& Instance();
  // Holds a reference to `object` under `name` until revoked.
  HRESULT Register(const std::string& name, IUnknown* object, DWORD* cookie);
  HRESULT Revoke(DWORD cookie);
  HRESULT GetObject(const std::string& name, IUnknown** out);
  void Clear();

  // Test hook: the next `times` binds answer `hr`, with the object (AddRef'd)
  // when `withObject` and it is registered, else with none.
  void FailNextBinds(HRESULT hr, int times, bool withObject);
  // Used by the moniker: consumes one scripted failure, if any.
  bool TakeScriptedFailure(HRESULT* hr, bool* withObject);
  int BindCount() const;  // binds attempted so far

 private:
  RunningObjectTable();
  struct Impl;
  Impl* impl_;
};
