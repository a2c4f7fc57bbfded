// The contact database object the host hands out: the way to the database's
// name, results for queries, the workspace and users, action templates, and
// the FROM and WHERE text of a contact filter.
#pragma once
#include "hostapp/host_context.h"
#include "hostapp/objects/pick_choices.h"
#include "platform/tlx/host_hooks.h"

namespace hostapp {

class ContactDatabase : public DispatchObject<ContactDatabase, IContactDatabase,
                                              IFilterClauseProvider, IPickChoices> {
 public:
  explicit ContactDatabase(HostContext* ctx) : ctx_(ctx) {}
  static const DispatchTable<ContactDatabase>& Dispatch();

  HRESULT GetDatabase(IHostDatabase** database) override;
  HRESULT OpenResult(VARIANT a, VARIANT b, VARIANT c, IHostContactResult** result) override;
  HRESULT FindDocument(IHostQuery* query, VARIANT a, VARIANT b,
                       IHostContactResult** result) override;
  HRESULT GetWorkSpace(IWorkSpace** workspace) override;
  HRESULT GetUserDatabase(IUserDatabase** users) override;
  // Criteria "(ActionTemplateGUID) = {guid {...}}" only (E_INVALIDARG for
  // others); fails when no template has that GUID.
  HRESULT FindTemplates(VARIANT criteria, VARIANT, VARIANT, IDispatch** list) override;
  HRESULT GetWhereClause(BSTR filterText, BSTR* fromWhere) override;
  // Fails while the host withholds it (`preference none`).
  HRESULT GetPrefHelper(IPrefHelper** preferences) override;
  // The contact's name; empty for a contact that does not exist.
  HRESULT GetContactDisplayName(BSTR contactGuid, LONG form, LONG a, LONG b, BSTR* name) override;
  // The contact picker's entries: every contact, by name.
  HRESULT GetPickChoiceCount(LONG* count) override;
  HRESULT GetPickChoice(LONG index, BSTR* key, BSTR* text) override;

 private:
  HostContext* ctx_;
  PickChoiceList choices_;
};

// The database behind the contact database object, and its connection, whose
// name is the database file's path.
class HostDatabase : public DispatchObject<HostDatabase, IHostDatabase> {
 public:
  explicit HostDatabase(HostContext* ctx) : ctx_(ctx) {}
  static const DispatchTable<HostDatabase>& Dispatch();
  HRESULT GetConnection(IHostConnection** connection) override;

 private:
  HostContext* ctx_;
};

class HostConnection : public DispatchObject<HostConnection, IHostConnection> {
 public:
  explicit HostConnection(HostContext* ctx) : ctx_(ctx) {}
  static const DispatchTable<HostConnection>& Dispatch();
  HRESULT GetName(BSTR* name) override;

 private:
  HostContext* ctx_;
};

}  // namespace hostapp
