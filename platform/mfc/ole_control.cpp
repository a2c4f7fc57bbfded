/*
 * Implements the container-facing side of a control: dispatch calls, activation, placement,
 * property pages and saved state. Calls that can reach the control's own handlers first switch to
 * its module, so that resources come from there. DoVerb creates the window or moves an existing
 * one, and Close destroys it while the object lives on. Loading and saving state share one
 * routine, DoPropExchange, whose direction is set by the CPropExchange it receives.
 */
#include "platform/mfc/ole_control.h"

#include <exception>
#include <utility>

#include "platform/mfc/exceptions.h"
#include "platform/mfc/module_state.h"

namespace {

constexpr const char* kControlWindowClass = "OleControl";

// The answer of a dispatch handler that raised a framework error.
HRESULT ReportException(EXCEPINFO* excep, HRESULT code) {
  if (excep) excep->scode = code;
  return DISP_E_EXCEPTION;
}

}  // namespace

COleControl::COleControl(HINSTANCE module, ControlClassInfo info)
    : module_(module), info_(std::move(info)) {
  SetMessageModule(module_);
}

COleControl::~COleControl() = default;

void* COleControl::GetInterface(REFIID riid) {
  // COM identity needs one fixed pointer for IUnknown, and the IDispatch base supplies it. The
  // casts matter because the result is a void pointer and each interface base has its own address
  // within the object.
  if (riid == IUnknown::iid || riid == IDispatch::iid || riid == info_.dispatchIid)
    return static_cast<IDispatch*>(this);
  if (riid == IOleObject::iid) return static_cast<IOleObject*>(this);
  if (riid == IOleInPlaceObject::iid) return static_cast<IOleInPlaceObject*>(this);
  if (riid == ISpecifyPropertyPages::iid) return static_cast<ISpecifyPropertyPages*>(this);
  return nullptr;
}

// --- IDispatch ---------------------------------------------------------------

HRESULT COleControl::GetTypeInfoCount(UINT* count) {
  // Zero tells callers that there is no type information to ask for, in line with GetTypeInfo
  // below.
  if (!count) return E_POINTER;
  *count = 0;
  return S_OK;
}

HRESULT COleControl::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
  if (info) *info = nullptr;
  return E_NOTIMPL;
}

HRESULT COleControl::GetIDsOfNames(REFIID, const char** names, UINT count, LCID, DISPID* ids) {
  ModuleStateScope scope(module_);
  return DispatchGetIDsOfNames(names, count, ids);
}

HRESULT COleControl::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params,
                            VARIANT* result, EXCEPINFO* excep, UINT*) {
  ModuleStateScope scope(module_);
  // C++ exceptions must not cross a COM call. The specific handlers come first because CException
  // and std::bad_alloc both derive from std::exception, whose handler would otherwise answer
  // E_FAIL for them.
  try {
    return DispatchInvoke(id, flags, params, result);
  } catch (const CException& e) {
    return ReportException(excep, e.Code());
  } catch (const std::bad_alloc&) {
    return ReportException(excep, E_OUTOFMEMORY);
  } catch (const std::exception&) {
    return ReportException(excep, E_FAIL);
  }
}

// --- IOleObject --------------------------------------------------------------

HRESULT COleControl::DoVerb(LONG verb, HWND parent, const RECT* pos) {
  ModuleStateScope scope(module_);
  switch (verb) {
    case OLEIVERB_PRIMARY:
    case OLEIVERB_SHOW:
    case OLEIVERB_INPLACEACTIVATE:
      break;
    // Answered before the checks below, since showing properties needs neither a position nor a
    // control window.
    case OLEIVERB_PROPERTIES:
      return OnProperties(parent);
    default:
      return E_NOTIMPL;
  }
  if (!pos) return E_INVALIDARG;
  if (HasWindow()) {
    // Already in place: take the new place and show.
    SetRectInContainer(pos);
    ShowWindow(SW_SHOW);
    return S_OK;
  }
  // The parent matters only when a window has to be created; a control already in place ignores
  // it.
  if (!parent || !IsWindow(parent)) return E_INVALIDARG;
  return CreateControlWindow(parent, *pos) ? S_OK : E_FAIL;
}

HRESULT COleControl::Close(DWORD) {
  ModuleStateScope scope(module_);
  // The save option is ignored. A later DoVerb finds no window and creates a new one.
  if (HasWindow()) DestroyWindow();
  return S_OK;
}

HRESULT COleControl::GetMiscStatus(DWORD, DWORD* status) {
  if (!status) return E_POINTER;
  *status = info_.miscStatus;
  return S_OK;
}

HRESULT COleControl::OnProperties(HWND) { return S_OK; }

