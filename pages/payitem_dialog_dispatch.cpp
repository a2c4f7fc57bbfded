/*
 * Gives the dialog an automation identity without members: three interface ids lead to the same
 * object, while name lookup and invocation end in an error.
 */
#include "pages/payitem_dialog_dispatch.h"

#include "pages/page_identities.h"

HRESULT PayItemDialogDispatch::QueryInterface(REFIID riid, void** ppv) {
  if (!ppv) return E_POINTER;
  *ppv = nullptr;
  if (riid != IUnknown::iid && riid != IDispatch::iid && riid != pages_id::kPayItemDialogIid)
    return E_NOINTERFACE;
  *ppv = static_cast<IDispatch*>(this);
  AddRef();
  return S_OK;
}

HRESULT PayItemDialogDispatch::GetTypeInfoCount(UINT* count) {
  if (!count) return E_POINTER;
  *count = 0;
  return S_OK;
}

HRESULT PayItemDialogDispatch::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
  if (info) *info = nullptr;
  // GetTypeInfoCount reports zero, so no index can be valid.
  return DISP_E_BADINDEX;
}

HRESULT PayItemDialogDispatch::GetIDsOfNames(REFIID, const char**, UINT count, LCID,
                                             DISPID* ids) {
  // The ids are filled in although the call fails, so a caller never reads unset values; a null
  // `ids` skips the loop.
  for (UINT i = 0; ids && i < count; ++i) ids[i] = DISPID_UNKNOWN;
  return DISP_E_UNKNOWNNAME;
}

HRESULT PayItemDialogDispatch::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*,
                                      EXCEPINFO*, UINT*) {
  return DISP_E_MEMBERNOTFOUND;
}
