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
