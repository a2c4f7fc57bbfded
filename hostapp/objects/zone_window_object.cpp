/*
 * Collects the description of a window piece by piece in spec_, then hands it whole to the host's
 * showZoneWindow callback and keeps the name that comes back. That name is the object's state:
 * while it is empty the window has not been shown, and once it is set Show only reactivates.
 * Setters called after that still change spec_, but the open window does not learn of it. Calls by
 * name arrive through the dispatch table, whose helpers unpack the single argument.
 */
#include "hostapp/objects/zone_window_object.h"

#include "hostapp/objects/dispatch_util.h"
#include "hostapp/objects/host_objects.h"

namespace hostapp {

HRESULT HostZoneWindow::SetProgID(BSTR progId) {
  spec_.progId = BstrToString(progId);
  return S_OK;
}

HRESULT HostZoneWindow::SetInitString(BSTR initString) {
  spec_.initString = BstrToString(initString);
  return S_OK;
}

HRESULT HostZoneWindow::SetWorkSpace(IDispatch* workSpace) {
  // The spec holds a reference of its own, since the window may be shown long after this call.
  // Null is accepted and means no object.
  spec_.workSpace = ComPtr<IDispatch>(workSpace);
  return S_OK;
}

HRESULT HostZoneWindow::SetContactSet(IDispatch* contactSet) {
  spec_.contactSet = ComPtr<IDispatch>(contactSet);
  return S_OK;
}

HRESULT HostZoneWindow::SetContact(IDispatch* contact) {
  spec_.contact = ComPtr<IDispatch>(contact);
  return S_OK;
}

HRESULT HostZoneWindow::SetFlags(LONG flags) {
  spec_.flags = flags;
  return S_OK;
}

HRESULT HostZoneWindow::Show() {
  if (!name_.empty()) return Reactivate(spec_.flags);
  if (spec_.progId.empty()) return E_UNEXPECTED;
  ctx_->Trace("zone-window: show " + spec_.progId + " " + spec_.initString);
  // The preset reason is what the trace shows when the host has set no callback; a callback can
  // replace it with its own.
  std::string name, why = "the host shows no zone windows";
  if (!ctx_->showZoneWindow || !ctx_->showZoneWindow(spec_, &name, &why)) {
    ctx_->Trace("zone-window: " + why);
    return E_FAIL;
  }
  // Stored only on success, so after a failed Show the caller can correct the spec and try again.
  name_ = name;
  ctx_->Trace("zone-window: shown as " + name_);
  return S_OK;
}

// The flags are not used: the host callback receives the window's name and nothing else.
HRESULT HostZoneWindow::Reactivate(LONG) {
  if (name_.empty()) return E_UNEXPECTED;
  ctx_->Trace("zone-window: reactivate " + name_);
  if (!ctx_->reactivateZoneWindow || !ctx_->reactivateZoneWindow(name_)) return E_FAIL;
  return S_OK;
}

namespace {

using Self = HostZoneWindow;

// A member that takes one text.
DispatchMember<Self> TextSetter(DISPID id, const char* name, HRESULT (Self::*set)(BSTR)) {
  return Method<Self>(id, name, [set](Self& s, const DispArgs& a, Variant*) {
    // The text is freed when the handler returns, so a setter has to copy it, as SetProgID and
    // SetInitString do.
    Bstr text;
    HRESULT hr = ArgBstr(a, 0, &text);
    return FAILED(hr) ? hr : (s.*set)(text.Get());
  });
}

// A member that takes one object (or none).
DispatchMember<Self> ObjectSetter(DISPID id, const char* name,
                                  HRESULT (Self::*set)(IDispatch*)) {
  return Method<Self>(id, name, [set](Self& s, const DispArgs& a, Variant*) {
    // The temporary pointer keeps the object alive just until the setter returns.
    return (s.*set)(ArgObject<IDispatch>(a, 0).Get());
  });
}

// A member that takes one number.
DispatchMember<Self> FlagsMethod(DISPID id, const char* name, HRESULT (Self::*call)(LONG)) {
  return Method<Self>(id, name, [call](Self& s, const DispArgs& a, Variant*) {
    LONG flags = 0;
    // A call without an argument counts as flags 0; an argument that is not a number fails and the
    // member is not called.
    HRESULT hr = a.Count() > 0 ? a.GetLong(0, &flags) : S_OK;
    return FAILED(hr) ? hr : (s.*call)(flags);
  });
}

}  // namespace

const DispatchTable<HostZoneWindow>& HostZoneWindow::Dispatch() {
  static const DispatchTable<Self> table{
      TextSetter(1, "SetProgID", &Self::SetProgID),
      TextSetter(2, "SetInitString", &Self::SetInitString),
      ObjectSetter(3, "SetWorkSpace", &Self::SetWorkSpace),
      ObjectSetter(4, "SetContactSet", &Self::SetContactSet),
      ObjectSetter(5, "SetContact", &Self::SetContact),
      FlagsMethod(6, "SetFlags", &Self::SetFlags),
      Method<Self>(7, "Show", [](Self& s, const DispArgs&, Variant*) { return s.Show(); }),
      FlagsMethod(8, "Reactivate", &Self::Reactivate),
  };
  return table;
}

ComPtr<IHostZoneWindow> CreateHostZoneWindow(HostContext* ctx) {
  return ComPtr<IHostZoneWindow>::Adopt(new HostZoneWindow(ctx));
}

}  // namespace hostapp
