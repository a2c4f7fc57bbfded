// Activities: an activity's sheet with the attach page, and the users'
// database preferences the pages read.
#include "hostapp/app/document_pages.h"
#include "hostapp/app/host_session.h"
#include "hostapp/app/script_arguments.h"
#include "hostapp/objects/activity_page.h"
#include "hostapp/objects/host_objects.h"

namespace hostapp {

namespace {

// The page that shows the record an activity is attached to.
constexpr CLSID kActivityAttachPage = MakeGuid("F603F9C0-85A8-11D0-B48C-0000C05E020D");

}  // namespace

// Expects at least one word: either a document's GUID, or "new" and a kind. Both ways end in a
// document that is shown in the same two-page sheet.
void HostSession::OpenActivity(const std::vector<std::string>& words) {
  if (!ctx_.db) throw ScriptError("no database is open");
  ComPtr<IContactDocument> document;
  if (words[0] == "new") {
    if (words.size() != 2) throw ScriptError("activity new needs the activity kind's GUID");
    std::string contactGuid;
    // Without a current contact, or when its GUID can't be read, the new document is created with
    // an empty contact GUID.
    if (contact_) {
      Bstr guid;
      if (SUCCEEDED(contact_->GetGUID(guid.Put()))) contactGuid = guid.Str();
    }
    document = CreateNewDocument(&ctx_, GuidArgument(words[1]), contactGuid);
    if (!document) throw ScriptError("the activity kind " + words[1] + " is no GUID");
  } else {
    if (words.size() != 1) throw ScriptError("activity takes one GUID, or new and a kind");
    const std::string literal = GuidArgument(words[0]);
    document = LoadDocument(&ctx_, literal);
    if (!document) throw ScriptError("no document has the GUID " + literal);
  }
  if (!IsRegisteredHostPage(kActivityAttachPage))
    throw ScriptError("no activity page is registered (register KvrAttach or PlxAttach)");
  bool confirmed = false;
  std::string why;
  // The pages are fixed here and not looked up by document type as RunSheet does. A false return
  // means that no sheet was shown; a cancelled one returns true with confirmed false.
  if (!RunSheetWithPages(document.Get(), {CLSID_HostActivityPage, kActivityAttachPage}, &confirmed,
                         &why))
    throw ScriptError(why);
  script_.Print(std::string("activity: ") + (confirmed ? "ok" : "cancel"));
}

// Expects at least one word. "none" and "on" only switch the offered flag and leave the stored
// preferences as they are.
void HostSession::SetPreference(const std::vector<std::string>& words) {
  if (words.size() == 1 && (words[0] == "none" || words[0] == "on")) {
    ctx_.preferencesOffered = words[0] == "on";
    return;
  }
  const long number = NumberArgument(words[0], 0, 0x7FFFFFFF, "the preference number");
  // The user is part of the key, so the same number holds a separate value for each user, and only
  // the current user's is touched.
  const auto key = std::make_pair(ctx_.currentUserGuid, number);
  if (words.size() == 1) {
    ctx_.preferences.erase(key);
    return;
  }
  std::string text = words[1];
  // Words are rejoined with single blanks: 7, a, b stores "a b" under 7.
  for (size_t i = 2; i < words.size(); ++i) text += " " + words[i];
  ctx_.preferences[key] = text;
}

}  // namespace hostapp
