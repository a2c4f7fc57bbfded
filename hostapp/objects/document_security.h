// A document's security settings as they stood when the document was asked.
#pragma once
#include <string>

#include "platform/host/host_interfaces.h"

namespace hostapp {

// Holds its own copies and no link to the document, so later changes there do not show here; there
// are no setters.
class DocumentSecurity : public DispatchObject<DocumentSecurity, IDocumentSecurity> {
 public:
  // The view pair comes before the edit pair. Both pairs have the same types, so swapped arguments
  // would still compile.
  DocumentSecurity(LONG viewType, std::string viewGuid, LONG editType, std::string editGuid)
      : viewType_(viewType),
        editType_(editType),
        viewGuid_(std::move(viewGuid)),
        editGuid_(std::move(editGuid)) {}
  static const DispatchTable<DocumentSecurity>& Dispatch();

  HRESULT GetEditType(LONG* type) override;
  HRESULT GetViewType(LONG* type) override;
  HRESULT GetEditGUID(BSTR* guid) override;
  HRESULT GetViewGUID(BSTR* guid) override;

 private:
  LONG viewType_;
  LONG editType_;
  std::string viewGuid_;
  std::string editGuid_;
};

}  // namespace hostapp
