/*
 * Looks a preference up in two objects in turn; the second is asked only when the first is null or
 * its call fails. A successful read ends the search even when its text is empty.
 */
#include "platform/tlx/db_preferences.h"

namespace {

bool Read(IPrefHelper* preferences, const std::string& userGuid, LONG id, std::string* text) {
  if (!preferences) return false;
  const Bstr user(userGuid);
  Bstr value;
  if (FAILED(preferences->GetDBPref(user.Get(), id, value.Put()))) return false;
  *text = value.Str();
  return true;
}

}  // namespace

BOOL TLX_GetDBPrefData(const std::string& userGuid, IContactDatabase* /*database*/, LONG id,
                       LONG /*a*/, LONG /*b*/, LONG /*c*/, std::string* text,
                       IPrefHelper* preferences, IPrefHelper* fallback) {
  if (!text) return FALSE;
  text->clear();
  if (Read(preferences, userGuid, id, text) || Read(fallback, userGuid, id, text)) return TRUE;
  text->clear();
  return FALSE;
}
