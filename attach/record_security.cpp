/*
 * Decides by the type text first and compares GUIDs only for types 0 and 1; an unknown type is
 * refused.
 */
#include "attach/record_security.h"

bool HoldsRight(const RightColumns& right, const CurrentUser& user) {
  if (right.type == "2") return true;
  if (right.type == "0") return !right.userGuid.empty() && right.userGuid == user.guid;
  if (right.type == "1")
    return !right.groupGuid.empty() && !user.groupList.empty() &&
           user.groupList.find(right.groupGuid) != std::string::npos;
  return false;
}
