// One contact entry of a document, as the document's contact collection
// holds it: it reads and changes the document's own contact.
#pragma once
#include "platform/host/host_interfaces.h"

namespace hostapp {

class DocumentContact : public DispatchObject<DocumentContact, IDocumentContact> {
 public:
  explicit DocumentContact(IContactDocument* document) : document_(document) {}
  static const DispatchTable<DocumentContact>& Dispatch();

  HRESULT GetContactGUID(BSTR* guid) override { return document_->GetContactGUID(guid); }
  HRESULT GetContactName(BSTR* name) override { return document_->GetContactName(name); }
  HRESULT GetDocumentGUID(BSTR* guid) override { return document_->GetGUID(guid); }
  HRESULT SetContactGUID(BSTR guid) override { return document_->SetContactGUID(guid); }

 private:
  ComPtr<IContactDocument> document_;
};

}  // namespace hostapp
