// VariantChangeType: conversions among the automation value types with the
// rules automation clients expect (BOOL is -1/0, ties round to even,
// out-of-range values fail with DISP_E_OVERFLOW).
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/com/dispatch.h"
#include "platform/com/variant.h"
#include "platform/com/variant_text.h"

namespace {

// Converts a VARIANT from one automation type to another, or straight to text. The source is
// normally flattened by Dereference into a shallow copy that borrows its strings and interfaces,
// then Convert picks a reader by target type and builds an owned result. Numeric sources pass
// through Number, which keeps integers and currency exact, while texts mostly go to the
// locale-aware parsers. Convert and ConvertObjectValue call each other, since an object stands for
// its default property's value. VariantChangeType replaces the destination only after the whole
// conversion has succeeded.
constexpr DISPID kDispidValue = 0;
// A CY counts ten-thousandths in a 64-bit integer, so 1.5 is held as 15000.
constexpr int64_t kScale = 10000;
// Largest whole amount that can still be multiplied by kScale without overflow: 922337203685477,
// the division having dropped the remainder.
constexpr int64_t kMaxCurrencyUnits = std::numeric_limits<int64_t>::max() / kScale;

// Reads a by-reference value into a shallow VARIANT that owns nothing.
HRESULT Dereference(const VARIANT* src, VARIANT* out, int depth = 0) {
  *out = *src;
  // A plain value is finished here: its string or interface pointer is shared with the source, so
  // `out` must not be cleared and must not outlive it.
  if (!(src->vt & VT_BYREF)) return S_OK;
  if (!src->byref) return E_INVALIDARG;
  // With the flag removed, VT_BYREF | VT_I4 becomes VT_I4. The cases below read the target through
  // `src`, because writing a member of `out` overwrites the pointer copied into the same union.
  const VARTYPE base = src->vt & ~VT_BYREF;
  out->vt = base;
  switch (base) {
    case VT_I2:
      out->iVal = *src->piVal;
      break;
    case VT_I4:
      out->lVal = *src->plVal;
      break;
    case VT_UI1:
      out->bVal = *static_cast<BYTE*>(src->byref);
      break;
    case VT_R4:
      out->fltVal = *static_cast<float*>(src->byref);
      break;
    case VT_R8:
      out->dblVal = *src->pdblVal;
      break;
    case VT_CY:
      out->cyVal = *static_cast<CY*>(src->byref);
      break;
    case VT_DATE:
      out->date = *static_cast<DATE*>(src->byref);
      break;
    case VT_BSTR:
      out->bstrVal = *src->pbstrVal;
      break;
    case VT_DISPATCH:
      out->pdispVal = *src->ppdispVal;
      break;
    case VT_UNKNOWN:
      out->punkVal = *src->ppunkVal;
      break;
    case VT_ERROR:
      out->scode = *static_cast<SCODE*>(src->byref);
      break;
    case VT_BOOL:
      out->boolVal = *src->pboolVal;
      break;
    case VT_VARIANT:
      // A referenced VARIANT may itself hold a reference, but not another
      // VARIANT reference beyond that.
      if (depth > 0) return DISP_E_BADVARTYPE;
      // The inner VARIANT overwrites `out` completely. A reference to a VARIANT that refers to a
      // LONG therefore ends as a plain VT_I4.
      return Dereference(src->pvarVal, out, depth + 1);
    default:
      return DISP_E_BADVARTYPE;
  }
  return S_OK;
}

// A numeric source value in its exact form.
struct Number {
  // Currency has its own kind because a double cannot hold every 64-bit count of ten-thousandths
  // exactly.
  enum Kind { kInteger, kReal, kCurrency } kind = kInteger;
  int64_t integer = 0;  // kInteger; kCurrency holds ten-thousandths
  double real = 0;
};

// VT_EMPTY counts as 0 and a true BOOL as -1. Texts come back as doubles, so callers that need a
// text's exact digits or a date reading must handle VT_BSTR before calling this.
HRESULT ReadNumber(const VARIANT& v, Number* n) {
  switch (v.vt) {
    case VT_EMPTY:
      n->kind = Number::kInteger, n->integer = 0;
      return S_OK;
    case VT_I2:
      n->kind = Number::kInteger, n->integer = v.iVal;
      return S_OK;
    case VT_I4:
      n->kind = Number::kInteger, n->integer = v.lVal;
      return S_OK;
    case VT_UI1:
      n->kind = Number::kInteger, n->integer = v.bVal;
      return S_OK;
    case VT_BOOL:
      n->kind = Number::kInteger, n->integer = v.boolVal;
      return S_OK;
    case VT_R4:
      n->kind = Number::kReal, n->real = v.fltVal;
      return S_OK;
    case VT_R8:
      n->kind = Number::kReal, n->real = v.dblVal;
      return S_OK;
    case VT_DATE:
      n->kind = Number::kReal, n->real = v.date;
      return S_OK;
    case VT_CY:
      n->kind = Number::kCurrency, n->integer = v.cyVal.int64;
      return S_OK;
    case VT_BSTR: {
      double d = 0;
      const std::string text = BstrToString(v.bstrVal);
      HRESULT hr = variant_text::TextToDouble(text, &d);
      if (FAILED(hr)) return hr;
      n->kind = Number::kReal, n->real = d;
      return S_OK;
    }
    default:
      return DISP_E_TYPEMISMATCH;
  }
}

// Ten-thousandths to a whole number, ties to even.
int64_t CurrencyToWhole(int64_t units) {
  // Division truncates toward zero, so the remainder carries the sign of `units`. The sign is
  // taken from `units` because `q` may be 0: -6000 gives q = 0, r = -6000 and rounds to -1.
  int64_t q = units / kScale, r = units % kScale;
  int64_t sign = units < 0 ? -1 : 1;
  int64_t half = r < 0 ? -r : r;
  // An exact half moves away from zero only when `q` is odd: 25000 (2.5) stays 2, 35000 (3.5)
  // becomes 4 and -15000 (-1.5) becomes -2.
  if (half > kScale / 2 || (half == kScale / 2 && (q % 2) != 0)) q += sign;
  return q;
}

// The bounds are inclusive and apply to the rounded value, and `out` is written only on success.
// For VT_I2, 32767.4 is accepted as 32767, while 32767.5 rounds to 32768 and overflows.
HRESULT ToInteger(const VARIANT& v, int64_t min, int64_t max, int64_t* out) {
  // A text is rounded on its digits, not through a double.
  if (v.vt == VT_BSTR) return variant_text::TextToWhole(BstrToString(v.bstrVal), min, max, out);
  Number n;
  HRESULT hr = ReadNumber(v, &n);
  if (FAILED(hr)) return hr;
  int64_t value = 0;
  switch (n.kind) {
    case Number::kInteger:
      value = n.integer;
      break;
    case Number::kCurrency:
      value = CurrencyToWhole(n.integer);
      break;
    case Number::kReal: {
      if (std::isnan(n.real)) return DISP_E_OVERFLOW;
      double r = variant_text::RoundHalfEven(n.real);
      // The range is tested while the value is still a double, since casting one that does not fit
      // int64_t is undefined. Infinities are refused here too; NaN needs its own test above
      // because both comparisons would be false for it.
      if (r < double(min) || r > double(max)) return DISP_E_OVERFLOW;
      value = int64_t(r);
      break;
    }
  }
  if (value < min || value > max) return DISP_E_OVERFLOW;
  *out = value;
  return S_OK;
}

// Texts are accepted here through ReadNumber, in the user's locale. Nothing is range checked, so
// callers with a narrower target, such as VT_R4 or VT_DATE, apply their own limits.
HRESULT ToReal(const VARIANT& v, double* out) {
  Number n;
  HRESULT hr = ReadNumber(v, &n);
  if (FAILED(hr)) return hr;
  switch (n.kind) {
    case Number::kInteger:
      *out = double(n.integer);
      break;
    case Number::kReal:
      *out = n.real;
      break;
    case Number::kCurrency:
      *out = CurrencyToDouble(CY{n.integer});
      break;
  }
  return S_OK;
}

HRESULT ToCurrency(const VARIANT& v, CY* out) {
  // The text goes directly to the currency parser, so plain decimal digits are not first squeezed
  // through a double.
  if (v.vt == VT_BSTR) return variant_text::TextToCurrency(BstrToString(v.bstrVal), out);
  Number n;
  HRESULT hr = ReadNumber(v, &n);
  if (FAILED(hr)) return hr;
  switch (n.kind) {
    case Number::kInteger:
      // Tested before the multiplication, as signed overflow would be undefined.
      if (n.integer > kMaxCurrencyUnits || n.integer < -kMaxCurrencyUnits) return DISP_E_OVERFLOW;
      out->int64 = n.integer * kScale;
      break;
    case Number::kReal:
      // This also refuses NaN, which fails both range comparisons.
      if (!variant_text::CurrencyInRange(n.real)) return DISP_E_OVERFLOW;
      *out = CurrencyFromDouble(n.real);
      break;
    case Number::kCurrency:
      out->int64 = n.integer;
      break;
  }
  return S_OK;
}

// A text is read as a written date, not as a serial number. Other sources supply the serial
// directly, with the time of day as its fraction, and must fall in the years 100 to 9999.
HRESULT ToDate(const VARIANT& v, DATE* out) {
  if (v.vt == VT_BSTR) return variant_text::TextToDate(BstrToString(v.bstrVal), out);
  double d = 0;
  HRESULT hr = ToReal(v, &d);
  if (FAILED(hr)) return hr;
  if (!variant_text::DateInRange(d)) return DISP_E_OVERFLOW;
  *out = d;
  return S_OK;
}

// Only `text` is folded, and only its ASCII letters, so `word` must be passed in lower case.
bool SameWordIgnoringCase(std::string_view text, std::string_view word) {
  if (text.size() != word.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i] >= 'A' && text[i] <= 'Z' ? char(text[i] + 32) : text[i];
    if (c != word[i]) return false;
  }
  return true;
}

