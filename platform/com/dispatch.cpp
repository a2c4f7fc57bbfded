// Reading dispatch arguments on the callee side, and invoking members by
// DISPID on the caller side.
#include "platform/com/dispatch.h"

#include <iterator>
#include <vector>

// --- DispArgs ----------------------------------------------------------------

DispArgs::DispArgs(DISPPARAMS* p) : p_(p), skip_(0) {
  // Named arguments come first in rgvarg; the only one these objects take is
  // a property put's value, which is not positional.
  if (p_ && p_->rgvarg) skip_ = p_->cNamedArgs <= p_->cArgs ? p_->cNamedArgs : p_->cArgs;
}

UINT DispArgs::Count() const {
  if (!p_ || !p_->rgvarg) return 0;
  return p_->cArgs - skip_;
}

// With cArgs 3 and one named value, Count() is 2: At(0) is rgvarg[2], At(1) is rgvarg[1], and
// At(2) is null, so the put value in rgvarg[0] is not handed out as a positional argument.
const VARIANT* DispArgs::At(UINT i) const {
  if (i >= Count()) return nullptr;
  // rgvarg holds the arguments last first.
  return &p_->rgvarg[p_->cArgs - 1 - i];
}

bool DispArgs::IsMissing(UINT i) const {
  const VARIANT* v = At(i);
  return !v || (v->vt == VT_ERROR && v->scode == DISP_E_PARAMNOTFOUND);
}

// Named values fill the front of rgvarg in the same order as rgdispidNamedArgs, so one index
// serves both arrays. The constructor caps skip_ at cArgs, which keeps k inside rgvarg.
const VARIANT* DispArgs::Value() const {
  if (!p_ || !p_->rgvarg || !p_->rgdispidNamedArgs) return nullptr;
  for (UINT k = 0; k < skip_; ++k)
    if (p_->rgdispidNamedArgs[k] == DISPID_PROPERTYPUT) return &p_->rgvarg[k];
  return nullptr;
}

namespace {

// Converts one argument; the caller owns what lands in `out`.
HRESULT ConvertArg(const DispArgs& args, UINT i, VARTYPE vt, VARIANT* out) {
  // Initialised before any return, so that GetString can clear its variant on the failure paths
  // too.
  VariantInit(out);
  if (args.IsMissing(i)) return DISP_E_PARAMNOTFOUND;
  if (FAILED(VariantChangeType(out, args.At(i), 0, vt))) return DISP_E_TYPEMISMATCH;
  return S_OK;
}

}  // namespace

HRESULT DispArgs::GetString(UINT i, std::string* out) const {
  VARIANT v;
  HRESULT hr = ConvertArg(*this, i, VT_BSTR, &v);
  if (SUCCEEDED(hr) && out) *out = BstrToString(v.bstrVal);
  // The converted BSTR belongs to v and its text was copied into out, so it is freed here; the
  // numeric and boolean reads below own nothing and skip this.
  VariantClear(&v);
  return hr;
}

HRESULT DispArgs::GetShort(UINT i, SHORT* out) const {
  VARIANT v;
  HRESULT hr = ConvertArg(*this, i, VT_I2, &v);
  if (SUCCEEDED(hr) && out) *out = v.iVal;
  return hr;
}

HRESULT DispArgs::GetLong(UINT i, LONG* out) const {
  VARIANT v;
  HRESULT hr = ConvertArg(*this, i, VT_I4, &v);
  if (SUCCEEDED(hr) && out) *out = v.lVal;
  return hr;
}

HRESULT DispArgs::GetBool(UINT i, bool* out) const {
  VARIANT v;
  HRESULT hr = ConvertArg(*this, i, VT_BOOL, &v);
  if (SUCCEEDED(hr) && out) *out = v.boolVal != VARIANT_FALSE;
  return hr;
}

// The pointer is borrowed from the argument, so a callee that keeps it past the call must take its
// own reference. A by-reference VARIANT is unwrapped once first; then only object types and
// references to them are read, and other types give null with no conversion tried.
IUnknown* DispArgs::GetUnknown(UINT i) const {
  const VARIANT* v = At(i);
  if (!v) return nullptr;
  if (v->vt == (VT_VARIANT | VT_BYREF)) {
    v = v->pvarVal;
    if (!v) return nullptr;
  }
  switch (v->vt) {
    case VT_DISPATCH:
      return v->pdispVal;
    case VT_UNKNOWN:
      return v->punkVal;
    case VT_DISPATCH | VT_BYREF:
      return v->ppdispVal ? *v->ppdispVal : nullptr;
    case VT_UNKNOWN | VT_BYREF:
      return v->ppunkVal ? *v->ppunkVal : nullptr;
    default:
      return nullptr;
  }
}

