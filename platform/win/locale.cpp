// The user-default locale, the last error and locale values.
#include "platform/win/locale.h"

#include "platform/win/locale_data.h"

using win_detail::Fail;
using win_detail::FindLocale;
using win_detail::LocaleData;
using win_detail::ReturnText;

namespace {

LCID& UserDefault() {
  static LCID lcid = LCID_ZH_CN;
  return lcid;
}

DWORD& LastError() {
  static DWORD error = 0;
  return error;
}

}  // namespace

LCID GetUserDefaultLCID() { return UserDefault(); }

bool SetUserDefaultLocale(LCID lcid) {
  const LocaleData* locale = FindLocale(lcid);
  // Only a real locale, not one of the aliases of the default.
  if (!locale || locale->lcid != lcid) return false;
  UserDefault() = locale->lcid;
  return true;
}

DWORD GetLastError() { return LastError(); }

void SetLastError(DWORD error) { LastError() = error; }

int GetLocaleInfo(LCID lcid, LCTYPE type, std::string* out, int cchMax) {
  const LocaleData* locale = FindLocale(lcid);
  if (!locale) return Fail(ERROR_INVALID_PARAMETER);
  auto found = locale->values.find(type & ~LOCALE_NOUSEROVERRIDE);
  if (found == locale->values.end()) return Fail(ERROR_INVALID_FLAGS);
  return ReturnText(found->second, out, cchMax);
}