// A text may be the word true or false in any case, with blanks around it, or else a number.
// Anything nonzero is true, with no rounding first: 0.5 and a currency of 0.0001 both give
// VARIANT_TRUE.
HRESULT ToBool(const VARIANT& v, VARIANT_BOOL* out) {
  if (v.vt == VT_BSTR) {
    std::string text = BstrToString(v.bstrVal);
    std::string_view t = text;
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    // The comma operator stores the result and then returns S_OK.
    if (SameWordIgnoringCase(t, "true")) return *out = VARIANT_TRUE, S_OK;
    if (SameWordIgnoringCase(t, "false")) return *out = VARIANT_FALSE, S_OK;
  }
  Number n;
  HRESULT hr = ReadNumber(v, &n);
  if (FAILED(hr)) return hr;
  bool nonZero = n.kind == Number::kReal ? n.real != 0 : n.integer != 0;
  *out = nonZero ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}

// Produces the text without allocating a BSTR, which lets VariantToText share it with Convert.
// Reals, currency and dates follow the user's locale.
HRESULT ToText(const VARIANT& v, USHORT flags, std::string* out) {
  switch (v.vt) {
    case VT_EMPTY:
      *out = "";
      return S_OK;
    case VT_I2:
      *out = std::to_string(v.iVal);
      return S_OK;
    case VT_I4:
      *out = std::to_string(v.lVal);
      return S_OK;
    case VT_UI1:
      *out = std::to_string(v.bVal);
      return S_OK;
    // Seven digits are what a float reliably carries. Widened to double, 0.1f would show as
    // 0.100000001490116 with fifteen digits, but gives 0.1 with seven.
    case VT_R4:
      *out = variant_text::DoubleToText(v.fltVal, 7);
      return S_OK;
    case VT_R8:
      *out = variant_text::DoubleToText(v.dblVal, 15);
      return S_OK;
    case VT_CY:
      *out = variant_text::CurrencyToText(v.cyVal);
      return S_OK;
    case VT_DATE:
      return variant_text::DateToText(v.date, out) ? S_OK : E_INVALIDARG;
    case VT_BOOL:
      if (flags & VARIANT_ALPHABOOL)
        *out = v.boolVal ? "True" : "False";
      else
        *out = v.boolVal ? "-1" : "0";
      return S_OK;
    case VT_BSTR:
      *out = BstrToString(v.bstrVal);
      return S_OK;
    default:
      return DISP_E_TYPEMISMATCH;
  }
}

