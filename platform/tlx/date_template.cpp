/*
 * Fetches the user locale's short-date picture, or empty text when the lookup returns 0.
 */
#include "platform/tlx/date_template.h"

#include "platform/win/locale.h"

std::string TLX_GetDateTemplate() {
  std::string picture;
  if (GetLocaleInfo(LOCALE_USER_DEFAULT_ID, LOCALE_SSHORTDATE, &picture, 80) == 0) return "";
  return picture;
}
