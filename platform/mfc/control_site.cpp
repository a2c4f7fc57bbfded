// A CWnd whose window is an ActiveX control's: the control is created by
// class id and activated in place in its parent; its members are called by
// DISPID. A module enables control containment once, at its start.
#include <mutex>
#include <set>

#include "platform/com/creation.h"
#include "platform/com/ole.h"
#include "platform/mfc/control_module.h"
#include "platform/mfc/dispatch_driver.h"
#include "platform/mfc/module_state.h"
#include "platform/mfc/wnd.h"

namespace {

std::set<HINSTANCE>& ContainerModules() {
  static std::set<HINSTANCE> modules;
  return modules;
}

}  // namespace

void EnableControlContainer(HINSTANCE module) { ContainerModules().insert(module); }

bool IsControlContainer(HINSTANCE module) { return ContainerModules().count(module) != 0; }

BOOL CWnd::CreateControl(REFCLSID clsid, const char*, DWORD style, const RECT& rect, CWnd* parent,
                         UINT id) {
  if (hwnd_ || !parent || !parent->GetSafeHwnd()) return FALSE;
  if (!IsControlContainer(CurrentResourceModule())) return FALSE;
  ComPtr<IDispatch> control;
  if (FAILED(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IDispatch::iid,
                              control.PutVoid())) ||
      !control)
    return FALSE;
  ComPtr<IOleObject> ole = QueryAs<IOleObject>(control.Get());
  ComPtr<IOleInPlaceObject> inPlace = QueryAs<IOleInPlaceObject>(control.Get());
  if (!ole || !inPlace) return FALSE;
  if (FAILED(ole->DoVerb(OLEIVERB_INPLACEACTIVATE, parent->GetSafeHwnd(), &rect))) return FALSE;
  HWND window = nullptr;
  if (FAILED(inPlace->GetWindow(&window)) || !IsWindow(window)) {
    ole->Close(0);
    return FALSE;
  }
  SetWindowLong(window, GWL_ID, LONG(id));
  ::ShowWindow(window, (style & WS_VISIBLE) ? SW_SHOW : SW_HIDE);
  control_ = control;
  hwnd_ = window;
  return TRUE;
}

void CWnd::InvokeHelper(DISPID id, WORD flags, VARTYPE vtRet, void* result,
                        std::initializer_list<Variant> args) {
  InvokeDispatchHelper(control_.Get(), id, flags, vtRet, result, args);
}