// Reached only when the two interface types differ, as Convert copies equal types itself.
// QueryInterface hands over a counted reference, which `res` then owns; a null interface converts
// to a null of the requested type.
HRESULT ToInterface(const VARIANT& v, VARTYPE vt, VARIANT* res) {
  if (v.vt != VT_DISPATCH && v.vt != VT_UNKNOWN) return DISP_E_TYPEMISMATCH;
  IUnknown* p = v.vt == VT_DISPATCH ? static_cast<IUnknown*>(v.pdispVal) : v.punkVal;
  res->vt = vt;
  res->punkVal = nullptr;
  if (!p) return S_OK;
  void* q = nullptr;
  HRESULT hr = p->QueryInterface(vt == VT_DISPATCH ? IDispatch::iid : IUnknown::iid, &q);
  if (FAILED(hr)) {
    // Back to VT_EMPTY, so that the caller's VariantClear finds no interface to release.
    res->vt = VT_EMPTY;
    return hr;
  }
  if (vt == VT_DISPATCH)
    res->pdispVal = static_cast<IDispatch*>(q);
  else
    res->punkVal = static_cast<IUnknown*>(q);
  return S_OK;
}

// Declared ahead because ConvertObjectValue and Convert are mutually recursive.
HRESULT Convert(const VARIANT& v, USHORT flags, VARTYPE vt, VARIANT* res);

