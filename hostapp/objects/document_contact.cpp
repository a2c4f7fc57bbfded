/*
 * Makes a document's contact entry callable by name or id: the three reads share one getter
 * template, the change has its own handler, and both end in the document that the entry holds.
 */
#include "hostapp/objects/document_contact.h"

#include "hostapp/objects/dispatch_util.h"

namespace hostapp {
namespace {

// The getter is a template argument, so each instance is a plain function with nothing captured.
template <HRESULT (DocumentContact::*Get)(BSTR*)>
HRESULT TextGetter(DocumentContact& self, const DispArgs&, Variant* r) {
  BSTR text = nullptr;
  HRESULT hr = (self.*Get)(&text);
  if (SUCCEEDED(hr)) *r = AdoptBstr(text);
  return hr;
}

}  // namespace

const DispatchTable<DocumentContact>& DocumentContact::Dispatch() {
  using Self = DocumentContact;
  static const DispatchTable<Self> table{
      Getter<Self>(1, "GetContactGUID", TextGetter<&Self::GetContactGUID>),
      Getter<Self>(2, "GetContactName", TextGetter<&Self::GetContactName>),
      Getter<Self>(3, "GetDocumentGUID", TextGetter<&Self::GetDocumentGUID>),
      Method<Self>(4, "SetContactGUID",
                   [](Self& s, const DispArgs& a, Variant*) {
                     Bstr guid;
                     HRESULT hr = ArgBstr(a, 0, &guid);
                     // The Bstr still owns the string and frees it after the call.
                     return FAILED(hr) ? hr : s.SetContactGUID(guid.Get());
                   }),
  };
  return table;
}

}  // namespace hostapp
