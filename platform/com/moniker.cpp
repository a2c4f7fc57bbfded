// Bind contexts and item monikers: a display name binds to the object
// registered under that name in the running-object table.
#include "platform/com/moniker.h"

#include "platform/com/bstr.h"

namespace {

class BindContext : public ComObject<IBindCtx> {};

class ItemMoniker : public ComObject<IMoniker> {
 public:
  explicit ItemMoniker(std::string name) : name_(std::move(name)) {}

  HRESULT BindToObject(IBindCtx*, IMoniker*, REFIID riid, void** ppv) override {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    RunningObjectTable& rot = RunningObjectTable::Instance();
    HRESULT scripted = S_OK;
    bool withObject = false;
    const bool failing = rot.TakeScriptedFailure(&scripted, &withObject);
    ComPtr<IUnknown> object;
    HRESULT hr = rot.GetObject(name_, object.Put());
    if (failing) {
      // A scripted answer may still hand out the object, as a half-started
      // server might.
      if (withObject && SUCCEEDED(hr)) object->QueryInterface(riid, ppv);
      return scripted;
    }
    if (FAILED(hr)) return hr;
    return object->QueryInterface(riid, ppv);
  }

  HRESULT GetDisplayName(IBindCtx*, IMoniker*, std::string* name) override {
    if (!name) return E_POINTER;
    *name = name_;
    return S_OK;
  }

 private:
  std::string name_;
};

}  // namespace

HRESULT CreateBindCtx(DWORD /*reserved*/, IBindCtx** out) {
  if (!out) return E_POINTER;
  *out = new BindContext();
  return S_OK;
}

HRESULT MkParseDisplayName(IBindCtx* /*bc*/, const char* name, ULONG* eaten, IMoniker** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (eaten) *eaten = 0;
  if (!name || !*name) return MK_E_SYNTAX;
  std::string text(name);
  if (eaten) *eaten = ULONG(TextLength(text));
  *out = new ItemMoniker(std::move(text));
  return S_OK;
}
