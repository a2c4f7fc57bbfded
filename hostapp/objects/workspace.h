// The workspace: the current user, the contact database, and the user's
// security clause for contact queries. Also the users themselves.
#pragma once
#include <vector>
#include <string>

#include "hostapp/host_context.h"
#include "hostapp/objects/pick_choices.h"
#include "platform/tlx/host_hooks.h"

namespace hostapp {

class WorkSpace : public DispatchObject<WorkSpace, IWorkSpace, ISecurityClauseProvider> {
 public:
  explicit WorkSpace(HostContext* ctx) : ctx_(ctx) {}
  static const DispatchTable<WorkSpace>& Dispatch();

  HRESULT GetCurrentUser(IUser** user) override;
  HRESULT GetContactDatabase(IContactDatabase** database) override;
  HRESULT GetUserDatabase(IUserDatabase** users) override;
  HRESULT AppendSecurityClause(BSTR table, BSTR* sql) override;

 private:
  // The current user's GUID as a Jet literal; empty when there is none.
  std::string CurrentUserLiteral() const;

  HostContext* ctx_;
};

// One user as read from the Users table.
struct UserRecord {
  std::string guid;  // Jet literal
  std::string name;
  std::string displayName;
  SHORT level = 0;
  std::string groups;  // the group GUID literals one after another
  std::vector<std::string> groupLiterals;  // the same, one by one
};

class User : public DispatchObject<User, IUser> {
 public:
  explicit User(UserRecord record) : r_(std::move(record)) {}
  static const DispatchTable<User>& Dispatch();

  HRESULT GetGUID(BSTR* guid) override;
  HRESULT GetName(BSTR* name) override;
  HRESULT GetDisplayName(BSTR* name) override;
  HRESULT GetLevel(SHORT* level) override;
  HRESULT GetGroups(BSTR* groups) override;
  // Adds the user's GUID literal, keyed by itself, as the user picker fills a
  // collection; fails when the collection already holds the user.
  HRESULT FillCollection(IHostCollection* collection) override;

 private:
  UserRecord r_;
};

// The highest user level that holds every operation's right.
inline constexpr SHORT kHighestRightsLevel = 1;

class UserDatabase : public DispatchObject<UserDatabase, IUserDatabase, IPickChoices> {
 public:
  explicit UserDatabase(HostContext* ctx) : ctx_(ctx) {}
  static const DispatchTable<UserDatabase>& Dispatch();

  HRESULT GetDisplayText(BSTR userGuid, BSTR* text) override;
  HRESULT FindUser(BSTR userGuid, IUser** user) override;
  // The stand-in host's rights: users of level 0 (administrators) and 1
  // (managers) hold every operation's right, the others none.
  HRESULT GrantOperation(LONG group, LONG operation, BSTR name, VARIANT_BOOL* granted) override;
  // The groups of the user given last, as "(" + literals joined by ", " +
  // ")"; empty before a user is given and for a user without groups.
  HRESULT GetGroupListSQL(BSTR* sql) override;
  // Fails for a user the database does not hold.
  HRESULT SetUser(BSTR userGuid) override;
  // The user picker's entries: every user, by display name.
  HRESULT GetPickChoiceCount(LONG* count) override;
  HRESULT GetPickChoice(LONG index, BSTR* key, BSTR* text) override;
  // An entry's login name, by which the picker finds it too.
  HRESULT GetPickChoiceName(LONG index, BSTR* name) override;

 private:
  HostContext* ctx_;
  PickChoiceList choices_;
  UserRecord user_;
};

// Reads a user by GUID (any GUID form); false when there is none.
bool ReadUser(HostContext* ctx, const std::string& guid, UserRecord* out);

}  // namespace hostapp
