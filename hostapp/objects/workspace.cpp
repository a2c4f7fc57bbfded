// The workspace, its users and the security clause: a contact is seen by
// everybody unless it is private, and a private one by its owner only.
#include "hostapp/objects/workspace.h"

#include "hostapp/db/contact_db.h"
#include "hostapp/db/guid_text.h"
#include "hostapp/objects/dispatch_util.h"
#include "hostapp/objects/field_name.h"
#include "hostapp/objects/host_objects.h"

namespace hostapp {
namespace {

// A column that is not VT_BSTR, a NULL one included, reads as empty text, so a user without a
// display name can still be loaded.
std::string TextOf(const Variant& v) { return v.vt == VT_BSTR ? BstrToString(v.bstrVal) : ""; }

// The caller owns the string handed out and frees it with SysFreeString. A null allocation is
// reported as lack of memory.
HRESULT OutText(const std::string& text, BSTR* out) {
  if (!out) return E_POINTER;
  *out = SysAllocStdString(text);
  return *out ? S_OK : E_OUTOFMEMORY;
}

}  // namespace

// Two queries build the record: the user's own row, then the group memberships. `*out` is assigned
// only after both have worked, so a failure leaves the caller's record as it was. False also
// stands for a closed database, a malformed GUID or a failed query, and callers cannot tell these
// from an unknown user.
bool ReadUser(HostContext* ctx, const std::string& guid, UserRecord* out) {
  std::string literal;
  if (!ctx->db || !NormalizeGuidLiteral(guid, &literal)) return false;
  std::vector<std::string> columns;
  std::vector<std::vector<Variant>> rows;
  // The literal was checked, so it can stand in the text.
  if (!ctx->db->Query("SELECT UserGUID, UserName, DisplayName, Level FROM Users "
                      "WHERE UserGUID = " +
                          literal,
                      &columns, &rows, nullptr) ||
      rows.empty())
    return false;
  UserRecord r;
  // The indexes follow the column order of the SELECT above, so change both together.
  r.guid = TextOf(rows[0][0]);
  r.name = TextOf(rows[0][1]);
  r.displayName = TextOf(rows[0][2]);
  r.level = rows[0][3].vt == VT_I2 ? rows[0][3].iVal : SHORT(0);
  // This query is handed the same two vectors, so the user's columns have to be copied out before
  // it runs. The ORDER BY gives the groups the same order on each read.
  if (!ctx->db->Query("SELECT GroupGUID FROM UserGroupMembers WHERE UserGUID = " + literal +
                          " ORDER BY GroupGUID",
                      &columns, &rows, nullptr))
    return false;
  // A user without memberships gives no rows here. Both group fields then stay empty and the read
  // still succeeds.
  for (const auto& row : rows) {
    r.groups += TextOf(row[0]);
    r.groupLiterals.push_back(TextOf(row[0]));
  }
  *out = std::move(r);
  return true;
}

namespace {

// The current user's GUID as a Jet literal; empty when there is none.
std::string CurrentUserLiteralOf(HostContext* ctx) {
  std::string literal;
  // The database's default user is asked for only while the context names nobody. A context GUID
  // that is set but malformed gives an empty literal and does not fall back to the default.
  const std::string guid =
      ctx->currentUserGuid.empty() && ctx->db ? ctx->db->DefaultUserGuid() : ctx->currentUserGuid;
  return NormalizeGuidLiteral(guid, &literal) ? literal : "";
}

}  // namespace

// The work is in a free function because UserDatabase::GrantOperation needs the same answer and
// has only the context.
std::string WorkSpace::CurrentUserLiteral() const { return CurrentUserLiteralOf(ctx_); }

// The user is read anew on each call, and the object returned is a snapshot: later changes in the
// Users table do not reach it. The caller receives the reference and must release it.
HRESULT WorkSpace::GetCurrentUser(IUser** user) {
  if (!user) return E_POINTER;
  *user = nullptr;
  UserRecord record;
  if (!ReadUser(ctx_, CurrentUserLiteral(), &record)) return E_FAIL;
  *user = new User(std::move(record));
  return S_OK;
}

HRESULT WorkSpace::GetContactDatabase(IContactDatabase** database) {
  if (!database) return E_POINTER;
  *database = CreateContactDatabase(ctx_).Detach();
  return S_OK;
}

// Each call makes a separate UserDatabase. A user given to one through SetUser is therefore
// unknown to the next, so keep the same object for SetUser and GetGroupListSQL.
HRESULT WorkSpace::GetUserDatabase(IUserDatabase** users) {
  if (!users) return E_POINTER;
  *users = CreateUserDatabase(ctx_).Detach();
  return S_OK;
}

// `*sql` is replaced on success and stays the caller's own, unchanged, on failure. The added text
// starts with AND, so the query passed in must already end inside a WHERE condition: "... WHERE X
// = 1" becomes "... WHERE X = 1 AND (...)". The brackets matter because AND binds tighter than OR;
// without them the user's own contacts would match whatever X is.
HRESULT WorkSpace::AppendSecurityClause(BSTR table, BSTR* sql) {
  if (!sql) return E_POINTER;
  // The clause names columns of Contacts, so it would make no sense for another table.
  if (!SameFieldName(BstrToString(table), "Contacts")) return E_INVALIDARG;
  const std::string user = CurrentUserLiteral();
  // With no user to compare owners with, the call fails instead of returning the query
  // unrestricted.
  if (user.empty()) return E_FAIL;
  // Jet dialect: the caller hands the text on to a query.
  const std::string extended =
      BstrToString(*sql) + " AND (Contacts.Private = False OR Contacts.OwnerGUID = " + user + ")";
  // The new string is allocated before the old one is freed, so running out of memory leaves
  // `*sql` valid.
  BSTR replacement = SysAllocStdString(extended);
  if (!replacement) return E_OUTOFMEMORY;
  SysFreeString(*sql);
  *sql = replacement;
  return S_OK;
}

HRESULT User::GetGUID(BSTR* guid) { return OutText(r_.guid, guid); }
HRESULT User::GetName(BSTR* name) { return OutText(r_.name, name); }
HRESULT User::GetDisplayName(BSTR* name) { return OutText(r_.displayName, name); }
HRESULT User::GetGroups(BSTR* groups) { return OutText(r_.groups, groups); }

HRESULT User::FillCollection(IHostCollection* collection) {
  if (!collection) return E_POINTER;
  const Variant guid(r_.guid);
  const Variant none = Variant::Missing();
  return collection->Add(guid, guid, none, none);
}

HRESULT User::GetLevel(SHORT* level) {
  if (!level) return E_POINTER;
  *level = r_.level;
  return S_OK;
}

// E_INVALIDARG covers every failed read, a closed database as well as an unknown user. `*text` is
// null in those cases.
HRESULT UserDatabase::GetDisplayText(BSTR userGuid, BSTR* text) {
  if (!text) return E_POINTER;
  *text = nullptr;
  UserRecord record;
  if (!ReadUser(ctx_, BstrToString(userGuid), &record)) return E_INVALIDARG;
  return OutText(record.displayName, text);
}

// The three picker calls pass the same reader to the one list. Keep it so, as an index counted by
// one call is used in the others.
HRESULT UserDatabase::GetPickChoiceCount(LONG* count) {
  return choices_.Count(ctx_, ReadUserChoices, count);
}

HRESULT UserDatabase::GetPickChoice(LONG index, BSTR* key, BSTR* text) {
  return choices_.Entry(ctx_, ReadUserChoices, index, key, text);
}

HRESULT UserDatabase::GetPickChoiceName(LONG index, BSTR* name) {
  return choices_.Name(ctx_, ReadUserChoices, index, name);
}

// Group, operation and name are ignored: the answer depends on the current user's level alone, not
// on the user given to SetUser. A lower number means more rights, so level 1 is granted and level
// 2 is not. The answer is set to false before the read, so a failed call never leaves a grant
// behind.
HRESULT UserDatabase::GrantOperation(LONG, LONG, BSTR, VARIANT_BOOL* granted) {
  if (!granted) return E_POINTER;
  *granted = VARIANT_FALSE;
  UserRecord record;
  if (!ReadUser(ctx_, CurrentUserLiteralOf(ctx_), &record)) return E_FAIL;
  *granted = record.level <= kHighestRightsLevel ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}

// Works from the record SetUser stored, without a query. Literals A and B give "(A, B)". No groups
// give empty text and not "()", which SQL does not accept after IN, so a caller must test for
// empty before adding the list to a query.
HRESULT UserDatabase::GetGroupListSQL(BSTR* sql) {
  if (!sql) return E_POINTER;
  std::string list;
  for (const std::string& group : user_.groupLiterals) list += (list.empty() ? "" : ", ") + group;
  return OutText(list.empty() ? list : "(" + list + ")", sql);
}

// The record is read into a local first, so a failed call keeps the former user and groups.
// Memberships changed later are seen only after another SetUser.
HRESULT UserDatabase::SetUser(BSTR userGuid) {
  UserRecord record;
  if (!ReadUser(ctx_, BstrToString(userGuid), &record)) return E_INVALIDARG;
  user_ = std::move(record);
  return S_OK;
}

HRESULT UserDatabase::FindUser(BSTR userGuid, IUser** user) {
  if (!user) return E_POINTER;
  *user = LoadUser(ctx_, BstrToString(userGuid)).Detach();
  return *user ? S_OK : E_INVALIDARG;
}

namespace {

// The getter is a template argument, so each use is a plain function that fits a table entry.
// AdoptBstr takes over the string, which must not be freed here as well.
template <class T, HRESULT (T::*Get)(BSTR*)>
HRESULT TextGetter(T& self, const DispArgs&, Variant* r) {
  BSTR text = nullptr;
  HRESULT hr = (self.*Get)(&text);
  if (SUCCEEDED(hr)) *r = AdoptBstr(text);
  return hr;
}

}  // namespace

const DispatchTable<WorkSpace>& WorkSpace::Dispatch() {
  using Self = WorkSpace;
  // Built once, on the first call, and shared by all objects of the class. The handlers therefore
  // capture nothing and get their object as an argument. The numbers are dispatch IDs that callers
  // may hold on to, so keep them when adding members.
  static const DispatchTable<Self> table{
      Getter<Self>(1, "GetCurrentUser",
                   [](Self& s, const DispArgs&, Variant* r) {
                     IUser* user = nullptr;
                     HRESULT hr = s.GetCurrentUser(&user);
                     if (SUCCEEDED(hr)) *r = Variant(static_cast<IDispatch*>(user));
                     // GetCurrentUser handed over a reference, and this handler has to give it up
                     // again.
                     if (user) user->Release();
                     return hr;
                   }),
      Getter<Self>(2, "GetContactDatabase",
                   [](Self& s, const DispArgs&, Variant* r) {
                     IContactDatabase* db = nullptr;
                     HRESULT hr = s.GetContactDatabase(&db);
                     if (SUCCEEDED(hr)) *r = Variant(static_cast<IDispatch*>(db));
                     if (db) db->Release();
                     return hr;
                   }),
      Method<Self>(3, "AppendSecurityClause",
                   [](Self& s, const DispArgs& a, Variant* r) {
                     Bstr table, sql;
                     HRESULT hr = ArgBstr(a, 0, &table);
                     if (SUCCEEDED(hr)) hr = ArgBstr(a, 1, &sql);
                     if (FAILED(hr)) return hr;
                     // Detached because AppendSecurityClause may free this string and put another
                     // in its place; the Bstr would otherwise free it a second time. Whichever
                     // string `text` holds afterwards belongs to this handler, which passes it to
                     // the result or frees it.
                     BSTR text = sql.Detach();
                     hr = s.AppendSecurityClause(table.Get(), &text);
                     if (SUCCEEDED(hr))
                       *r = AdoptBstr(text);
                     else
                       SysFreeString(text);
                     return hr;
                   }),
      Getter<Self>(4, "GetUserDatabase",
                   [](Self& s, const DispArgs&, Variant* r) {
                     IUserDatabase* users = nullptr;
                     HRESULT hr = s.GetUserDatabase(&users);
                     if (SUCCEEDED(hr)) *r = Variant(static_cast<IDispatch*>(users));
                     if (users) users->Release();
                     return hr;
                   }),
  };
  return table;
}

const DispatchTable<User>& User::Dispatch() {
  using Self = User;
  static const DispatchTable<Self> table{
      Getter<Self>(1, "GetGUID", TextGetter<Self, &Self::GetGUID>),
      Getter<Self>(2, "GetName", TextGetter<Self, &Self::GetName>),
      Getter<Self>(3, "GetDisplayName", TextGetter<Self, &Self::GetDisplayName>),
      Getter<Self>(4, "GetLevel",
                   [](Self& s, const DispArgs&, Variant* r) {
                     SHORT level = 0;
                     HRESULT hr = s.GetLevel(&level);
                     if (SUCCEEDED(hr)) *r = Variant(level);
                     return hr;
                   }),
      Getter<Self>(5, "GetGroups", TextGetter<Self, &Self::GetGroups>),
      Method<Self>(6, "FillCollection",
                   [](Self& s, const DispArgs& a, Variant*) {
                     // An argument that yields no collection ends as E_INVALIDARG before
                     // FillCollection is called.
                     ComPtr<IHostCollection> collection = ArgObject<IHostCollection>(a, 0);
                     return collection ? s.FillCollection(collection.Get()) : E_INVALIDARG;
                   }),
  };
  return table;
}

const DispatchTable<UserDatabase>& UserDatabase::Dispatch() {
  using Self = UserDatabase;
  // Only these two members have an entry by name. The rights, group list and picker calls are made
  // through the interfaces.
  static const DispatchTable<Self> table{
      Method<Self>(1, "GetDisplayText",
                   [](Self& s, const DispArgs& a, Variant* r) {
                     Bstr guid;
                     HRESULT hr = ArgBstr(a, 0, &guid);
                     if (FAILED(hr)) return hr;
                     BSTR text = nullptr;
                     hr = s.GetDisplayText(guid.Get(), &text);
                     if (SUCCEEDED(hr)) *r = AdoptBstr(text);
                     return hr;
                   }),
      Method<Self>(2, "FindUser",
                   [](Self& s, const DispArgs& a, Variant* r) {
                     Bstr guid;
                     HRESULT hr = ArgBstr(a, 0, &guid);
                     if (FAILED(hr)) return hr;
                     IUser* user = nullptr;
                     hr = s.FindUser(guid.Get(), &user);
                     if (SUCCEEDED(hr)) *r = Variant(static_cast<IDispatch*>(user));
                     if (user) user->Release();
                     return hr;
                   }),
  };
  return table;
}

ComPtr<IWorkSpace> CreateWorkSpace(HostContext* ctx) {
  // Adopt takes over the reference the new object starts with, without adding one that nobody
  // would release.
  return ComPtr<IWorkSpace>::Adopt(new WorkSpace(ctx));
}

ComPtr<IUserDatabase> CreateUserDatabase(HostContext* ctx) {
  return ComPtr<IUserDatabase>::Adopt(new UserDatabase(ctx));
}

// Null when ReadUser fails for whatever reason; FindUser turns that into E_INVALIDARG.
ComPtr<IUser> LoadUser(HostContext* ctx, const std::string& guid) {
  UserRecord record;
  if (!ReadUser(ctx, guid, &record)) return nullptr;
  return ComPtr<IUser>::Adopt(new User(std::move(record)));
}

}  // namespace hostapp
