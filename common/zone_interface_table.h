// The dispatch table of the zone-control interface for a zone control class
// Zone with the members WorkSpace, ContactSet, Contact, InitString,
// DescriptiveName, ResizeToPix, ExecuteCmd, the three size questions and
// AboutBox. The list zone and the funnel chart serve it alike.
#pragma once
#include <string>

#include "common/zone_dispids.h"

namespace zone_interface {

// The object a property put carries; false for a value that is no object
// (an empty or null value is a missing object).
inline bool ObjectOfValue(const VARIANT* v, IUnknown** object) {
  *object = nullptr;
  // One level of VARIANT reference is followed, and a reference to nothing counts as a missing
  // object.
  if (v->vt == (VT_VARIANT | VT_BYREF)) {
    if (!v->pvarVal) return true;
    v = v->pvarVal;
  }
  switch (v->vt) {
    case VT_EMPTY:
    case VT_NULL:
      return true;
    // The pointer is handed out without AddRef here and in the cases below. It is borrowed from
    // the argument, so a setter that keeps the object needs a reference of its own.
    case VT_DISPATCH:
      *object = v->pdispVal;
      return true;
    case VT_UNKNOWN:
      *object = v->punkVal;
      return true;
    case VT_DISPATCH | VT_BYREF:
      *object = v->ppdispVal ? *v->ppdispVal : nullptr;
      return true;
    case VT_UNKNOWN | VT_BYREF:
      *object = v->ppunkVal ? *v->ppunkVal : nullptr;
      return true;
    default:
      return false;
  }
}

// Tells a put without a value (DISP_E_PARAMNOTFOUND) from one whose value does not convert to text
// (DISP_E_TYPEMISMATCH).
inline HRESULT PutString(const DispArgs& args, std::string* text) {
  const VARIANT* value = args.Value();
  if (!value) return DISP_E_PARAMNOTFOUND;
  return Variant(*value).ToString(text) ? S_OK : DISP_E_TYPEMISMATCH;
}

// Wraps a setter as a table handler. The setter runs only once the value has proved to be an
// object or a missing one, and it receives null for the latter, so it must accept null. It returns
// nothing, so the put reports S_OK once it has run.
template <class Zone>
typename DispatchMember<Zone>::Handler PutObject(void (Zone::*setter)(IUnknown*)) {
  return [setter](Zone& self, const DispArgs& args, Variant*) {
    const VARIANT* value = args.Value();
    if (!value) return DISP_E_PARAMNOTFOUND;
    IUnknown* object = nullptr;
    if (!ObjectOfValue(value, &object)) return DISP_E_TYPEMISMATCH;
    (self.*setter)(object);
    return S_OK;
  };
}

// Getter for the properties that can be put but not read: it succeeds with a null object instead
// of failing the caller.
template <class Zone>
HRESULT NoObject(Zone&, const DispArgs&, Variant* result) {
  *result = Variant(static_cast<IDispatch*>(nullptr));
  return S_OK;
}

template <class Zone>
typename DispatchMember<Zone>::Handler PutText(void (Zone::*setter)(const std::string&)) {
  return [setter](Zone& self, const DispArgs& args, Variant*) {
    std::string text;
    HRESULT hr = PutString(args, &text);
    // A value that does not convert leaves the zone's text as it was.
    if (SUCCEEDED(hr)) (self.*setter)(text);
    return hr;
  };
}

// The two size arguments, which the method writes.
template <class Zone>
typename DispatchMember<Zone>::Handler SizeMethod(BOOL (Zone::*method)(SHORT*, SHORT*) const) {
  return [method](Zone& self, const DispArgs& args, Variant* result) {
    if (args.Count() < 2) return DISP_E_BADPARAMCOUNT;
    SHORT* width = args.RefShort(0);
    SHORT* height = args.RefShort(1);
    // Both pointers are checked before the call, so the zone's method can write through them
    // without a test of its own.
    if (!width || !height) return DISP_E_TYPEMISMATCH;
    *result = Variant::Bool((self.*method)(width, height) != FALSE);
    return S_OK;
  };
}

// A handler's place in its row decides its role: the method first, then the getter and two put
// slots, with nullptr where the member has none. The object properties give the same setter to
// both put slots, the text properties fill only the first. Zone's members are bound by name, so a
// class that lacks one of them fails to compile when the table is made for it.
template <class Zone>
DispatchTable<Zone> MakeTable() {
  using namespace zone_dispid;
  return DispatchTable<Zone>{
      {kWorkSpace, "WorkSpace", nullptr,
       [](Zone& self, const DispArgs&, Variant* result) {
         *result = Variant(self.GetWorkSpace().Get());
         return S_OK;
       },
       PutObject(&Zone::SetWorkSpace), PutObject(&Zone::SetWorkSpace)},
      {kContactSet, "ContactSet", nullptr, NoObject<Zone>, PutObject(&Zone::SetContactSet),
       PutObject(&Zone::SetContactSet)},
      {kContact, "Contact", nullptr, NoObject<Zone>, PutObject(&Zone::SetContact),
       PutObject(&Zone::SetContact)},
      {kInitString, "InitString", nullptr,
       [](Zone& self, const DispArgs&, Variant* result) {
         *result = Variant(self.GetInitString());
         return S_OK;
       },
       PutText(&Zone::SetInitString), nullptr},
      {kDescriptiveName, "DescriptiveName", nullptr,
       [](Zone& self, const DispArgs&, Variant* result) {
         *result = Variant(self.GetDescriptiveName());
         return S_OK;
       },
       PutText(&Zone::SetDescriptiveName), nullptr},
      {kResizeToPix, "ResizeToPix",
       [](Zone& self, const DispArgs& args, Variant*) {
         SHORT width = 0;
         SHORT height = 0;
         HRESULT hr = args.GetShort(0, &width);
         // The second argument is read only after the first succeeded, so hr keeps the first
         // failure and the zone is not resized with half a size.
         if (SUCCEEDED(hr)) hr = args.GetShort(1, &height);
         if (SUCCEEDED(hr)) self.ResizeToPix(width, height);
         return hr;
       },
       nullptr, nullptr, nullptr},
      {kExecuteCmd, "ExecuteCmd",
       [](Zone& self, const DispArgs& args, Variant* result) {
         std::string command;
         // The command may come as a string by reference or as a plain value. The reference is
         // tried first, and only the plain value can fail with an error of its own.
         if (BSTR* byRef = args.RefBstr(0)) {
           command = BstrToString(*byRef);
         } else {
           HRESULT hr = args.GetString(0, &command);
           if (FAILED(hr)) return hr;
         }
         *result = Variant::Bool(self.ExecuteCmd(command) != FALSE);
         // S_OK says only that the command reached the zone; whether the zone carried it out is in
         // the boolean result.
         return S_OK;
       },
       nullptr, nullptr, nullptr},
      {kGetMinimumSize, "GetMinimumSize", SizeMethod(&Zone::GetMinimumSize), nullptr, nullptr,
       nullptr},
      {kGetPreferredSize, "GetPreferredSize", SizeMethod(&Zone::GetPreferredSize), nullptr,
       nullptr, nullptr},
      {kGetMaximumSize, "GetMaximumSize", SizeMethod(&Zone::GetMaximumSize), nullptr, nullptr,
       nullptr},
      {kAboutBox, "AboutBox",
       [](Zone& self, const DispArgs&, Variant*) {
         self.AboutBox();
         return S_OK;
       },
       nullptr, nullptr, nullptr},
  };
}

}  // namespace zone_interface
