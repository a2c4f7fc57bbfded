// The payment-item dialog's automation part: it answers IUnknown, IDispatch
// and the dialog's own dispatch interface, which has no members. It lives
// inside the dialog, so its references keep nothing alive; nothing in the
// system drives the dialog through it.
#pragma once
#include <atomic>

#include "platform/com/dispatch.h"

class PayItemDialogDispatch final : public IDispatch {
 public:
  HRESULT QueryInterface(REFIID riid, void** ppv) override;
  ULONG AddRef() override { return ULONG(++refs_); }
  ULONG Release() override { return ULONG(--refs_); }

  HRESULT GetTypeInfoCount(UINT* count) override;
  HRESULT GetTypeInfo(UINT index, LCID lcid, ITypeInfo** info) override;
  HRESULT GetIDsOfNames(REFIID riid, const char** names, UINT count, LCID lcid,
                        DISPID* ids) override;
  HRESULT Invoke(DISPID id, REFIID riid, LCID lcid, WORD flags, DISPPARAMS* params,
                 VARIANT* result, EXCEPINFO* excep, UINT* argErr) override;

 private:
  std::atomic<long> refs_{0};
};
