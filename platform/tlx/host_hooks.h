// What the platform libraries ask of the host's objects: the user's security
// clause for a table (asked of the WorkSpace) and the FROM and WHERE text of
// a contact filter (asked of the contact set's database connection, the
// ContactDatabase). The host's objects implement these interfaces.
#pragma once
#include "platform/com/dispatch.h"

struct ISecurityClauseProvider : IUnknown {
  static constexpr IID iid = MakeGuid("5A1D0101-0000-4000-8000-0000C05D0001");
  using Base = IUnknown;
  // Extends `sql` in place with the condition (starting " AND ") that limits
  // `table` ("Contacts") to the rows the current user may see.
  virtual HRESULT AppendSecurityClause(BSTR table, BSTR* sql) = 0;

 protected:
  ~ISecurityClauseProvider() = default;
};

struct IFilterClauseProvider : IUnknown {
  static constexpr IID iid = MakeGuid("5A1D0102-0000-4000-8000-0000C05D0001");
  using Base = IUnknown;
  // The FROM and WHERE text of a contact filter, for example
  // "FROM Contacts WHERE (Contacts.Company Like \"A*\")": the filter's
  // condition stands in parentheses. Fails for a filter it cannot read.
  virtual HRESULT GetWhereClause(BSTR filterText, BSTR* fromWhere) = 0;

 protected:
  ~IFilterClauseProvider() = default;
};

// What the platform's pickers offer, asked of the host's objects: the
// contact database lists its contacts for the contact picker, the user
// database its users for the user picker. Each entry is a key (the GUID
// literal) and the text the picker shows.
struct IPickChoices : IUnknown {
  static constexpr IID iid = MakeGuid("5A1D0103-0000-4000-8000-0000C05D0001");
  using Base = IUnknown;
  virtual HRESULT GetPickChoiceCount(LONG* count) = 0;
  // Entries count from 0; E_INVALIDARG past the last.
  virtual HRESULT GetPickChoice(LONG index, BSTR* key, BSTR* text) = 0;
  // A further word the entry is known by (a user's login name); empty when
  // none. Not abstract, so that lists without such words need not answer.
  virtual HRESULT GetPickChoiceName(LONG /*index*/, BSTR* name) {
    if (name) *name = nullptr;
    return E_NOTIMPL;
  }

 protected:
  ~IPickChoices() = default;
};