// An object converts to a value through its default (value) property.
HRESULT ConvertObjectValue(IDispatch* d, USHORT flags, VARTYPE vt, VARIANT* res) {
  if (!d || (flags & VARIANT_NOVALUEPROP)) return DISP_E_TYPEMISMATCH;
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  VARIANT value;
  VariantInit(&value);
  HRESULT hr = d->Invoke(kDispidValue, GUID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none,
                         &value, nullptr, nullptr);
  // The object's own error code is not passed on; callers see a plain type mismatch.
  if (FAILED(hr)) return DISP_E_TYPEMISMATCH;
  VARIANT plain;
  hr = Dereference(&value, &plain);
  // The value itself must not be an object again.
  if (SUCCEEDED(hr)) hr = Convert(plain, USHORT(flags | VARIANT_NOVALUEPROP), vt, res);
  // Must follow Convert, because `plain` borrows whatever string or interface `value` owns.
  VariantClear(&value);
  return hr;
}

// Expects `res` to be VT_EMPTY on entry and leaves it owning nothing on failure. The order of the
// tests matters: equal types are copied first, so NULL to NULL and ERROR to ERROR succeed before
// the lines that reject those sources.
HRESULT Convert(const VARIANT& v, USHORT flags, VARTYPE vt, VARIANT* res) {
  if (v.vt == vt) return VariantCopy(res, &v);
  if (v.vt == VT_NULL) return vt == VT_EMPTY ? S_OK : DISP_E_TYPEMISMATCH;
  if (v.vt == VT_ERROR) return DISP_E_TYPEMISMATCH;
  if (vt == VT_DISPATCH || vt == VT_UNKNOWN) return ToInterface(v, vt, res);
  if (v.vt == VT_DISPATCH) return ConvertObjectValue(v.pdispVal, flags, vt, res);
  if (v.vt == VT_UNKNOWN) return DISP_E_TYPEMISMATCH;

  HRESULT hr = S_OK;
  int64_t whole = 0;
  switch (vt) {
    case VT_EMPTY:
      // `res` is already VT_EMPTY, so there is nothing to store.
      return S_OK;
    case VT_NULL:
      return v.vt == VT_EMPTY ? (res->vt = VT_NULL, S_OK) : DISP_E_TYPEMISMATCH;
    case VT_I2:
      hr = ToInteger(v, INT16_MIN, INT16_MAX, &whole);
      if (SUCCEEDED(hr)) res->iVal = SHORT(whole);
      break;
    case VT_I4:
      hr = ToInteger(v, INT32_MIN, INT32_MAX, &whole);
      if (SUCCEEDED(hr)) res->lVal = LONG(whole);
      break;
    case VT_UI1:
      hr = ToInteger(v, 0, UINT8_MAX, &whole);
      if (SUCCEEDED(hr)) res->bVal = BYTE(whole);
      break;
    case VT_R4: {
      double d = 0;
      hr = ToReal(v, &d);
      // A finite value beyond float's range, such as 1e39, overflows, while infinities and NaN
      // pass through as they are.
      if (SUCCEEDED(hr) && std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max())
        hr = DISP_E_OVERFLOW;
      if (SUCCEEDED(hr)) res->fltVal = float(d);
      break;
    }
    case VT_R8:
      hr = ToReal(v, &res->dblVal);
      break;
    case VT_CY:
      hr = ToCurrency(v, &res->cyVal);
      break;
    case VT_DATE:
      hr = ToDate(v, &res->date);
      break;
    case VT_BOOL:
      hr = ToBool(v, &res->boolVal);
      break;
    case VT_BSTR: {
      std::string text;
      hr = ToText(v, flags, &text);
      if (SUCCEEDED(hr)) {
        res->bstrVal = SysAllocStdString(text);
        if (!res->bstrVal) hr = E_OUTOFMEMORY;
      }
      break;
    }
    case VT_ERROR:
      return DISP_E_TYPEMISMATCH;
    default:
      return DISP_E_BADVARTYPE;
  }
  // The type is set last. Until then `res` reads as VT_EMPTY, so a failed conversion leaves
  // nothing for VariantClear to free.
  if (SUCCEEDED(hr)) res->vt = vt;
  return hr;
}

}  // namespace

