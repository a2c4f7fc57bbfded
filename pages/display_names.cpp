/*
 * Takes the first entry of a picker's collection as a user key and finds the name to show for it.
 */
#include "pages/display_names.h"

#include "platform/tlx/pickers.h"

bool PickedUser(IUserDatabase* users, IHostCollection* collection, std::string* key,
                std::string* name) {
  VARIANT entry;
  VariantInit(&entry);
  const HRESULT found = collection->Item(Variant(SHORT(1)), &entry);
  // Adopting the filled VARIANT lets every return path clear it.
  const Variant picked = Variant::Adopt(&entry);
  std::string entryKey;
  if (FAILED(found) || !picked.ToString(&entryKey)) return false;
  *key = entryKey;
  ComPtr<IUser> user;
  if (SUCCEEDED(TLX_GetUser(users, entryKey, user.Put(), 1)) && user) {
    Bstr display;
    if (SUCCEEDED(user->GetDisplayName(display.Put()))) *name = WithoutPartMarks(display.Str());
  }
  *name = TrimRight(*name);
  // The database's display text is the second choice, for when the name is blank after trimming.
  if (name->empty()) {
    const Bstr keyText(entryKey);
    Bstr text;
    if (SUCCEEDED(users->GetDisplayText(keyText.Get(), text.Put())))
      *name = WithoutPartMarks(text.Str());
  }
  return true;
}
