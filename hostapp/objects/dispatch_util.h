// Small helpers for the host objects' dispatch tables.
#pragma once
#include "platform/com/dispatch.h"

namespace hostapp {

// A member called as a method.
template <class T>
DispatchMember<T> Method(DISPID id, const char* name, typename DispatchMember<T>::Handler h) {
  return {id, name, h, nullptr, nullptr, nullptr};
}

// A member callable both as a method and as a property get.
template <class T>
DispatchMember<T> Getter(DISPID id, const char* name, typename DispatchMember<T>::Handler h) {
  return {id, name, h, h, nullptr, nullptr};
}

// A VARIANT holding `s`, which it takes over.
inline Variant AdoptBstr(BSTR s) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_BSTR;
  v.bstrVal = s;
  return Variant::Adopt(&v);
}

// Argument `i` as a by-value VARIANT parameter: a copy, or "missing".
inline Variant ArgOrMissing(const DispArgs& args, UINT i) {
  const VARIANT* v = args.At(i);
  return v ? Variant(*v) : Variant::Missing();
}

// Argument `i` as a BSTR parameter; the caller frees it.
inline HRESULT ArgBstr(const DispArgs& args, UINT i, Bstr* out) {
  std::string text;
  HRESULT hr = args.GetString(i, &text);
  if (SUCCEEDED(hr)) *out = Bstr(text);
  return hr;
}

// An object argument asked for interface I (null when absent or not I).
template <class I>
ComPtr<I> ArgObject(const DispArgs& args, UINT i) {
  return QueryAs<I>(args.GetUnknown(i));
}

}  // namespace hostapp
