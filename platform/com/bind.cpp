// Binding a running object by display name, with the single retry a bind may
// need while the object is still starting.
#include "platform/com/bind.h"

HRESULT BindRunningObject(const char* displayName, IDispatch** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  ComPtr<IBindCtx> bc;
  HRESULT hr = CreateBindCtx(0, bc.Put());
  if (FAILED(hr)) return hr;
  ComPtr<IMoniker> moniker;
  ULONG eaten = 0;
  hr = MkParseDisplayName(bc.Get(), displayName, &eaten, moniker.Put());
  if (FAILED(hr)) return hr;
  if (!moniker) return MK_E_NOOBJECT;
  for (int attempt = 0; attempt < 2; ++attempt) {
    ComPtr<IDispatch> object;
    hr = moniker->BindToObject(bc.Get(), nullptr, IDispatch::iid, object.PutVoid());
    if (hr == MK_E_INTERMEDIATEINTERFACENOTSUPPORTED && !object && attempt == 0) continue;
    // Any failure fails the binding, even one that came with an object
    // (released here); so does a success that gave none.
    if (FAILED(hr)) return hr;
    if (!object) return MK_E_NOOBJECT;
    *out = object.Detach();
    return hr;
  }
  return hr;
}
