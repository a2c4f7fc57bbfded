/*
 * Lets clients follow an object's property changes through a connection point embedded in it.
 * Advise stores a sink in sinks_ under a cookie, and Unadvise removes it by that cookie. The two
 * BoundProperty calls run the object's own hook first, then walk a copy of the list. The point
 * keeps no count of its own but uses the owner's identity.
 */
#include "platform/tlx/conn_cmd_target.h"

#include <exception>
#include <new>

#include "platform/mfc/exceptions.h"
#include "platform/mfc/module_state.h"

CTLXConnCmdTarget::CTLXConnCmdTarget(HINSTANCE module) : CTLXCmdTarget(module) {}

CTLXConnCmdTarget::~CTLXConnCmdTarget() = default;

void* CTLXConnCmdTarget::GetInterface(REFIID riid) {
  if (riid == IConnectionPointContainer::iid) return static_cast<IConnectionPointContainer*>(this);
  return CTLXCmdTarget::GetInterface(riid);
}

HRESULT CTLXConnCmdTarget::FindConnectionPoint(REFIID riid, IConnectionPoint** point) {
  if (!point) return E_POINTER;
  *point = nullptr;
  if (riid != IPropertyNotifySink::iid) return CONNECT_E_NOCONNECTION;
  *point = &point_;
  // The caller receives a counted reference and must release it.
  point_.AddRef();
  return S_OK;
}

void CTLXConnCmdTarget::OnPropChanged(DISPID) {}

BOOL CTLXConnCmdTarget::OnPropRequestEdit(DISPID) { return TRUE; }

void CTLXConnCmdTarget::BoundPropertyChanged(DISPID id) {
  OnPropChanged(id);
  // A sink may unadvise itself (or another) while it is told.
  const auto sinks = sinks_;
  // The copy holds its own references, so a sink removed midway stays valid and still gets this
  // call.
  for (const auto& entry : sinks) entry.second->OnChanged(id);
}

BOOL CTLXConnCmdTarget::BoundPropertyRequestEdit(DISPID id) {
  if (!OnPropRequestEdit(id)) return FALSE;
  const auto sinks = sinks_;
  // Only S_FALSE refuses; a failure code such as E_FAIL counts as consent. The first refusal
  // leaves later sinks unasked.
  for (const auto& entry : sinks)
    if (entry.second->OnRequestEdit(id) == S_FALSE) return FALSE;
  return TRUE;
}

// --- The connection point ---------------------------------------------------

HRESULT CTLXConnCmdTarget::PropertyNotifyPoint::QueryInterface(REFIID riid, void** ppv) {
  if (!ppv) return E_POINTER;
  if (riid == IUnknown::iid || riid == IConnectionPoint::iid) {
    *ppv = static_cast<IConnectionPoint*>(this);
    AddRef();
    return S_OK;
  }
  *ppv = nullptr;
  return E_NOINTERFACE;
}

ULONG CTLXConnCmdTarget::PropertyNotifyPoint::AddRef() { return owner_.Identity()->AddRef(); }

ULONG CTLXConnCmdTarget::PropertyNotifyPoint::Release() { return owner_.Identity()->Release(); }

HRESULT CTLXConnCmdTarget::PropertyNotifyPoint::GetConnectionInterface(IID* iid) {
  if (!iid) return E_POINTER;
  *iid = IPropertyNotifySink::iid;
  return S_OK;
}

HRESULT CTLXConnCmdTarget::PropertyNotifyPoint::GetConnectionPointContainer(
    IConnectionPointContainer** container) {
  if (!container) return E_POINTER;
  *container = &owner_;
  owner_.Identity()->AddRef();
  return S_OK;
}

HRESULT CTLXConnCmdTarget::PropertyNotifyPoint::Advise(IUnknown* sink, DWORD* cookie) {
  if (!cookie) return E_POINTER;
  *cookie = 0;
  if (!sink) return E_POINTER;
  ComPtr<IPropertyNotifySink> notify = QueryAs<IPropertyNotifySink>(sink);
  // A refused sink leaves the cookie at 0, while issued cookies count up from 1.
  if (!notify) return CONNECT_E_CANNOTCONNECT;
  *cookie = owner_.nextCookie_++;
  owner_.sinks_.emplace_back(*cookie, std::move(notify));
  return S_OK;
}

HRESULT CTLXConnCmdTarget::PropertyNotifyPoint::Unadvise(DWORD cookie) {
  auto& sinks = owner_.sinks_;
  for (auto it = sinks.begin(); it != sinks.end(); ++it) {
    if (it->first == cookie) {
      // The sink may be the last holder of something that releases us.
      ComPtr<IPropertyNotifySink> gone = std::move(it->second);
      // The reference in gone is released on return, after the entry has left the list, so a
      // nested call finds sinks_ consistent.
      sinks.erase(it);
      return S_OK;
    }
  }
  return CONNECT_E_NOCONNECTION;
}