// Values that ToText handles skip the BSTR round trip. The local `text` keeps a failed conversion
// from touching `out`.
HRESULT VariantToText(const VARIANT* src, USHORT flags, std::string* out) {
  if (!src || !out) return E_INVALIDARG;
  VARIANT plain;
  HRESULT hr = Dereference(src, &plain);
  if (FAILED(hr)) return hr;
  switch (plain.vt) {
    case VT_EMPTY:
    case VT_I2:
    case VT_I4:
    case VT_UI1:
    case VT_R4:
    case VT_R8:
    case VT_CY:
    case VT_DATE:
    case VT_BOOL:
    case VT_BSTR: {
      std::string text;
      hr = ToText(plain, flags, &text);
      if (SUCCEEDED(hr)) *out = std::move(text);
      return hr;
    }
    default:
      break;
  }
  // NULL, errors and objects as the conversion to a BSTR answers them.
  VARIANT res;
  // Needed because VariantChangeType clears its destination before storing, and would otherwise
  // act on uninitialised memory.
  VariantInit(&res);
  hr = VariantChangeType(&res, src, flags, VT_BSTR);
  if (SUCCEEDED(hr)) *out = BstrToString(res.bstrVal);
  VariantClear(&res);
  return hr;
}

// `dst` must be initialised, since its old content is cleared on success; on failure it stays as
// it was.
HRESULT VariantChangeType(VARIANT* dst, const VARIANT* src, USHORT flags, VARTYPE vt) {
  if (!dst || !src) return E_INVALIDARG;
  VARIANT res;
  VariantInit(&res);
  HRESULT hr = S_OK;
  if (src->vt == vt) {
    hr = VariantCopy(&res, src);  // also a reference copied as a reference
  } else if (vt & VT_BYREF) {
    // References cannot be made by conversion, only copied when the source already has exactly
    // that type.
    hr = DISP_E_BADVARTYPE;
  } else {
    VARIANT plain;
    hr = Dereference(src, &plain);
    if (SUCCEEDED(hr)) hr = Convert(plain, flags, vt, &res);
  }
  if (FAILED(hr)) {
    VariantClear(&res);
    return hr;
  }
  // The source may be the destination: clear only once the result is built.
  VariantClear(dst);
  *dst = res;
  // `dst` now owns what `res` held. VARIANT has no destructor, so `res` must not be cleared on
  // this path.
  return S_OK;
}
