/*
 * Gives out four values fixed at construction, a type and a GUID each for editing and viewing, by
 * two routes. Direct calls write through an out pointer and answer E_POINTER when it is null; the
 * dispatch table's entries put the same fields into a Variant. Neither route changes the object,
 * so calls may come in any order.
 */
#include "hostapp/objects/document_security.h"

#include "hostapp/objects/dispatch_util.h"

namespace hostapp {
namespace {

HRESULT OutLong(LONG value, LONG* out) {
  if (!out) return E_POINTER;
  *out = value;
  return S_OK;
}

HRESULT OutText(const std::string& text, BSTR* out) {
  if (!out) return E_POINTER;
  *out = SysAllocStdString(text);
  // A null BSTR is taken as a failed allocation, so an empty GUID must still give a non-null one
  // to succeed.
  return *out ? S_OK : E_OUTOFMEMORY;
}

}  // namespace

HRESULT DocumentSecurity::GetEditType(LONG* type) { return OutLong(editType_, type); }
HRESULT DocumentSecurity::GetViewType(LONG* type) { return OutLong(viewType_, type); }
HRESULT DocumentSecurity::GetEditGUID(BSTR* guid) { return OutText(editGuid_, guid); }
HRESULT DocumentSecurity::GetViewGUID(BSTR* guid) { return OutText(viewGuid_, guid); }

const DispatchTable<DocumentSecurity>& DocumentSecurity::Dispatch() {
  using Self = DocumentSecurity;
  // Built once, on the first call, and shared by every instance: the lambdas capture nothing and
  // get their object as `s`.
  static const DispatchTable<Self> table{
      Getter<Self>(1, "GetEditType",
                   [](Self& s, const DispArgs&, Variant* r) {
                     *r = Variant(s.editType_);
                     return S_OK;
                   }),
      Getter<Self>(2, "GetViewType",
                   [](Self& s, const DispArgs&, Variant* r) {
                     *r = Variant(s.viewType_);
                     return S_OK;
                   }),
      Getter<Self>(3, "GetEditGUID",
                   [](Self& s, const DispArgs&, Variant* r) {
                     *r = Variant(s.editGuid_);
                     return S_OK;
                   }),
      Getter<Self>(4, "GetViewGUID",
                   [](Self& s, const DispArgs&, Variant* r) {
                     *r = Variant(s.viewGuid_);
                     return S_OK;
                   }),
  };
  return table;
}

}  // namespace hostapp
