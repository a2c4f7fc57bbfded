// Who holds a record's view or edit right: the type column's text decides
// between everybody ("2"), one user ("0", by the user column) and the
// members of a group ("1", when the user's group-list text contains the
// group column). An empty column, user GUID or group list grants nothing.
#pragma once
#include <string>

struct CurrentUser {
  std::string guid;       // Jet GUID literal
  std::string groupList;  // the group literals, one after another
};

struct RightColumns {
  std::string type;
  std::string userGuid;
  std::string groupGuid;
};

bool HoldsRight(const RightColumns& right, const CurrentUser& user);
