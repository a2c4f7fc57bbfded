// The host's documents: a document's property sheet, shown modally with the
// pages of its type and driven by the script's next lines, new documents
// for the current contact, and the time the host and its modules see.
#include "hostapp/app/document_pages.h"
#include "hostapp/app/host_session.h"
#include "hostapp/app/property_sheet.h"
#include "hostapp/app/script_arguments.h"
#include "hostapp/app/sheet_frame.h"
#include "hostapp/objects/host_objects.h"
#include "hostapp/objects/internal_interfaces.h"

namespace hostapp {

namespace {

std::string DocumentText(IContactDocument* document, HRESULT (IContactDocument::*getter)(BSTR*)) {
  Bstr text;
  return SUCCEEDED((document->*getter)(text.Put())) ? text.Str() : std::string();
}

}  // namespace

bool HostSession::RunDocumentSheet(const std::string& guid, bool* confirmed, std::string* why) {
  *confirmed = false;
  if (!ctx_.db) {
    *why = "no database is open";
    return false;
  }
  ComPtr<IContactDocument> document = LoadDocument(&ctx_, guid);
  if (!document) {
    *why = "no document has the GUID " + guid;
    return false;
  }
  return RunSheet(document.Get(), confirmed, why);
}

bool HostSession::RunSheet(IContactDocument* document, bool* confirmed, std::string* why) {
  *confirmed = false;
  const std::string type = DocumentText(document, &IContactDocument::GetActionTemplateGUID);
  const std::vector<CLSID> pages = RegisteredDocumentPages(type);
  if (pages.empty()) {
    *why = "no pages are registered for the document type " + type;
    return false;
  }
  return RunSheetWithPages(document, pages, confirmed, why);
}

bool HostSession::RunSheetWithPages(IContactDocument* document, const std::vector<CLSID>& pages,
                                    bool* confirmed, std::string* why) {
  *confirmed = false;
  const std::string type = DocumentText(document, &IContactDocument::GetActionTemplateGUID);
  // The sheet is captioned as the document is called.
  std::string caption = DocumentText(document, &IContactDocument::GetDescription);
  if (caption.empty()) caption = DocumentText(document, &IContactDocument::GetGUID);
  ComPtr<IContactDocument> held(document);
  PropertySheet sheet(caption, ComPtr<IUnknown>(document),
                      [this](const std::string& line) { Trace(line); });
  sheet.SetSaveHandler([held] { return SaveDocument(held.Get()); });
  for (const CLSID& page : pages) {
    std::string error;
    if (!sheet.AddPage(page, &error)) Trace("edit: " + error);
  }
  if (sheet.PageCount() == 0) {
    *why = "none of the pages of the document type " + type + " could be created";
    return false;
  }
  if (!sheet.Open(why)) return false;
  SheetFrame frame(sheet, [this](const std::string& line) { script_.Print(line); });
  script_.RunModal(frame);
  if (sheet.IsOpen()) sheet.Close(false);
  *confirmed = sheet.Confirmed();
  return true;
}

BOOL HostSession::EditDocument(const std::string& documentGuid) {
  bool confirmed = false;
  std::string why;
  if (!RunDocumentSheet(documentGuid, &confirmed, &why)) {
    Trace("edit: " + why);
    return FALSE;
  }
  return confirmed ? TRUE : FALSE;
}

void HostSession::EditProperties(const std::string& guid) {
  const std::string literal = GuidArgument(guid);
  bool confirmed = false;
  std::string why;
  if (!RunDocumentSheet(literal, &confirmed, &why)) throw ScriptError(why);
  script_.Print(std::string("edit: ") + (confirmed ? "ok" : "cancel"));
}

std::string HostSession::AddDocument(const std::string& typeGuid) {
  if (!ctx_.db) {
    Trace("new: no database is open");
    return "";
  }
  std::string contactGuid;
  if (contact_) {
    Bstr guid;
    if (SUCCEEDED(contact_->GetGUID(guid.Put()))) contactGuid = guid.Str();
  }
  ComPtr<IContactDocument> document = CreateNewDocument(&ctx_, typeGuid, contactGuid);
  if (!document) {
    Trace("new: the document type " + typeGuid + " is no GUID");
    return "";
  }
  // Nothing is stored until the sheet is applied: a cancelled sheet leaves
  // no Doc row and no record.
  bool confirmed = false;
  std::string why;
  if (!RunSheet(document.Get(), &confirmed, &why)) {
    Trace("new: " + why);
    return "";
  }
  // A sheet applied before it was cancelled has stored the document.
  ComPtr<IHostDocument> own = QueryAs<IHostDocument>(document.Get());
  if (!own || !own->IsStored()) {
    Trace("new: nothing stored");
    return "";
  }
  const std::string guid = DocumentText(document.Get(), &IContactDocument::GetGUID);
  Trace("new: stored " + guid);
  return guid;
}

void HostSession::RefreshViews() {
  // The current contact is read again and handed to every zone.
  if (!contact_) return;
  Bstr guid;
  if (SUCCEEDED(contact_->GetGUID(guid.Put()))) SelectContact(guid.Str());
}

void HostSession::SetNextDocumentGuid(const std::string& guid) {
  ctx_.nextDocumentGuid = GuidArgument(guid);
}

void HostSession::SetClock(const std::vector<std::string>& words) {
  if (words.size() == 1 && words[0] == "off") {
    clock_.Release();
    return;
  }
  clock_.Pin(ClockArgument(words));
}

}  // namespace hostapp
