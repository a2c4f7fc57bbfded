/*
 * Fills picker requests from the host's databases, asks the modal responder to choose, and turns
 * the chosen index back into a key and a text. Contact and user picking share the same two steps,
 * ChoicesOf and then Ask; they differ in how they reach the database and in what they do with the
 * key. Interfaces are queried at run time, so an object that lacks one is treated as offering
 * nothing.
 */
#include "platform/tlx/pickers.h"

#include "platform/com/guid.h"
#include "platform/tlx/host_hooks.h"
#include "platform/win/modal.h"

namespace {

// Every entry the host's object offers; none when it offers no list.
std::vector<PickerChoice> ChoicesOf(IUnknown* source) {
  std::vector<PickerChoice> choices;
  ComPtr<IPickChoices> list = source ? QueryAs<IPickChoices>(source) : nullptr;
  LONG count = 0;
  if (!list || FAILED(list->GetPickChoiceCount(&count))) return choices;
  for (LONG i = 0; i < count; ++i) {
    Bstr key, text;
    // An unreadable entry is skipped, so a position in `choices` can differ from the host's index.
    // Callers therefore go on with the entry's key, not its position.
    if (FAILED(list->GetPickChoice(i, key.Put(), text.Put()))) continue;
    Bstr name;
    // The name is optional: failing to read it blanks the name but keeps the entry.
    if (FAILED(list->GetPickChoiceName(i, name.Put()))) name = Bstr();
    choices.push_back({key.Str(), text.Str(), name.Str()});
  }
  return choices;
}

ComPtr<IContactDatabase> DatabaseOfDocument(IDispatch* document) {
  ComPtr<IDocumentData> data = document ? QueryAs<IDocumentData>(document) : nullptr;
  ComPtr<IContactDatabase> database;
  if (!data || FAILED(data->GetContactDatabase(database.Put()))) return nullptr;
  return database;
}

// The index the responder chose, or -1 when the picker was cancelled or
// answered an entry that is not there.
int Ask(const PickerRequest& request) {
  const int chosen = GetModalResponder()->OnPicker(request);
  return chosen >= 0 && size_t(chosen) < request.choices.size() ? chosen : -1;
}

}  // namespace

std::string TLX_GetContact(IDispatch* document, std::string& contactGuid, int, SHORT* result) {
  ComPtr<IContactDatabase> database = DatabaseOfDocument(document);
  // Without a database the responder is still asked, with an empty list; Ask then turns whatever
  // index it gives into -1.
  PickerRequest request{"contact", "选择联系人", ChoicesOf(database.Get())};
  const int chosen = Ask(request);
  if (chosen < 0) return {};
  contactGuid = request.choices[size_t(chosen)].key;
  if (result) *result = 1;
  return request.choices[size_t(chosen)].text;
}

int TLX_SelectUserOrContact(int what, IDispatch* database, int, IHostCollection* collection, int,
                            int, int, int, int) {
  if (what != kPickUsers || !collection) return 0;
  ComPtr<IUserDatabase> users = database ? QueryAs<IUserDatabase>(database) : nullptr;
  if (!users) return 0;
  PickerRequest request{"user", "选择用户", ChoicesOf(users.Get())};
  const int chosen = Ask(request);
  if (chosen < 0) return 0;
  const std::string& key = request.choices[size_t(chosen)].key;
  // The host's user fills the entry; a user it cannot give is entered by key.
  ComPtr<IUser> user;
  Bstr keyText(key);
  if (SUCCEEDED(users->FindUser(keyText.Get(), user.Put())) && user &&
      user->FillCollection(collection) != E_NOTIMPL)
    return 1;
  // The key is passed as both of the first two arguments, and the last two are marked as missing.
  const Variant entry(key);
  const Variant none = Variant::Missing();
  return SUCCEEDED(collection->Add(entry, entry, none, none)) ? 1 : 0;
}

HRESULT TLX_GetUser(IUserDatabase* database, const std::string& key, IUser** user, int) {
  if (!user) return E_POINTER;
  *user = nullptr;
  if (!database) return E_POINTER;
  Bstr keyText(key);
  HRESULT hr = database->FindUser(keyText.Get(), user);
  // Success without a user becomes a failure, so a caller that tests only the HRESULT can use the
  // pointer.
  if (SUCCEEDED(hr) && !*user) return E_FAIL;
  return hr;
}

std::string TLX_GetNewGUID() { return GuidToJetLiteral(NewGuid()); }
