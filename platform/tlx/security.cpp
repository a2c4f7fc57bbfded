/*
 * Asks the user database about one right and folds a null database or a failed call into 0.
 */
#include "platform/tlx/security.h"

#include "platform/com/bstr.h"

int TLX_GrantOperation(IUserDatabase* users, int group, int operation, const char* name) {
  if (!users) return 0;
  const Bstr operationName(name ? name : "");
  VARIANT_BOOL granted = VARIANT_FALSE;
  if (FAILED(users->GrantOperation(LONG(group), LONG(operation), operationName.Get(), &granted)))
    return 0;
  return granted != VARIANT_FALSE ? 1 : 0;
}
