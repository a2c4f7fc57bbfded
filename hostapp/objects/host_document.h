// A host document over its Doc row: the getters give the row as it was
// loaded, the setters change the document in memory, and the host's Save
// writes the changes back (or adds the row of a document the table does not
// hold yet).
#pragma once
#include <string>

#include "hostapp/host_context.h"
#include "hostapp/objects/document_record.h"
#include "hostapp/objects/internal_interfaces.h"

namespace hostapp {

class HostDocument
    : public DispatchObject<HostDocument, IContactDocument, IDocumentData, IHostDocument> {
 public:
  // `stored`: the Doc table holds the record's row.
  HostDocument(HostContext* ctx, DocumentRecord record, bool stored)
      : ctx_(ctx), r_(std::move(record)), stored_(stored) {}
  static const DispatchTable<HostDocument>& Dispatch();

  HRESULT GetGUID(BSTR* guid) override;
  HRESULT GetContactGUID(BSTR* guid) override;
  HRESULT SetContactGUID(BSTR guid) override;
  HRESULT GetUserGUID(BSTR* guid) override;
  HRESULT GetActionTemplateGUID(BSTR* guid) override;
  HRESULT GetDescription(BSTR* text) override;
  HRESULT SetDescription(BSTR text) override;
  HRESULT SetTemplateValue(LONG value) override;
  HRESULT GetFlags(LONG* flags) override;
  HRESULT SetFlags(LONG flags) override;
  HRESULT GetDate(DATE* date) override;
  HRESULT GetSecurity(IDocumentSecurity** security) override;
  HRESULT SetCollection(IHostCollection* collection) override;
  HRESULT SetContactName(BSTR name) override;
  // The name a picker gave, or else the contact's own name.
  HRESULT GetContactName(BSTR* name) override;
  // One entry: the document's contact (also when it has none yet).
  HRESULT GetContactCollection(IHostCollection** contacts) override;
  HRESULT GetFollowUpGUID(BSTR* guid) override;
  HRESULT SetFollowUpGUID(BSTR guid) override;

  HRESULT GetContactDatabase(IContactDatabase** database) override;
  HRESULT GetUserDatabase(IUserDatabase** users) override;

  HRESULT Save() override;
  bool IsStored() override { return stored_; }
  ComPtr<IHostCollection> Collection() override { return collection_; }

  const DocumentRecord& Record() const { return r_; }

 private:
  void Changed(DocField field) { changed_.set(size_t(field)); }
  // Sets a GUID field from any GUID form, or clears it for an empty text.
  HRESULT SetGuidField(BSTR text, DocField field, std::string* target);

  HostContext* ctx_;
  DocumentRecord r_;
  bool stored_;
  DocFieldSet changed_;
  ComPtr<IHostCollection> collection_;
};

}  // namespace hostapp
