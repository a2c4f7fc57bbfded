// The contact database object and the two small objects on the way to the
// database's name.
#include "hostapp/objects/contact_database.h"

#include "hostapp/objects/preferences.h"

#include "hostapp/db/contact_db.h"
#include "hostapp/db/jet_sql.h"
#include "hostapp/objects/action_templates.h"
#include "hostapp/objects/contact_result.h"
#include "hostapp/objects/dispatch_util.h"
#include "hostapp/objects/host_objects.h"

namespace hostapp {
namespace {

// The object a VARIANT argument holds, also by reference; null otherwise.
IUnknown* ObjectIn(const VARIANT& v) {
  // Follows one VARIANT reference, then accepts an object held directly or through a pointer. No
  // reference is added to the result, so it may be used only while the argument still holds the
  // object.
  const VARIANT* p = &v;
  if (p->vt == (VT_VARIANT | VT_BYREF)) p = p->pvarVal;
  if (!p) return nullptr;
  switch (p->vt) {
    case VT_DISPATCH:
      return p->pdispVal;
    case VT_UNKNOWN:
      return p->punkVal;
    case VT_DISPATCH | VT_BYREF:
      return p->ppdispVal ? *p->ppdispVal : nullptr;
    case VT_UNKNOWN | VT_BYREF:
      return p->ppunkVal ? *p->ppunkVal : nullptr;
    default:
      return nullptr;
  }
}

// The fixed set keeps trimming independent of the locale, unlike isspace.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

// Makes a new HostDatabase at each call, which the caller owns. GetDatabase, GetConnection and
// GetName together lead to the database's path.
HRESULT ContactDatabase::GetDatabase(IHostDatabase** database) {
  if (!database) return E_POINTER;
  *database = new HostDatabase(ctx_);
  return S_OK;
}

HRESULT ContactDatabase::OpenResult(VARIANT a, VARIANT b, VARIANT c, IHostContactResult** result) {
  if (!result) return E_POINTER;
  *result = nullptr;
  ComPtr<HostContactResult> opened = MakeCom<HostContactResult>(ctx_);
  // A query handed in with the call is run at once, so that its rows can be
  // read without a Run.
  for (const VARIANT* arg : {&a, &b, &c}) {
    // The first argument that holds a query decides, whichever of the three it is, and later ones
    // are not looked at. With none, the result is handed out without having been run.
    if (ComPtr<IHostQuery> query = QueryAs<IHostQuery>(ObjectIn(*arg))) {
      HRESULT hr = opened->Run(query.Get());
      // Returning here leaves the caller's pointer null, and the ComPtr releases the unfinished
      // result.
      if (FAILED(hr)) return hr;
      break;
    }
  }
  *result = opened.Detach();
  return S_OK;
}

// Depends on the context's preferencesOffered flag. When it is off, the caller gets E_FAIL and a
// null pointer.
HRESULT ContactDatabase::GetPrefHelper(IPrefHelper** preferences) {
  if (!preferences) return E_POINTER;
  *preferences = nullptr;
  if (!ctx_->preferencesOffered) return E_FAIL;
  *preferences = MakeCom<PrefHelper>(ctx_).Detach();
  return S_OK;
}

// A contact that cannot be loaded gives an empty name with S_OK, so callers cannot tell it from a
// contact without a name by the return code. The three numbers are not read.
HRESULT ContactDatabase::GetContactDisplayName(BSTR contactGuid, LONG, LONG, LONG, BSTR* name) {
  if (!name) return E_POINTER;
  *name = nullptr;
  std::string text;
  if (ComPtr<IContact> contact = LoadContact(ctx_, BstrToString(contactGuid))) {
    Bstr found;
    if (SUCCEEDED(contact->GetName(found.Put()))) text = found.Str();
  }
  *name = SysAllocStdString(text);
  return *name ? S_OK : E_OUTOFMEMORY;
}

// Unlike OpenResult, this needs a query and fails with E_POINTER without one. The result is given
// out only after Run has succeeded, and the two VARIANT arguments are not read.
HRESULT ContactDatabase::FindDocument(IHostQuery* query, VARIANT, VARIANT,
                                      IHostContactResult** result) {
  if (!result) return E_POINTER;
  *result = nullptr;
  if (!query) return E_POINTER;
  ComPtr<HostContactResult> found = MakeCom<HostContactResult>(ctx_);
  HRESULT hr = found->Run(query);
  // The result pointer is still null here, so a failed run hands out nothing.
  if (FAILED(hr)) return hr;
  *result = found.Detach();
  return S_OK;
}

HRESULT ContactDatabase::GetWorkSpace(IWorkSpace** workspace) {
  if (!workspace) return E_POINTER;
  *workspace = CreateWorkSpace(ctx_).Detach();
  return S_OK;
}

// The count and the entries both go through choices_ with the same reader. Changing
// ReadContactChoices in only one of the two methods would make them describe different lists.
HRESULT ContactDatabase::GetPickChoiceCount(LONG* count) {
  return choices_.Count(ctx_, ReadContactChoices, count);
}

HRESULT ContactDatabase::GetPickChoice(LONG index, BSTR* key, BSTR* text) {
  return choices_.Entry(ctx_, ReadContactChoices, index, key, text);
}

HRESULT ContactDatabase::GetUserDatabase(IUserDatabase** users) {
  if (!users) return E_POINTER;
  *users = CreateUserDatabase(ctx_).Detach();
  return S_OK;
}

// Only the criteria count; the other two arguments are accepted and not read.
HRESULT ContactDatabase::FindTemplates(VARIANT criteria, VARIANT, VARIANT, IDispatch** list) {
  return FindActionTemplates(ctx_, criteria, list);
}

// Turns a filter into the tail of a SELECT on Contacts. " Branch = 'X' " becomes "FROM Contacts
// WHERE (Branch = 'X')".
HRESULT ContactDatabase::GetWhereClause(BSTR filterText, BSTR* fromWhere) {
  if (!fromWhere) return E_POINTER;
  *fromWhere = nullptr;
  std::string filter = BstrToString(filterText);
  while (!filter.empty() && IsBlank(filter.back())) filter.pop_back();
  size_t start = 0;
  while (start < filter.size() && IsBlank(filter[start])) ++start;
  filter.erase(0, start);
  // A filter that is empty or all blanks would leave empty parentheses, which is no valid
  // condition.
  if (filter.empty()) return E_INVALIDARG;
  // The condition must read on its own (balanced, one expression), so that
  // inside the parentheses it cannot reach the caller's own condition.
  std::string translated, why;
  // The translation serves only as a check. The clause is built from the trimmed filter, so it
  // stays in the Jet dialect that the caller wrote.
  if (!TranslateJetCondition(filter, &translated, &why)) return E_INVALIDARG;
  *fromWhere = SysAllocStdString("FROM Contacts WHERE (" + filter + ")");
  return *fromWhere ? S_OK : E_OUTOFMEMORY;
}

// Each call makes a new connection object around the same context; no database is opened by it.
HRESULT HostDatabase::GetConnection(IHostConnection** connection) {
  if (!connection) return E_POINTER;
  *connection = new HostConnection(ctx_);
  return S_OK;
}

// The connection's name is the path of the open database. Without a database the call fails and
// the name is null.
HRESULT HostConnection::GetName(BSTR* name) {
  if (!name) return E_POINTER;
  *name = nullptr;
  if (!ctx_->db) return E_FAIL;
  *name = SysAllocStdString(ctx_->db->Path());
  return S_OK;
}

const DispatchTable<ContactDatabase>& ContactDatabase::Dispatch() {
  using Self = ContactDatabase;
  // The late-bound side of the methods above. Each entry calls the typed method, wraps what it
  // gives in the result Variant and then releases the local reference. The null checks matter
  // because a failed call leaves the local pointer null.
  static const DispatchTable<Self> table{
      Getter<Self>(1, "GetDatabase",
                   [](Self& s, const DispArgs&, Variant* r) {
                     IHostDatabase* db = nullptr;
                     HRESULT hr = s.GetDatabase(&db);
                     // The cast picks the IDispatch side of the object, through which a script can
                     // go on calling it.
                     if (SUCCEEDED(hr)) *r = Variant(static_cast<IDispatch*>(db));
                     if (db) db->Release();
                     return hr;
                   }),
      Method<Self>(2, "OpenResult",
                   [](Self& s, const DispArgs& a, Variant* r) {
                     IHostContactResult* result = nullptr;
                     HRESULT hr = s.OpenResult(ArgOrMissing(a, 0), ArgOrMissing(a, 1),
                                               ArgOrMissing(a, 2), &result);
                     if (SUCCEEDED(hr)) *r = Variant(static_cast<IDispatch*>(result));
                     if (result) result->Release();
                     return hr;
                   }),
      Method<Self>(3, "FindDocument",
                   [](Self& s, const DispArgs& a, Variant* r) {
                     // The ComPtr holds the query until FindDocument has run it. If it is null,
                     // FindDocument answers E_POINTER.
                     ComPtr<IHostQuery> query = ArgObject<IHostQuery>(a, 0);
                     IHostContactResult* result = nullptr;
                     HRESULT hr = s.FindDocument(query.Get(), ArgOrMissing(a, 1),
                                                 ArgOrMissing(a, 2), &result);
                     if (SUCCEEDED(hr)) *r = Variant(static_cast<IDispatch*>(result));
                     if (result) result->Release();
                     return hr;
                   }),
      Getter<Self>(4, "GetWorkSpace",
                   [](Self& s, const DispArgs&, Variant* r) {
                     IWorkSpace* ws = nullptr;
                     HRESULT hr = s.GetWorkSpace(&ws);
                     if (SUCCEEDED(hr)) *r = Variant(static_cast<IDispatch*>(ws));
                     if (ws) ws->Release();
                     return hr;
                   }),
      Getter<Self>(5, "GetUserDatabase",
                   [](Self& s, const DispArgs&, Variant* r) {
                     IUserDatabase* users = nullptr;
                     HRESULT hr = s.GetUserDatabase(&users);
                     if (SUCCEEDED(hr)) *r = Variant(static_cast<IDispatch*>(users));
                     if (users) users->Release();
                     return hr;
                   }),
      Method<Self>(6, "GetWhereClause",
                   [](Self& s, const DispArgs& a, Variant* r) {
                     Bstr filter;
                     // An argument that cannot be had as text ends the call with its own error,
                     // before any clause is built.
                     HRESULT hr = ArgBstr(a, 0, &filter);
                     if (FAILED(hr)) return hr;
                     BSTR text = nullptr;
                     hr = s.GetWhereClause(filter.Get(), &text);
                     // The string passes to AdoptBstr, so it is not freed here, unlike the objects
                     // above, which are released.
                     if (SUCCEEDED(hr)) *r = AdoptBstr(text);
                     return hr;
                   }),
      Method<Self>(7, "FindTemplates",
                   [](Self& s, const DispArgs& a, Variant* r) {
                     IDispatch* list = nullptr;
                     // Goes through the typed method, so the codes of FindActionTemplates,
                     // E_INVALIDARG for unreadable criteria and E_FAIL for no match, reach the
                     // script unchanged.
                     HRESULT hr = s.FindTemplates(ArgOrMissing(a, 0), ArgOrMissing(a, 1),
                                                  ArgOrMissing(a, 2), &list);
                     if (SUCCEEDED(hr)) *r = Variant(list);
                     if (list) list->Release();
                     return hr;
                   }),
  };
  return table;
}

const DispatchTable<HostDatabase>& HostDatabase::Dispatch() {
  using Self = HostDatabase;
  // The middle step to the database's name: its one member gives the connection object.
  static const DispatchTable<Self> table{
      Getter<Self>(1, "GetConnection",
                   [](Self& s, const DispArgs&, Variant* r) {
                     IHostConnection* c = nullptr;
                     HRESULT hr = s.GetConnection(&c);
                     if (SUCCEEDED(hr)) *r = Variant(static_cast<IDispatch*>(c));
                     if (c) c->Release();
                     return hr;
                   }),
  };
  return table;
}

const DispatchTable<HostConnection>& HostConnection::Dispatch() {
  using Self = HostConnection;
  // The last step: GetName gives the path as text, so this entry has a string to pass on and no
  // object to release.
  static const DispatchTable<Self> table{
      Getter<Self>(1, "GetName",
                   [](Self& s, const DispArgs&, Variant* r) {
                     BSTR name = nullptr;
                     HRESULT hr = s.GetName(&name);
                     if (SUCCEEDED(hr)) *r = AdoptBstr(name);
                     return hr;
                   }),
  };
  return table;
}

// Adopt takes over the reference that the new object starts with. The context pointer is passed on
// to the objects this one creates.
ComPtr<IContactDatabase> CreateContactDatabase(HostContext* ctx) {
  return ComPtr<IContactDatabase>::Adopt(new ContactDatabase(ctx));
}

}  // namespace hostapp
