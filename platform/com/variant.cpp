// VARIANT lifetime (init, clear, copy) and the owning Variant wrapper.
#include "platform/com/variant.h"

#include <cstring>

#include "platform/com/dispatch.h"

namespace {

// VT_VARIANT (12) lies below VT_UNKNOWN (13), so it must be tested before the range check, which
// would accept it by value. Only the by-reference flag is masked off; other flag bits stay in
// `base` and make the type unknown.
bool IsKnownType(VARTYPE vt) {
  const VARTYPE base = vt & ~VT_BYREF;
  if (base == VT_VARIANT) return (vt & VT_BYREF) != 0;  // only by reference
  return base <= VT_UNKNOWN || base == VT_UI1;
}

}  // namespace

// `v` must be initialized, since its type decides what is freed. A variant of unknown type is left
// as it was.
HRESULT VariantClear(VARIANT* v) {
  if (!v) return E_INVALIDARG;
  if (!IsKnownType(v->vt)) return DISP_E_BADVARTYPE;
  switch (v->vt) {
    case VT_BSTR:
      SysFreeString(v->bstrVal);
      break;
    case VT_DISPATCH:
      if (v->pdispVal) v->pdispVal->Release();
      break;
    case VT_UNKNOWN:
      if (v->punkVal) v->punkVal->Release();
      break;
    default:
      break;  // values and references own nothing
  }
  // Makes the variant empty, so clearing it again does not free the same string or release the
  // same object twice.
  VariantInit(v);
  return S_OK;
}

// `dst` must hold a valid variant, because its old content is cleared; on failure it keeps that
// content. Strings are duplicated and objects gain a reference, while a by-reference variant
// copies just the pointer, so both then refer to the same variable.
HRESULT VariantCopy(VARIANT* dst, const VARIANT* src) {
  if (!dst || !src) return E_INVALIDARG;
  if (dst == src) return S_OK;
  if (!IsKnownType(src->vt)) return DISP_E_BADVARTYPE;
  // Build the copy first: `src` may live inside what `dst` owns.
  VARIANT copy = *src;
  switch (src->vt) {
    case VT_BSTR:
      if (src->bstrVal) {
        // Copying by length keeps NUL characters inside the string.
        copy.bstrVal = SysAllocStringLen(src->bstrVal, SysStringLen(src->bstrVal));
        if (!copy.bstrVal) return E_OUTOFMEMORY;
      }
      break;
    case VT_DISPATCH:
      if (copy.pdispVal) copy.pdispVal->AddRef();
      break;
    case VT_UNKNOWN:
      if (copy.punkVal) copy.punkVal->AddRef();
      break;
    default:
      break;
  }
  HRESULT hr = VariantClear(dst);
  if (FAILED(hr)) {
    // Gives back the string or reference taken for the copy that `dst` did not accept.
    VariantClear(&copy);
    return hr;
  }
  *dst = copy;
  return S_OK;
}

// --- Variant -----------------------------------------------------------------

Variant::Variant(const Variant& o) {
  // VariantCopy clears its destination, so the raw members need a valid type first. If the copy
  // fails, the new variant stays empty.
  VariantInit(this);
  VariantCopy(this, &o);
}

Variant::Variant(const VARIANT& o) {
  VariantInit(this);
  VariantCopy(this, &o);
}

Variant::Variant(SHORT v) {
  VariantInit(this);
  vt = VT_I2;
  iVal = v;
}

Variant::Variant(LONG v) {
  VariantInit(this);
  vt = VT_I4;
  lVal = v;
}

Variant::Variant(double v) {
  VariantInit(this);
  vt = VT_R8;
  dblVal = v;
}

Variant::Variant(const char* v) {
  VariantInit(this);
  vt = VT_BSTR;
  bstrVal = SysAllocString(v);
}

Variant::Variant(const std::string& v) {
  VariantInit(this);
  vt = VT_BSTR;
  bstrVal = SysAllocStdString(v);
}

Variant::Variant(CY v) {
  VariantInit(this);
  vt = VT_CY;
  cyVal = v;
}

Variant::Variant(IDispatch* v) {
  VariantInit(this);
  vt = VT_DISPATCH;
  pdispVal = v;
  // Balances the Release in VariantClear; the caller keeps its own reference.
  if (v) v->AddRef();
}

Variant::Variant(IUnknown* v) {
  VariantInit(this);
  vt = VT_UNKNOWN;
  punkVal = v;
  if (v) v->AddRef();
}

// Self-assignment is caught by the pointer test in VariantCopy. A failed copy leaves the old value
// in place.
Variant& Variant::operator=(const Variant& o) {
  VariantCopy(this, &o);
  return *this;
}

