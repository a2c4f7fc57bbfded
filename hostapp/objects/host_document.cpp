// The host document's operations and its dispatch table.
#include "hostapp/objects/host_document.h"

#include "hostapp/db/guid_text.h"
#include "hostapp/objects/dispatch_util.h"
#include "hostapp/objects/document_contact.h"
#include "hostapp/objects/document_security.h"
#include "hostapp/objects/host_objects.h"

namespace hostapp {
namespace {

HRESULT OutText(const std::string& text, BSTR* out) {
  if (!out) return E_POINTER;
  *out = SysAllocStdString(text);
  return *out ? S_OK : E_OUTOFMEMORY;
}

}  // namespace

// The text is normalized into a local first, so a text that is no GUID returns E_INVALIDARG with
// the field and its changed mark untouched. A text of nothing but spaces and tabs counts as empty
// and clears the field.
HRESULT HostDocument::SetGuidField(BSTR text, DocField field, std::string* target) {
  std::string literal;
  const std::string given = BstrToString(text);
  if (given.find_first_not_of(" \t") == std::string::npos) {
    literal.clear();
  } else if (!NormalizeGuidLiteral(given, &literal)) {
    return E_INVALIDARG;
  }
  // Compared after normalizing, so the same GUID written in another accepted form does not mark
  // the field for saving.
  if (*target != literal) {
    *target = literal;
    Changed(field);
  }
  return S_OK;
}

HRESULT HostDocument::GetGUID(BSTR* guid) { return OutText(r_.guid, guid); }
HRESULT HostDocument::GetContactGUID(BSTR* guid) { return OutText(r_.contactGuid, guid); }
HRESULT HostDocument::GetUserGUID(BSTR* guid) { return OutText(r_.userGuid, guid); }
HRESULT HostDocument::GetActionTemplateGUID(BSTR* guid) { return OutText(r_.typeGuid, guid); }
HRESULT HostDocument::GetDescription(BSTR* text) { return OutText(r_.description, text); }
HRESULT HostDocument::GetFollowUpGUID(BSTR* guid) { return OutText(r_.followUpGuid, guid); }

HRESULT HostDocument::SetContactGUID(BSTR guid) {
  // Copied beforehand because SetGuidField overwrites the field in place, and the name may only be
  // dropped when the GUID really differs.
  const std::string before = r_.contactGuid;
  HRESULT hr = SetGuidField(guid, DocField::kContactGuid, &r_.contactGuid);
  // A name given for the former contact does not name the new one.
  if (SUCCEEDED(hr) && r_.contactGuid != before && !r_.contactName.empty()) {
    // With the name empty, GetContactName goes back to the contact's own name. A caller setting
    // both must therefore set the GUID first and the name second, or the name is lost.
    r_.contactName.clear();
    Changed(DocField::kContactName);
  }
  return hr;
}

HRESULT HostDocument::SetFollowUpGUID(BSTR guid) {
  return SetGuidField(guid, DocField::kFollowUpGuid, &r_.followUpGuid);
}

HRESULT HostDocument::SetDescription(BSTR text) {
  r_.description = BstrToString(text);
  // Marked without comparing, unlike the GUID fields, so setting an equal text still counts as a
  // change.
  Changed(DocField::kDescription);
  return S_OK;
}

HRESULT HostDocument::SetTemplateValue(LONG value) {
  r_.templateValue = value;
  Changed(DocField::kTemplateValue);
  return S_OK;
}

HRESULT HostDocument::GetFlags(LONG* flags) {
  if (!flags) return E_POINTER;
  *flags = r_.flags;
  return S_OK;
}

HRESULT HostDocument::SetFlags(LONG flags) {
  r_.flags = flags;
  Changed(DocField::kFlags);
  return S_OK;
}

HRESULT HostDocument::GetDate(DATE* date) {
  if (!date) return E_POINTER;
  *date = r_.date;
  return S_OK;
}

// Each call makes a new object from the record's present values. The caller gets its one reference
// and has to release it, as the dispatch entry below does.
HRESULT HostDocument::GetSecurity(IDocumentSecurity** security) {
  if (!security) return E_POINTER;
  *security = new DocumentSecurity(r_.viewType, r_.viewGuid, r_.editType, r_.editGuid);
  return S_OK;
}

HRESULT HostDocument::SetCollection(IHostCollection* collection) {
  // The document keeps a reference until another collection, or null, replaces it. It is not part
  // of the record, so nothing is marked as changed and Save does not write it.
  collection_ = ComPtr<IHostCollection>(collection);
  return S_OK;
}

HRESULT HostDocument::SetContactName(BSTR name) {
  r_.contactName = BstrToString(name);
  Changed(DocField::kContactName);
  return S_OK;
}

// Looks in three places in turn: a name held in the record, then an empty text when there is no
// contact GUID, then the contact itself, loaded anew on each call. The loaded name is not kept in
// the record, so reading it never marks a change.
HRESULT HostDocument::GetContactName(BSTR* name) {
  if (!name) return E_POINTER;
  *name = nullptr;
  if (!r_.contactName.empty() || r_.contactGuid.empty()) return OutText(r_.contactName, name);
  ComPtr<IContact> contact = LoadContact(ctx_, r_.contactGuid);
  if (!contact) return OutText("", name);  // the contact was deleted meanwhile
  return contact->GetName(name);
}

HRESULT HostDocument::GetContactCollection(IHostCollection** contacts) {
  if (!contacts) return E_POINTER;
  *contacts = nullptr;
  ComPtr<IHostCollection> collection = CreateHostCollection();
  // The entry is built on this document rather than on a loaded contact, which is why there is one
  // even while the contact GUID is empty. The cast picks one of the several interfaces the class
  // derives from.
  ComPtr<DocumentContact> entry = MakeCom<DocumentContact>(static_cast<IContactDocument*>(this));
  // Stands for key, before and after: the entry gets no key, and HostCollection::Add refuses a
  // before or after that is given.
  const Variant none = Variant::Missing();
  HRESULT hr = collection->Add(Variant(static_cast<IDispatch*>(entry.Get())), none, none, none);
  if (FAILED(hr)) return hr;
  *contacts = collection.Detach();
  return S_OK;
}

HRESULT HostDocument::GetContactDatabase(IContactDatabase** database) {
  if (!database) return E_POINTER;
  *database = CreateContactDatabase(ctx_).Detach();
  return S_OK;
}

HRESULT HostDocument::GetUserDatabase(IUserDatabase** users) {
  if (!users) return E_POINTER;
  *users = CreateUserDatabase(ctx_).Detach();
  return S_OK;
}

// Passes the whole record along with the set of changed fields. On failure the set and `stored_`
// stay as they were, so a later Save still knows what to write.
HRESULT HostDocument::Save() {
  bool added = false;
  std::string error;
  if (!WriteDocumentRecord(ctx_, r_, changed_, &added, &error)) {
    ctx_->Trace("document: not saved " + r_.guid + ": " + error);
    return E_FAIL;
  }
  ctx_->Trace((added ? "document: added " : "document: saved ") + r_.guid);
  // Cleared only after a successful write, so the next Save starts from an empty set of changes.
  changed_.reset();
  stored_ = true;
  return S_OK;
}

namespace {

using Self = HostDocument;

// The getter is a template argument, not a stored pointer, so each use is a plain function with
// the signature the table takes.
template <HRESULT (Self::*Get)(BSTR*)>
HRESULT TextGetter(Self& self, const DispArgs&, Variant* r) {
  BSTR text = nullptr;
  HRESULT hr = (self.*Get)(&text);
  // The Variant takes over the BSTR, so it is not freed here.
  if (SUCCEEDED(hr)) *r = AdoptBstr(text);
  return hr;
}

template <HRESULT (Self::*Set)(BSTR)>
HRESULT TextSetter(Self& self, const DispArgs& a, Variant*) {
  Bstr text;
  // When the argument cannot be read as a text, the setter is not called and the document stays
  // unchanged.
  HRESULT hr = ArgBstr(a, 0, &text);
  return FAILED(hr) ? hr : (self.*Set)(text.Get());
}

template <HRESULT (Self::*Set)(LONG)>
HRESULT LongSetter(Self& self, const DispArgs& a, Variant*) {
  LONG value = 0;
  HRESULT hr = a.GetLong(0, &value);
  // As with texts, a failed conversion returns before the setter runs.
  return FAILED(hr) ? hr : (self.*Set)(value);
}

}  // namespace

// Calls through the table run the same methods as direct calls, or read the same record fields, so
// both see unsaved changes. Save and the two database getters have no entry here.
const DispatchTable<HostDocument>& HostDocument::Dispatch() {
  static const DispatchTable<Self> table{
      Getter<Self>(1, "GetGUID", TextGetter<&Self::GetGUID>),
      Getter<Self>(2, "GetContactGUID", TextGetter<&Self::GetContactGUID>),
      Method<Self>(3, "SetContactGUID", TextSetter<&Self::SetContactGUID>),
      Getter<Self>(4, "GetUserGUID", TextGetter<&Self::GetUserGUID>),
      Getter<Self>(5, "GetActionTemplateGUID", TextGetter<&Self::GetActionTemplateGUID>),
      Getter<Self>(6, "GetDescription", TextGetter<&Self::GetDescription>),
      Method<Self>(7, "SetDescription", TextSetter<&Self::SetDescription>),
      Method<Self>(8, "SetTemplateValue", LongSetter<&Self::SetTemplateValue>),
      Getter<Self>(9, "GetFlags",
                   [](Self& s, const DispArgs&, Variant* r) {
                     *r = Variant(s.r_.flags);
                     return S_OK;
                   }),
      Method<Self>(10, "SetFlags", LongSetter<&Self::SetFlags>),
      Getter<Self>(11, "GetDate",
                   [](Self& s, const DispArgs&, Variant* r) {
                     *r = Variant::Date(s.r_.date);
                     return S_OK;
                   }),
      Getter<Self>(12, "GetSecurity",
                   [](Self& s, const DispArgs&, Variant* r) {
                     IDocumentSecurity* security = nullptr;
                     HRESULT hr = s.GetSecurity(&security);
                     // The Variant holds a reference of its own, so the one GetSecurity handed out
                     // is released on the next line; without that the object would never be freed.
                     if (SUCCEEDED(hr)) *r = Variant(static_cast<IDispatch*>(security));
                     if (security) security->Release();
                     return hr;
                   }),
      Method<Self>(13, "SetCollection",
                   [](Self& s, const DispArgs& a, Variant*) {
                     ComPtr<IHostCollection> collection = ArgObject<IHostCollection>(a, 0);
                     // A null `collection` can mean that no object was given or that the object is
                     // of another kind. Only the second is an error; the first goes on and clears
                     // the held collection.
                     if (!collection && a.GetUnknown(0)) return E_INVALIDARG;
                     return s.SetCollection(collection.Get());
                   }),
      Method<Self>(14, "SetContactName", TextSetter<&Self::SetContactName>),
      Getter<Self>(15, "GetContactName", TextGetter<&Self::GetContactName>),
      Getter<Self>(16, "GetContactCollection",
                   [](Self& s, const DispArgs&, Variant* r) {
                     IHostCollection* contacts = nullptr;
                     HRESULT hr = s.GetContactCollection(&contacts);
                     // Same ownership as for GetSecurity: the Variant keeps its own reference and
                     // the local one is given up.
                     if (SUCCEEDED(hr)) *r = Variant(static_cast<IDispatch*>(contacts));
                     if (contacts) contacts->Release();
                     return hr;
                   }),
      Getter<Self>(17, "GetFollowUpGUID", TextGetter<&Self::GetFollowUpGUID>),
      Method<Self>(18, "SetFollowUpGUID", TextSetter<&Self::SetFollowUpGUID>),
      // The text the host shows for a document: its description.
      Getter<Self>(19, "GetDisplayText", TextGetter<&Self::GetDescription>),
  };
  return table;
}

}  // namespace hostapp
