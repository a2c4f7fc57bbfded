// The dual interface as its dispatch part serves it: the members by name and
// DISPID, each calling the same operation as the vtable.
#include "common/edition.h"
#include "criteria/criteria_object.h"

namespace {

using Self = CRITERIA_CLASS;
using Member = DispatchMember<Self>;
using StringGet = HRESULT (Self::*)(BSTR*);
using StringPut = HRESULT (Self::*)(BSTR);
using ShortGet = HRESULT (Self::*)(SHORT*);
using ShortPut = HRESULT (Self::*)(SHORT);
using ObjectGet = HRESULT (Self::*)(IDispatch**);
using ObjectPut = HRESULT (Self::*)(IDispatch*);

// The lambdas keep only member-function pointers and get the object at call time, so an entry is
// not bound to one instance. The null slots around them are the method slot, which Clear fills
// below, and the by-reference slot, which ObjectProperty fills.
Member StringProperty(DISPID id, const char* name, StringGet get, StringPut put) {
  return {id,
          name,
          nullptr,
          [get](Self& s, const DispArgs&, Variant* r) {
            BSTR text = nullptr;
            const HRESULT hr = (s.*get)(&text);
            // The explicit length keeps embedded zero characters, and a null BSTR has length 0, so
            // it gives an empty string.
            if (SUCCEEDED(hr)) *r = Variant(std::string(text ? text : "", SysStringLen(text)));
            // The BSTR belongs to this lambda, so it is freed on success and failure alike;
            // SysFreeString accepts null.
            SysFreeString(text);
            return hr;
          },
          [put](Self& s, const DispArgs& a, Variant*) {
            std::string text;
            const VARIANT* v = a.Value();
            if (!v) return DISP_E_PARAMNOTFOUND;
            Variant converted;
            // Conversion goes into a scratch variant, so the caller's argument keeps its type; the
            // number 5 reaches the setter as the text "5".
            if (FAILED(VariantChangeType(&converted, v, 0, VT_BSTR))) return DISP_E_TYPEMISMATCH;
            return (s.*put)(converted.bstrVal);
          },
          nullptr};
}

// Same shape as StringProperty with a 16-bit number. The text "3" arrives as 3, while 70000 does
// not fit VT_I2, fails the conversion and is reported as a type mismatch.
Member ShortProperty(DISPID id, const char* name, ShortGet get, ShortPut put) {
  return {id,
          name,
          nullptr,
          [get](Self& s, const DispArgs&, Variant* r) {
            SHORT n = 0;
            const HRESULT hr = (s.*get)(&n);
            if (SUCCEEDED(hr)) *r = Variant(n);
            return hr;
          },
          [put](Self& s, const DispArgs& a, Variant*) {
            const VARIANT* v = a.Value();
            if (!v) return DISP_E_PARAMNOTFOUND;
            Variant converted;
            if (FAILED(VariantChangeType(&converted, v, 0, VT_I2))) return DISP_E_TYPEMISMATCH;
            return (s.*put)(converted.iVal);
          },
          nullptr};
}

// The setter sits in the by-reference slot and the plain put slot stays null, matching the putref_
// functions of the interface.
Member ObjectProperty(DISPID id, const char* name, ObjectGet get, ObjectPut putref) {
  return {id,
          name,
          nullptr,
          [get](Self& s, const DispArgs&, Variant* r) {
            IDispatch* object = nullptr;
            const HRESULT hr = (s.*get)(&object);
            if (SUCCEEDED(hr)) *r = Variant(object);
            // Drops the reference the getter handed out; the result variant must hold one of its
            // own by now.
            if (object) object->Release();
            return hr;
          },
          nullptr,
          [putref](Self& s, const DispArgs& a, Variant*) {
            const VARIANT* v = a.Value();
            if (!v) return DISP_E_PARAMNOTFOUND;
            IDispatch* object = nullptr;
            // A dispatch pointer passes as it is, and an empty or null variant passes a null
            // object. Other types, such as a string or a number, are refused before the setter
            // runs.
            if (v->vt == VT_DISPATCH) {
              object = v->pdispVal;
            } else if (v->vt == VT_UNKNOWN && v->punkVal) {
              ComPtr<IDispatch> d = QueryAs<IDispatch>(v->punkVal);
              // The setter is called inside this branch because `d` releases the queried interface
              // when the branch ends.
              return (s.*putref)(d.Get());
            } else if (v->vt != VT_EMPTY && v->vt != VT_NULL) {
              return DISP_E_TYPEMISMATCH;
            }
            return (s.*putref)(object);
          }};
}

}  // namespace

// The table is built on the first call and then shared by all objects of the class, which works
// because its entries hold no object state.
const DispatchTable<Self>& Self::Dispatch() {
  // The edition changes just the names of members 1 and 10; DISPIDs and accessors stay the same.
  constexpr bool kvr = edition::kContract;
  static const DispatchTable<Self> table{
      StringProperty(1, kvr ? "ContractType" : "OpportunityType", &Self::get_Type, &Self::put_Type),
      StringProperty(2, "Status", &Self::get_Status, &Self::put_Status),
      StringProperty(3, "Phase", &Self::get_Phase, &Self::put_Phase),
      StringProperty(4, "Description", &Self::get_Description, &Self::put_Description),
      StringProperty(5, "Revenue", &Self::get_Revenue, &Self::put_Revenue),
      StringProperty(6, "SalesRep", &Self::get_SalesRep, &Self::put_SalesRep),
      StringProperty(7, "CreateDate1", &Self::get_CreateDate1, &Self::put_CreateDate1),
      StringProperty(8, "CreateDate2", &Self::get_CreateDate2, &Self::put_CreateDate2),
      ObjectProperty(9, "ContactDatabase", &Self::get_ContactDatabase,
                     &Self::putref_ContactDatabase),
      ShortProperty(10, kvr ? "ContractTypeNum" : "OpportunityTypeNum", &Self::get_TypeNum,
                    &Self::put_TypeNum),
      ShortProperty(11, "StatusNum", &Self::get_StatusNum, &Self::put_StatusNum),
      ShortProperty(12, "PhaseNum", &Self::get_PhaseNum, &Self::put_PhaseNum),
      ObjectProperty(13, "Literals", &Self::get_Literals, &Self::putref_Literals),
      Member{14, "Clear", [](Self& s, const DispArgs&, Variant*) { return s.Clear(); }, nullptr,
             nullptr, nullptr},
  };
  return table;
}

HRESULT Self::DispatchGetIDsOfNames(const char** names, UINT count, DISPID* ids) {
  return Dispatch().GetIDsOfNames(names, count, ids);
}

HRESULT Self::DispatchInvoke(DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result) {
  // The shared table needs `*this` to know which object the member pointers apply to.
  return Dispatch().Invoke(*this, id, flags, params, result);
}