namespace {
// The type must match exactly, because the pointer leads to the caller's own storage and a write
// of another width would damage it: a VT_I2 by-reference argument gives a pointer from RefShort
// but null from RefLong.
template <class T>
T RefOf(const VARIANT* v, VARTYPE base, T VARIANT::*member) {
  return v && v->vt == (base | VT_BYREF) ? v->*member : nullptr;
}
}  // namespace

SHORT* DispArgs::RefShort(UINT i) const { return RefOf(At(i), VT_I2, &VARIANT::piVal); }
LONG* DispArgs::RefLong(UINT i) const { return RefOf(At(i), VT_I4, &VARIANT::plVal); }
BSTR* DispArgs::RefBstr(UINT i) const { return RefOf(At(i), VT_BSTR, &VARIANT::pbstrVal); }
VARIANT* DispArgs::RefVariant(UINT i) const { return RefOf(At(i), VT_VARIANT, &VARIANT::pvarVal); }
IDispatch** DispArgs::RefDispatch(UINT i) const {
  return RefOf(At(i), VT_DISPATCH, &VARIANT::ppdispVal);
}

// --- DispatchDriver ----------------------------------------------------------

void DispatchDriver::Attach(IDispatch* d) { d_ = ComPtr<IDispatch>(d); }

void DispatchDriver::Release() { d_.Reset(); }

HRESULT DispatchDriver::GetIdOfName(const char* name, DISPID* id) const {
  if (!id) return E_POINTER;
  *id = DISPID_UNKNOWN;
  if (!d_) return E_POINTER;
  if (!name) return E_INVALIDARG;
  const char* names[] = {name};
  return d_->GetIDsOfNames(GUID_NULL, names, 1, LOCALE_SYSTEM_DEFAULT, id);
}

HRESULT DispatchDriver::CallMethod(DISPID id, std::initializer_list<Variant> args,
                                   Variant* result) const {
  return Invoke(id, DISPATCH_METHOD, args, result);
}

HRESULT DispatchDriver::GetProperty(DISPID id, Variant* result) const {
  return Invoke(id, DISPATCH_PROPERTYGET, {}, result);
}

HRESULT DispatchDriver::PutProperty(DISPID id, const Variant& value) const {
  return Invoke(id, DISPATCH_PROPERTYPUT, {value}, nullptr);
}

HRESULT DispatchDriver::PutRefProperty(DISPID id, const Variant& value) const {
  return Invoke(id, DISPATCH_PROPERTYPUTREF, {value}, nullptr);
}

HRESULT DispatchDriver::Invoke(DISPID id, WORD flags, std::initializer_list<Variant> args,
                               Variant* result) const {
  if (!d_) return E_POINTER;
  // The callee only reads the arguments, so shallow copies suffice; COM
  // passes them last first.
  std::vector<VARIANT> reversed(std::rbegin(args), std::rend(args));
  DISPID putId = DISPID_PROPERTYPUT;
  const bool isPut = (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0;
  DISPPARAMS params{reversed.empty() ? nullptr : reversed.data(), nullptr, UINT(reversed.size()),
                    0};
  if (isPut && !reversed.empty()) {
    // The value, the last argument, travels as the named argument.
    params.rgdispidNamedArgs = &putId;
    // Reversal has put the value at rgvarg[0], where named arguments belong. Invoking a put with
    // {index, value} sends {value, index} with cArgs 2 and cNamedArgs 1, which DispArgs reads back
    // as Count() 1, At(0) the index and Value() the value.
    params.cNamedArgs = 1;
  }
  VARIANT out;
  VariantInit(&out);
  EXCEPINFO excep{0, nullptr, nullptr, 0};
  UINT argErr = 0;
  HRESULT hr = d_->Invoke(id, GUID_NULL, LOCALE_SYSTEM_DEFAULT, flags, &params,
                          result ? &out : nullptr, &excep, &argErr);
  // Strings the callee stored in excep are the caller's to free; both start null, and
  // SysFreeString accepts null.
  SysFreeString(excep.bstrSource);
  SysFreeString(excep.bstrDescription);
  // Done even when hr is a failure, so the previous contents of *result are replaced either way;
  // out is still empty if the callee left it alone.
  if (result) *result = Variant::Adopt(&out);
  return hr;
}
