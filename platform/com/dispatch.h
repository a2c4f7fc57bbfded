// IDispatch, dispatch tables that map names and DISPIDs to members, and the
// caller-side driver that invokes members by DISPID.
#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/com/variant.h"

struct ITypeInfo;

struct DISPPARAMS {
  VARIANTARG* rgvarg;  // arguments in reverse order, as COM passes them
  DISPID* rgdispidNamedArgs;
  UINT cArgs;
  UINT cNamedArgs;
};

struct EXCEPINFO {
  WORD wCode;
  BSTR bstrSource;
  BSTR bstrDescription;
  SCODE scode;
};

constexpr WORD DISPATCH_METHOD = 0x1;
constexpr WORD DISPATCH_PROPERTYGET = 0x2;
constexpr WORD DISPATCH_PROPERTYPUT = 0x4;
constexpr WORD DISPATCH_PROPERTYPUTREF = 0x8;
constexpr DISPID DISPID_UNKNOWN = -1;
constexpr DISPID DISPID_PROPERTYPUT = -3;
constexpr DISPID DISPID_ABOUTBOX = -552;
constexpr LCID LOCALE_SYSTEM_DEFAULT = 0x800;
constexpr LCID LOCALE_USER_DEFAULT = 0x400;

struct IDispatch : IUnknown {
  static constexpr IID iid = MakeGuid("00020400-0000-0000-C000-000000000046");
  using Base = IUnknown;
  virtual HRESULT GetTypeInfoCount(UINT* count) = 0;
  virtual HRESULT GetTypeInfo(UINT index, LCID lcid, ITypeInfo** info) = 0;
  virtual HRESULT GetIDsOfNames(REFIID riid, const char** names, UINT count, LCID lcid,
                                DISPID* ids) = 0;
  virtual HRESULT Invoke(DISPID id, REFIID riid, LCID lcid, WORD flags, DISPPARAMS* params,
                         VARIANT* result, EXCEPINFO* excep, UINT* argErr) = 0;

 protected:
  ~IDispatch() = default;
};

// Arguments of one call in their natural (left to right) order. For a property
// put, the value is Value(); positional arguments exclude it.
class PLATFORM_API DispArgs {
 public:
  explicit DispArgs(DISPPARAMS* p);
  UINT Count() const;                  // positional arguments
  const VARIANT* At(UINT i) const;     // null when absent
  bool IsMissing(UINT i) const;        // absent or VT_ERROR/DISP_E_PARAMNOTFOUND
  const VARIANT* Value() const;        // the put value, null when absent
  // Typed reads; DISP_E_PARAMNOTFOUND when absent, DISP_E_TYPEMISMATCH when
  // it does not convert.
  HRESULT GetString(UINT i, std::string* out) const;
  HRESULT GetShort(UINT i, SHORT* out) const;
  HRESULT GetLong(UINT i, LONG* out) const;
  HRESULT GetBool(UINT i, bool* out) const;
  // An interface argument (VT_DISPATCH/VT_UNKNOWN, or by reference), no AddRef;
  // null for VT_EMPTY, VT_NULL or missing.
  IUnknown* GetUnknown(UINT i) const;
  // By-reference targets; null when the argument is not that by-reference type.
  SHORT* RefShort(UINT i) const;
  LONG* RefLong(UINT i) const;
  BSTR* RefBstr(UINT i) const;
  VARIANT* RefVariant(UINT i) const;
  IDispatch** RefDispatch(UINT i) const;

 private:
  DISPPARAMS* p_;
  UINT skip_;  // 1 when the first rgvarg entry is the put value
};

// One member of a dispatch table: a DISPID, its name, and a handler per kind
// of call (method, get, put, putref); a missing handler answers
// DISP_E_MEMBERNOTFOUND.
template <class T>
struct DispatchMember {
  using Handler = std::function<HRESULT(T& self, const DispArgs& args, Variant* result)>;
  DISPID id;
  const char* name;
  Handler method;
  Handler get;
  Handler put;
  Handler putref;
};

// Names compare without regard to case. Unknown names give DISPID_UNKNOWN and
// DISP_E_UNKNOWNNAME.
template <class T>
class DispatchTable {
 public:
  DispatchTable(std::initializer_list<DispatchMember<T>> members) : members_(members) {}

