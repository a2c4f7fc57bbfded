/*
 * Carries out the four IDispatch operations for a derived class. Name lookup and calls enter the
 * object's module, stop there unless automation is enabled, and otherwise go to the derived
 * class's dispatch functions. Type information is not offered.
 */
#include "platform/tlx/cmd_target.h"

#include <exception>
#include <new>

#include "platform/mfc/exceptions.h"
#include "platform/mfc/module_state.h"
#include "platform/win/modal.h"

CTLXCmdTarget::CTLXCmdTarget(HINSTANCE module) : module_(module) {}

CTLXCmdTarget::~CTLXCmdTarget() = default;

IUnknown* CTLXCmdTarget::Identity() { return static_cast<IUnknown*>(GetDispatchPart()); }

void* CTLXCmdTarget::GetInterface(REFIID riid) {
  // No reference is added to the pointer here.
  if (riid == IUnknown::iid || riid == IDispatch::iid || riid == GetDispatchIID()) return GetDispatchPart();
  return nullptr;
}

void CTLXCmdTarget::RestoreWaitCursor() { ::RestoreWaitCursor(); }

// --- IDispatch -----------------------------------------------------------

HRESULT CTLXCmdTarget::TlxGetTypeInfoCount(UINT* count) {
  if (!count) return E_POINTER;
  *count = 0;
  return S_OK;
}

HRESULT CTLXCmdTarget::TlxGetTypeInfo(UINT, LCID, ITypeInfo** info) {
  if (info) *info = nullptr;
  return E_NOTIMPL;
}

HRESULT CTLXCmdTarget::TlxGetIDsOfNames(const char** names, UINT count, DISPID* ids) {
  ModuleStateScope scope(module_);
  if (!automation_) {
    if (ids)
      for (UINT i = 0; i < count; ++i) ids[i] = DISPID_UNKNOWN;
    return DISP_E_UNKNOWNNAME;
  }
  return DispatchGetIDsOfNames(names, count, ids);
}

HRESULT CTLXCmdTarget::TlxInvoke(DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* excep) {
  ModuleStateScope scope(module_);
  if (!automation_) return DISP_E_MEMBERNOTFOUND;
  auto raised = [excep](HRESULT code) {
    // The caller sees only DISP_E_EXCEPTION; the real code travels in scode and is lost when excep
    // is null.
    if (excep) excep->scode = code;
    return DISP_E_EXCEPTION;
  };
  // std::bad_alloc has to be caught before its base std::exception, or it would be reported as
  // E_FAIL.
  try {
    return DispatchInvoke(id, flags, params, result);
  } catch (const CException& e) {
    return raised(e.Code());
  } catch (const std::bad_alloc&) {
    return raised(E_OUTOFMEMORY);
  } catch (const std::exception&) {
    return raised(E_FAIL);
  }
}
