// The minimal host document: reached by name through IDispatch.
#include "hostapp/objects/host_document.h"

#include "hostapp/objects/dispatch_util.h"

namespace hostapp {

const DispatchTable<HostDocument>& HostDocument::Dispatch() {
  using Self = HostDocument;
  static const DispatchTable<Self> table{
      Getter<Self>(1, "GetGUID",
                   [](Self& s, const DispArgs&, Variant* r) {
                     *r = Variant(s.Guid());
                     return S_OK;
                   }),
      Getter<Self>(2, "GetDisplayText",
                   [](Self& s, const DispArgs&, Variant* r) {
                     *r = Variant(s.DisplayText());
                     return S_OK;
                   }),
  };
  return table;
}

}  // namespace hostapp
