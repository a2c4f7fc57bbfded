/*
 * Turns a C++ argument list into an IDispatch::Invoke call and its outcome into a typed value or a
 * COleDispatchException. The driver class holds one object pointer and sends its calls, property
 * reads and property writes through InvokeDispatchHelper. A driver without an object therefore
 * fails with E_POINTER at the call, not when it is attached.
 */
#include "platform/mfc/dispatch_driver.h"

#include <vector>

#include "platform/mfc/exceptions.h"

void InvokeDispatchHelper(IDispatch* object, DISPID id, WORD flags, VARTYPE vtRet, void* result,
                          std::initializer_list<Variant> args) {
  if (!object) throw COleDispatchException(E_POINTER, "no dispatch object");
  // Invoke expects the arguments last to first: {a, b, c} goes out with c at index 0.
  std::vector<VARIANTARG> reversed;
  reversed.reserve(args.size());
  for (auto it = std::rbegin(args); it != std::rend(args); ++it) reversed.push_back(*it);
  // A property write must name its new value DISPID_PROPERTYPUT. Named arguments stand first in
  // the reversed array, so the new value has to be the last entry of args.
  DISPID named = DISPID_PROPERTYPUT;
  const bool put = (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0;
  DISPPARAMS params{reversed.empty() ? nullptr : reversed.data(), put ? &named : nullptr,
                    UINT(reversed.size()), put ? 1u : 0u};
  VARIANT answer;
  VariantInit(&answer);
  // Zeroed so that a callee which fails without filling it in leaves null strings, read below as
  // an empty description.
  EXCEPINFO excep{};
  UINT argErr = 0;
  const HRESULT hr =
      object->Invoke(id, GUID_NULL, LOCALE_USER_DEFAULT, flags, &params, &answer, &excep, &argErr);
  Variant value = Variant::Adopt(&answer);
  if (FAILED(hr)) {
    // The caller of Invoke owns these strings; the description is copied before its original is
    // freed.
    std::string description = excep.bstrDescription ? BstrToString(excep.bstrDescription) : "";
    SysFreeString(excep.bstrDescription);
    SysFreeString(excep.bstrSource);
    throw COleDispatchException(hr, std::move(description));
  }
  if (!result || vtRet == VT_EMPTY) return;
  // Each case converts into a local and writes to result only on success, so a mismatch leaves the
  // caller's variable as it was. The type behind result must fit vtRet: VT_BOOL writes a BOOL and
  // VT_BSTR a std::string.
  auto mismatch = [] { throw COleDispatchException(DISP_E_TYPEMISMATCH, "unexpected result type"); };
  switch (vtRet) {
    case VT_I4: {
      LONG v = 0;
      if (!value.ToLong(&v)) mismatch();
      *static_cast<LONG*>(result) = v;
      break;
    }
    case VT_BOOL: {
      bool v = false;
      if (!value.ToBool(&v)) mismatch();
      *static_cast<BOOL*>(result) = v ? TRUE : FALSE;
      break;
    }
    case VT_R8: {
      double v = 0;
      if (!value.ToDouble(&v)) mismatch();
      *static_cast<double*>(result) = v;
      break;
    }
    case VT_BSTR: {
      std::string v;
      if (!value.ToString(&v)) mismatch();
      *static_cast<std::string*>(result) = std::move(v);
      break;
    }
    case VT_DISPATCH: {
      IDispatch* v = nullptr;
      if (value.vt == VT_DISPATCH && value.pdispVal) {
        v = value.pdispVal;
        // The caller gets a reference of its own, because value gives up its own at the end of the
        // function. An empty answer or a null object yields null and no error.
        v->AddRef();
      } else if (!(value.vt == VT_DISPATCH || value.vt == VT_EMPTY)) {
        mismatch();
      }
      *static_cast<IDispatch**>(result) = v;
      break;
    }
    case VT_VARIANT:
      *static_cast<Variant*>(result) = std::move(value);
      break;
    default:
      throw COleDispatchException(DISP_E_BADVARTYPE, "result type not supported");
  }
}

COleDispatchDriver::COleDispatchDriver(IDispatch* object, BOOL autoRelease) {
  AttachDispatch(object, autoRelease);
}

COleDispatchDriver::~COleDispatchDriver() { ReleaseDispatch(); }

void COleDispatchDriver::AttachDispatch(IDispatch* object, BOOL autoRelease) {
  ReleaseDispatch();
  // No AddRef: with autoRelease the caller's own reference passes to the driver.
  object_ = object;
  autoRelease_ = autoRelease != FALSE;
}

void COleDispatchDriver::ReleaseDispatch() {
  if (object_ && autoRelease_) object_->Release();
  object_ = nullptr;
}

IDispatch* COleDispatchDriver::DetachDispatch() {
  IDispatch* object = object_;
  // Clearing the pointer keeps the destructor from releasing the object; any reference the driver
  // held is now the caller's to release.
  object_ = nullptr;
  return object;
}

void COleDispatchDriver::InvokeHelper(DISPID id, WORD flags, VARTYPE vtRet, void* result,
                                      std::initializer_list<Variant> args) {
  InvokeDispatchHelper(object_, id, flags, vtRet, result, args);
}

void COleDispatchDriver::SetProperty(DISPID id, const Variant& value) {
  InvokeDispatchHelper(object_, id, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, {value});
}

Variant COleDispatchDriver::GetProperty(DISPID id) {
  Variant value;
  // VT_VARIANT takes the answer in whatever type the callee returned, without conversion.
  InvokeDispatchHelper(object_, id, DISPATCH_PROPERTYGET, VT_VARIANT, &value, {});
  return value;
}
