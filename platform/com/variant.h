// VARIANT and its conversions, and Variant, the owning wrapper.
#pragma once
#include <cstring>
#include <string>

#include "platform/com/bstr.h"
#include "platform/com/hresult.h"
#include "platform/com/unknown.h"

struct IDispatch;

enum VARENUM : VARTYPE {
  VT_EMPTY = 0,
  VT_NULL = 1,
  VT_I2 = 2,
  VT_I4 = 3,
  VT_R4 = 4,
  VT_R8 = 5,
  VT_CY = 6,
  VT_DATE = 7,
  VT_BSTR = 8,
  VT_DISPATCH = 9,
  VT_ERROR = 10,
  VT_BOOL = 11,
  VT_VARIANT = 12,
  VT_UNKNOWN = 13,
  VT_UI1 = 17,
  VT_BYREF = 0x4000,
};

struct VARIANT {
  VARTYPE vt;
  WORD wReserved1, wReserved2, wReserved3;
  union {
    LONG lVal;
    SHORT iVal;
    BYTE bVal;
    float fltVal;
    double dblVal;
    VARIANT_BOOL boolVal;
    SCODE scode;
    CY cyVal;
    DATE date;
    BSTR bstrVal;
    IUnknown* punkVal;
    IDispatch* pdispVal;
    SHORT* piVal;
    LONG* plVal;
    double* pdblVal;
    BSTR* pbstrVal;
    VARIANT_BOOL* pboolVal;
    IDispatch** ppdispVal;
    IUnknown** ppunkVal;
    VARIANT* pvarVal;
    void* byref;
  };
};
using VARIANTARG = VARIANT;

// VariantChangeType flags.
constexpr USHORT VARIANT_NOVALUEPROP = 0x01;
constexpr USHORT VARIANT_ALPHABOOL = 0x02;  // BOOL to text as "True"/"False"

// Empties a VARIANT without freeing what it held (VT_EMPTY is 0). Inline:
// every out parameter starts with it.
inline void VariantInit(VARIANT* v) {
  if (v) std::memset(static_cast<void*>(v), 0, sizeof(VARIANT));
}
// Frees an owned BSTR, releases an owned interface; leaves VT_EMPTY.
PLATFORM_API HRESULT VariantClear(VARIANT* v);
PLATFORM_API HRESULT VariantCopy(VARIANT* dst, const VARIANT* src);
// Converts to `vt` (by-reference values are read through). Conversions:
// between I2, I4, R8, CY, DATE, BOOL (-1/0) and BSTR in both directions, in
// the user-default locale for texts; VT_NULL converts to nothing
// (DISP_E_TYPEMISMATCH); VT_EMPTY converts to 0, false or "". Numeric
// overflow answers DISP_E_OVERFLOW.
PLATFORM_API HRESULT VariantChangeType(VARIANT* dst, const VARIANT* src, USHORT flags, VARTYPE vt);
// The text VariantChangeType to VT_BSTR gives, written straight into `out`
// (unchanged on failure).
PLATFORM_API HRESULT VariantToText(const VARIANT* src, USHORT flags, std::string* out);

// Currency helpers. Texts use "." as decimal point ("-1234.5").
PLATFORM_API CY CurrencyFromDouble(double d);
PLATFORM_API double CurrencyToDouble(CY c);
PLATFORM_API std::string CurrencyToPlainText(CY c);  // "1234.5", "-0.25", "0"
PLATFORM_API bool CurrencyFromPlainText(const std::string& text, CY* out);

namespace variant_detail {
// VariantInit's work, inline for the wrapper's moves (VT_EMPTY is 0).
inline void Reset(VARIANT* v) { std::memset(static_cast<void*>(v), 0, sizeof(VARIANT)); }
// Whether clearing the value has anything to free or release.
inline bool Owns(const VARIANT& v) {
  return v.vt == VT_BSTR || v.vt == VT_DISPATCH || v.vt == VT_UNKNOWN;
}
}  // namespace variant_detail

// Owning VARIANT. The constructors pick the VARIANT type from the C++ type.
class PLATFORM_API Variant : public VARIANT {
 public:
  Variant() { variant_detail::Reset(this); }
  Variant(const Variant& o);
  Variant(Variant&& o) noexcept : VARIANT(o) { variant_detail::Reset(&o); }
  explicit Variant(const VARIANT& o);  // copies
  Variant(SHORT v);
  Variant(LONG v);
  Variant(double v);
  Variant(const char* v);
  Variant(const std::string& v);
  Variant(CY v);
  Variant(IDispatch* v);  // AddRefs
  Variant(IUnknown* v);   // AddRefs
  ~Variant() {
    if (variant_detail::Owns(*this)) VariantClear(this);
  }
  Variant& operator=(const Variant& o);
  Variant& operator=(Variant&& o) noexcept {
    if (this != &o) {
      if (variant_detail::Owns(*this)) VariantClear(this);
      *static_cast<VARIANT*>(this) = static_cast<const VARIANT&>(o);
      variant_detail::Reset(&o);
    }
    return *this;
  }

  static Variant Bool(bool b);     // VT_BOOL, -1 or 0
  static Variant Date(DATE d);     // VT_DATE
  static Variant Null();           // VT_NULL
  static Variant Missing();        // VT_ERROR, DISP_E_PARAMNOTFOUND
  static Variant ByRef(SHORT* p);  // VT_I2 | VT_BYREF
  static Variant ByRef(LONG* p);
  static Variant ByRef(BSTR* p);
  // VARIANT_BOOL and SHORT are one C++ type, so the BOOL reference has its own name.
  static Variant ByRefBool(VARIANT_BOOL* p);  // VT_BOOL | VT_BYREF
  static Variant ByRef(IDispatch** p);
  static Variant ByRef(VARIANT* p);
  // Takes ownership of a VARIANT (leaves the source VT_EMPTY).
  static Variant Adopt(VARIANT* v) {
    Variant r;
    if (v) {
      *static_cast<VARIANT*>(&r) = *v;
      variant_detail::Reset(v);
    }
    return r;
  }

  bool IsEmpty() const { return vt == VT_EMPTY; }
  bool IsNull() const { return vt == VT_NULL; }
  bool IsMissing() const { return vt == VT_ERROR && scode == MakeHr(0x80020004); }

  // Conversions through VariantChangeType; false when it fails.
  bool ToString(std::string* out) const;
  bool ToShort(SHORT* out) const;
  bool ToLong(LONG* out) const;
  bool ToDouble(double* out) const;
  bool ToCurrency(CY* out) const;
  bool ToDate(DATE* out) const;
  bool ToBool(bool* out) const;
  // Convenience forms: the text, or "" when it does not convert.
  std::string Str() const;
  // The interface held (VT_DISPATCH or VT_UNKNOWN, also by reference), no AddRef.
  IUnknown* Unknown() const;

  // The caller owns the result.
  VARIANT Detach() {
    VARIANT r = *this;
    variant_detail::Reset(this);
    return r;
  }
  void CopyTo(VARIANT* dst) const;  // dst must be cleared or uninitialised
};