BOOL COleControl::CreateControlWindow(HWND parent, const RECT& pos) {
  // Stored before creation, so that handlers of the messages sent while the window is being
  // created already see the new rectangle.
  rectInContainer_ = pos;
  return CreateEx(0, kControlWindowClass, "", WS_CHILD | WS_VISIBLE, pos, parent, 0);
}

// --- IOleInPlaceObject -------------------------------------------------------

HRESULT COleControl::GetWindow(HWND* window) {
  if (!window) return E_POINTER;
  *window = GetSafeHwnd();
  // Before activation and after Close the caller gets a null handle together with E_FAIL.
  return *window ? S_OK : E_FAIL;
}

HRESULT COleControl::SetObjectRects(const RECT* pos, const RECT*) {
  ModuleStateScope scope(module_);
  if (!pos) return E_INVALIDARG;
  SetRectInContainer(pos);
  return S_OK;
}

// --- ISpecifyPropertyPages ---------------------------------------------------

HRESULT COleControl::GetPages(CAUUID* pages) {
  if (!pages) return E_POINTER;
  // Cleared first, so that a failed allocation still leaves the caller an empty list.
  pages->cElems = 0;
  pages->pElems = nullptr;
  const size_t n = info_.propertyPages.size();
  if (n == 0) return S_OK;
  // The caller frees the array with CoTaskMemFree, so it must come from the COM task allocator.
  auto* elems = static_cast<GUID*>(CoTaskMemAlloc(n * sizeof(GUID)));
  if (!elems) return E_OUTOFMEMORY;
  for (size_t i = 0; i < n; ++i) elems[i] = info_.propertyPages[i];
  pages->cElems = ULONG(n);
  pages->pElems = elems;
  return S_OK;
}

// --- The control's own services ----------------------------------------------

HRESULT COleControl::GetClassID(CLSID* clsid) const {
  if (!clsid) return E_POINTER;
  *clsid = info_.clsid;
  return S_OK;
}

HRESULT COleControl::GetTypeLib(LCID lcid, ITypeLib** typeLib) {
  if (!typeLib) return E_POINTER;
  *typeLib = nullptr;
  // The library is loaded on first use and kept, so lcid has no effect once a load has succeeded.
  if (!typeLib_) {
    HRESULT hr =
        LoadRegTypeLib(info_.typeLib, info_.typeLibMajor, info_.typeLibMinor, lcid, typeLib_.Put());
    if (FAILED(hr)) return hr;
  }
  return typeLib_.CopyTo(typeLib);
}

DWORD COleControl::GetControlFlags() { return clipPaintDC; }

BOOL COleControl::GetRectInContainer(RECT* rect) const {
  if (!rect) return FALSE;
  *rect = rectInContainer_;
  return TRUE;
}

BOOL COleControl::SetRectInContainer(const RECT* rect) {
  if (!rect) return FALSE;
  rectInContainer_ = *rect;
  // Without a window the rectangle is only remembered.
  if (HasWindow()) MoveWindow(*rect, TRUE);
  return TRUE;
}

void COleControl::DoPropExchange(CPropExchange* px) { ExchangeStockProps(px); }

void COleControl::LoadState(PropertyStore* store) {
  // Unlike SaveState, this accepts a null store, which ResetState relies on to run a loading pass
  // with nothing to read from.
  CPropExchange px(true, store);
  DoPropExchange(&px);
}

void COleControl::SaveState(PropertyStore* store) {
  if (!store) return;
  CPropExchange px(false, store);
  DoPropExchange(&px);
}

void COleControl::ResetState() { LoadState(nullptr); }

BOOL COleControl::ExchangeVersion(CPropExchange* px, DWORD currentVersion, BOOL convert) {
  if (!px) return FALSE;
  if (px->IsLoading()) {
    // The version has to be exchanged before any property whose handling depends on it, because
    // SetVersion makes it known to the rest of the pass.
    DWORD stored = currentVersion;
    const bool ok = px->ExchangeULong("_Version", &stored, currentVersion);
    loadedVersion_ = stored;
    px->SetVersion(stored);
    return ok ? TRUE : FALSE;
  }
  // With version 1 loaded and version 2 current, convert writes 2, while without it the state is
  // written as 1 again. SetVersion gets the same number, so the properties that follow can match
  // it.
  DWORD written = convert ? currentVersion : loadedVersion_;
  px->SetVersion(written);
  return px->ExchangeULong("_Version", &written, currentVersion) ? TRUE : FALSE;
}

BOOL COleControl::ExchangeStockProps(CPropExchange*) { return TRUE; }

void COleControl::OnDraw(CDC*, const RECT&, const RECT&) {}

void COleControl::OnPaint() {
  CDC dc;
  // Starts empty in case GetClientRect does not fill it in. OnDraw gets the client area both as
  // bounds and as the part to redraw, so each paint covers the whole control.
  RECT client{0, 0, 0, 0};
  GetClientRect(&client);
  OnDraw(&dc, client, client);
}