  HRESULT GetIDsOfNames(const char** names, UINT count, DISPID* ids) const {
    if (!names || !ids) return E_POINTER;
    HRESULT hr = S_OK;
    for (UINT i = 0; i < count; ++i) {
      ids[i] = DISPID_UNKNOWN;
      if (i == 0) {
        const DispatchMember<T>* m = FindName(names[0]);
        if (m) ids[0] = m->id;
      }
      if (ids[i] == DISPID_UNKNOWN) hr = DISP_E_UNKNOWNNAME;
    }
    return hr;
  }

  HRESULT Invoke(T& self, DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result) const {
    const DispatchMember<T>* m = FindId(id);
    if (!m) return DISP_E_MEMBERNOTFOUND;
    DISPPARAMS empty{nullptr, nullptr, 0, 0};
    DispArgs args(params ? params : &empty);
    const typename DispatchMember<T>::Handler* h = nullptr;
    if ((flags & DISPATCH_METHOD) && m->method) h = &m->method;
    else if ((flags & DISPATCH_PROPERTYGET) && m->get) h = &m->get;
    else if ((flags & DISPATCH_PROPERTYPUT) && m->put) h = &m->put;
    else if ((flags & DISPATCH_PROPERTYPUTREF) && m->putref) h = &m->putref;
    else if ((flags & DISPATCH_PROPERTYPUT) && m->putref) h = &m->putref;
    if (!h) return DISP_E_MEMBERNOTFOUND;
    Variant out;
    HRESULT hr = (*h)(self, args, &out);
    if (result) {
      VariantInit(result);
      if (SUCCEEDED(hr)) *result = out.Detach();
    }
    return hr;
  }

  const std::vector<DispatchMember<T>>& Members() const { return members_; }

 private:
  static bool SameName(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b) {
      char x = *a >= 'A' && *a <= 'Z' ? char(*a + 32) : *a;
      char y = *b >= 'A' && *b <= 'Z' ? char(*b + 32) : *b;
      if (x != y) return false;
    }
    return *a == *b;
  }
  const DispatchMember<T>* FindName(const char* name) const {
    if (!name) return nullptr;
    for (const auto& m : members_)
      if (SameName(m.name, name)) return &m;
    return nullptr;
  }
  const DispatchMember<T>* FindId(DISPID id) const {
    for (const auto& m : members_)
      if (m.id == id) return &m;
    return nullptr;
  }
  std::vector<DispatchMember<T>> members_;
};

// Implements IDispatch (or a dispatch interface derived from it) for T from
// T's static `const DispatchTable<T>& Dispatch()`.
template <class T, class... Interfaces>
class DispatchObject : public ComObject<Interfaces...> {
 public:
  HRESULT GetTypeInfoCount(UINT* count) override {
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
  }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
    if (info) *info = nullptr;
    return E_NOTIMPL;
  }
  HRESULT GetIDsOfNames(REFIID, const char** names, UINT count, LCID, DISPID* ids) override {
    return T::Dispatch().GetIDsOfNames(names, count, ids);
  }
  HRESULT Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                 EXCEPINFO*, UINT*) override {
    return T::Dispatch().Invoke(static_cast<T&>(*this), id, flags, params, result);
  }
};

// Caller side: holds one IDispatch and invokes members by DISPID with
// arguments in natural order.
class PLATFORM_API DispatchDriver {
 public:
  DispatchDriver() = default;
  explicit DispatchDriver(IDispatch* d) { Attach(d); }
  void Attach(IDispatch* d);  // AddRefs
  void Release();
  IDispatch* Get() const { return d_.Get(); }
  explicit operator bool() const { return bool(d_); }

  HRESULT GetIdOfName(const char* name, DISPID* id) const;  // locale 0x800
  HRESULT CallMethod(DISPID id, std::initializer_list<Variant> args, Variant* result = nullptr) const;
  HRESULT GetProperty(DISPID id, Variant* result) const;
  HRESULT PutProperty(DISPID id, const Variant& value) const;
  HRESULT PutRefProperty(DISPID id, const Variant& value) const;
  HRESULT Invoke(DISPID id, WORD flags, std::initializer_list<Variant> args, Variant* result) const;

 private:
  ComPtr<IDispatch> d_;
};
