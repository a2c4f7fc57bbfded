// The contact set and its filter.
#include "hostapp/objects/contact_set.h"

#include "hostapp/objects/dispatch_util.h"

namespace hostapp {

// Detach gives the reference up to the caller, who must release it.
HRESULT ContactSet::GetDatabase(IContactDatabase** database) {
  if (!database) return E_POINTER;
  *database = CreateContactDatabase(ctx_).Detach();
  return S_OK;
}

// Each call makes a new filter, but all of them share this set's context and so show the same
// text. The context is held by plain pointer and must outlive both the set and its filters.
HRESULT ContactSet::GetFilter(IContactFilter** filter) {
  if (!filter) return E_POINTER;
  *filter = new ContactFilter(ctx_);
  return S_OK;
}

HRESULT ContactFilter::GetFilterText(BSTR* text) {
  if (!text) return E_POINTER;
  *text = SysAllocStdString(ctx_->filterText);
  // The caller frees the string. A null here means that allocation failed.
  return *text ? S_OK : E_OUTOFMEMORY;
}

const DispatchTable<ContactSet>& ContactSet::Dispatch() {
  using Self = ContactSet;
  static const DispatchTable<Self> table{
      Getter<Self>(1, "GetDatabase",
                   [](Self& s, const DispArgs&, Variant* r) {
                     IContactDatabase* db = nullptr;
                     HRESULT hr = s.GetDatabase(&db);
                     if (SUCCEEDED(hr)) *r = Variant(static_cast<IDispatch*>(db));
                     // The Variant keeps a reference of its own, so the one from GetDatabase is
                     // dropped, whether or not the result was stored.
                     if (db) db->Release();
                     return hr;
                   }),
      Getter<Self>(2, "GetFilter",
                   [](Self& s, const DispArgs&, Variant* r) {
                     IContactFilter* filter = nullptr;
                     HRESULT hr = s.GetFilter(&filter);
                     if (SUCCEEDED(hr)) *r = Variant(static_cast<IDispatch*>(filter));
                     if (filter) filter->Release();
                     return hr;
                   }),
  };
  return table;
}

const DispatchTable<ContactFilter>& ContactFilter::Dispatch() {
  using Self = ContactFilter;
  static const DispatchTable<Self> table{
      Getter<Self>(1, "GetFilterText",
                   [](Self& s, const DispArgs&, Variant* r) {
                     BSTR text = nullptr;
                     HRESULT hr = s.GetFilterText(&text);
                     // AdoptBstr takes the string over, so freeing it here too would be a double
                     // free.
                     if (SUCCEEDED(hr)) *r = AdoptBstr(text);
                     return hr;
                   }),
  };
  return table;
}

ComPtr<IContactSet> CreateContactSet(HostContext* ctx) {
  // The new set's first reference passes to the returned pointer without a second AddRef.
  return ComPtr<IContactSet>::Adopt(new ContactSet(ctx));
}

}  // namespace hostapp
