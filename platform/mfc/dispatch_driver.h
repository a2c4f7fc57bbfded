// COleDispatchDriver: the caller's wrapper of one dispatch object, whose
// members it calls by DISPID; a failing call throws COleDispatchException.
#pragma once
#include <initializer_list>

#include "platform/com/dispatch.h"

// One call of `object`'s member; see CWnd::InvokeHelper for `vtRet`.
PLATFORM_API void InvokeDispatchHelper(IDispatch* object, DISPID id, WORD flags, VARTYPE vtRet,
                                       void* result, std::initializer_list<Variant> args);

class PLATFORM_API COleDispatchDriver {
 public:
  COleDispatchDriver() = default;
  // Takes `object` over; with `autoRelease` it is released with the driver.
  explicit COleDispatchDriver(IDispatch* object, BOOL autoRelease = TRUE);
  ~COleDispatchDriver();
  COleDispatchDriver(const COleDispatchDriver&) = delete;
  COleDispatchDriver& operator=(const COleDispatchDriver&) = delete;

  void AttachDispatch(IDispatch* object, BOOL autoRelease = TRUE);
  void ReleaseDispatch();
  IDispatch* DetachDispatch();
  IDispatch* Dispatch() const { return object_; }

  void InvokeHelper(DISPID id, WORD flags, VARTYPE vtRet, void* result,
                    std::initializer_list<Variant> args);
  void SetProperty(DISPID id, const Variant& value);
  Variant GetProperty(DISPID id);

 private:
  IDispatch* object_ = nullptr;
  bool autoRelease_ = false;
};