Variant Variant::Bool(bool b) {
  Variant v;
  v.vt = VT_BOOL;
  // VARIANT_TRUE is -1, not 1.
  v.boolVal = b ? VARIANT_TRUE : VARIANT_FALSE;
  return v;
}

// A named function because DATE is double: a constructor taking it would be the one that makes
// VT_R8.
Variant Variant::Date(DATE d) {
  Variant v;
  v.vt = VT_DATE;
  v.date = d;
  return v;
}

Variant Variant::Null() {
  Variant v;
  v.vt = VT_NULL;
  return v;
}

// The automation convention for an optional argument that was left out.
Variant Variant::Missing() {
  Variant v;
  v.vt = VT_ERROR;
  v.scode = DISP_E_PARAMNOTFOUND;
  return v;
}

namespace {
// `member` picks the union field that matches `type`; VT_I2 (2) with VT_BYREF (0x4000) gives
// 0x4002. The variant does not own `p`, which must stay valid while the variant or a copy of it is
// in use.
template <class T>
Variant MakeRef(VARTYPE type, T* p, T* VARIANT::*member) {
  Variant v;
  v.vt = VARTYPE(type | VT_BYREF);
  v.*member = p;
  return v;
}
}  // namespace

Variant Variant::ByRef(SHORT* p) { return MakeRef(VT_I2, p, &VARIANT::piVal); }
Variant Variant::ByRef(LONG* p) { return MakeRef(VT_I4, p, &VARIANT::plVal); }
Variant Variant::ByRef(BSTR* p) { return MakeRef(VT_BSTR, p, &VARIANT::pbstrVal); }
// Needs its own name, since VARIANT_BOOL and SHORT are both int16_t and overloads would clash.
Variant Variant::ByRefBool(VARIANT_BOOL* p) { return MakeRef(VT_BOOL, p, &VARIANT::pboolVal); }
Variant Variant::ByRef(IDispatch** p) { return MakeRef(VT_DISPATCH, p, &VARIANT::ppdispVal); }
Variant Variant::ByRef(VARIANT* p) { return MakeRef(VT_VARIANT, p, &VARIANT::pvarVal); }

namespace {
// Converts into a temporary, so `self` is unchanged and `out` is written only on success. The
// temporary is not cleared, so use this only for types that own nothing; a BSTR or an object would
// leak.
template <class T>
bool ConvertTo(const Variant& self, VARTYPE type, T VARIANT::*member, T* out) {
  if (!out) return false;
  VARIANT tmp;
  VariantInit(&tmp);
  if (FAILED(VariantChangeType(&tmp, &self, 0, type))) return false;
  *out = tmp.*member;
  return true;
}
}  // namespace

bool Variant::ToString(std::string* out) const {
  return out && SUCCEEDED(VariantToText(this, 0, out));
}

bool Variant::ToShort(SHORT* out) const { return ConvertTo(*this, VT_I2, &VARIANT::iVal, out); }
bool Variant::ToLong(LONG* out) const { return ConvertTo(*this, VT_I4, &VARIANT::lVal, out); }
bool Variant::ToDouble(double* out) const { return ConvertTo(*this, VT_R8, &VARIANT::dblVal, out); }
bool Variant::ToCurrency(CY* out) const { return ConvertTo(*this, VT_CY, &VARIANT::cyVal, out); }
bool Variant::ToDate(DATE* out) const { return ConvertTo(*this, VT_DATE, &VARIANT::date, out); }

bool Variant::ToBool(bool* out) const {
  VARIANT_BOOL b = VARIANT_FALSE;
  if (!ConvertTo(*this, VT_BOOL, &VARIANT::boolVal, &b)) return false;
  // Whatever is not zero counts as true, not just -1.
  if (out) *out = b != VARIANT_FALSE;
  return out != nullptr;
}

// A failed conversion also gives "", so call ToString where the difference matters.
std::string Variant::Str() const {
  std::string s;
  return ToString(&s) ? s : std::string();
}

// Returns a borrowed pointer: no reference is added, so a caller that keeps it must call AddRef.
IUnknown* Variant::Unknown() const {
  const VARIANT* v = this;
  // Follows one level only; a reference to a variant that is itself such a reference ends in
  // nullptr.
  if (v->vt == (VT_VARIANT | VT_BYREF) && v->pvarVal) v = v->pvarVal;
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

// Treats `dst` as raw memory and does not clear it first, so a string or object it already held
// would leak.
void Variant::CopyTo(VARIANT* dst) const {
  if (!dst) return;
  VariantInit(dst);
  VariantCopy(dst, this);
}
