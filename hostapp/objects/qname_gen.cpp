/*
 * Answers two fixed keys with the short product and company names of the host context. Lookup does
 * the work for direct callers, and the dispatch entry wraps it for callers by name.
 */
#include "hostapp/objects/qname_gen.h"

#include "hostapp/objects/dispatch_util.h"
#include "hostapp/objects/host_objects.h"

namespace hostapp {

HRESULT QNameGenCtl::Lookup(BSTR key, BSTR* text) {
  if (!text) return E_POINTER;
  *text = nullptr;
  const std::string name = BstrToString(key);
  // Stays null unless a key matches exactly, case included, so an unknown key is told apart from a
  // known one whose name is empty.
  const std::string* answer = nullptr;
  if (name == kShortProductNameKey) answer = &ctx_->productShortName;
  if (name == kShortCompanyNameKey) answer = &ctx_->companyShortName;
  if (!answer) return E_INVALIDARG;
  *text = SysAllocStdString(*answer);
  return *text ? S_OK : E_OUTOFMEMORY;
}

const DispatchTable<QNameGenCtl>& QNameGenCtl::Dispatch() {
  using Self = QNameGenCtl;
  static const DispatchTable<Self> table{
      Method<Self>(1, "Lookup",
                   [](Self& s, const DispArgs& a, Variant* r) {
                     Bstr key;
                     HRESULT hr = ArgBstr(a, 0, &key);
                     if (FAILED(hr)) return hr;
                     BSTR text = nullptr;
                     hr = s.Lookup(key.Get(), &text);
                     if (FAILED(hr)) return hr;
                     // A caller may also take the text through a by-reference argument.
                     if (BSTR* out = a.RefBstr(1)) {
                       // The caller's variable owns its old string, which is freed before being
                       // replaced. It gets its own copy, because the looked-up string itself goes
                       // into the result.
                       SysFreeString(*out);
                       *out = SysAllocStdString(BstrToString(text));
                     }
                     *r = AdoptBstr(text);
                     return S_OK;
                   }),
  };
  return table;
}

ComPtr<IQNameGen> CreateQNameGen(HostContext* ctx) {
  return ComPtr<IQNameGen>::Adopt(new QNameGenCtl(ctx));
}

}  // namespace hostapp
