/*
 * Checks the two calls that complete query text: one turns a contact filter into FROM and WHERE
 * text, the other adds a security condition to an SQL string. Small test objects play the host's
 * connection and work space. Each also implements the provider interface that does the actual
 * writing, and its answer field lets a test make the provider refuse. The filter call writes into
 * the caller's buffer, with one length that goes in as the room and comes out as the length of the
 * text. The security call changes the caller's string only when the provider succeeds.
 */
#include "platform/tlx/query_clauses.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/tlx/host_hooks.h"

namespace {

// A connection that turns a filter into a FROM and WHERE text, or refuses.
class FilterConnection
    : public DispatchObject<FilterConnection, IContactDatabase, IFilterClauseProvider> {
 public:
  static const DispatchTable<FilterConnection>& Dispatch() {
    static const DispatchTable<FilterConnection> table{};
    return table;
  }
  HRESULT GetDatabase(IHostDatabase**) override { return E_NOTIMPL; }
  HRESULT OpenResult(VARIANT, VARIANT, VARIANT, IHostContactResult**) override { return E_NOTIMPL; }
  HRESULT FindDocument(IHostQuery*, VARIANT, VARIANT, IHostContactResult**) override {
    return E_NOTIMPL;
  }
  HRESULT GetWorkSpace(IWorkSpace**) override { return E_NOTIMPL; }
  HRESULT GetUserDatabase(IUserDatabase**) override { return E_NOTIMPL; }

  // Result for the next requests. A failure is returned before fromWhere is written, though the
  // filter text has been recorded by then.
  HRESULT answer = S_OK;
  std::string asked;
  HRESULT GetWhereClause(BSTR filterText, BSTR* fromWhere) override {
    asked = BstrToString(filterText);
    if (FAILED(answer)) return answer;
    *fromWhere = SysAllocStdString("FROM Contacts WHERE (" + asked + ")");
    return S_OK;
  }
};

// Picks the database interface of an object that has two, so the call under test starts from there
// and not from the filter provider.
IContactDatabase* AsDatabase(FilterConnection* c) { return c; }

TEST(WhereClause, WritesTheFilterTextWithItsTerminator) {
  ComPtr<FilterConnection> connection = MakeCom<FilterConnection>();
  char buffer[kWhereClauseBufferSize];
  // With no zero byte in the buffer beforehand, a missing terminator would make the string
  // comparison fail.
  std::memset(buffer, 'x', sizeof buffer);
  int length = kWhereClauseBufferSize;
  ASSERT_EQ(
      TLX_GetWhereClause("Company Like \"A*\"", buffer, &length, AsDatabase(connection.Get())),
      S_OK);
  EXPECT_STREQ(buffer, "FROM Contacts WHERE (Company Like \"A*\")");
  // The length came in as the size of the buffer and goes out without the terminator.
  EXPECT_EQ(length, int(std::strlen(buffer)));
}

TEST(WhereClause, AnEmptyFilterGivesAnEmptyText) {
  char buffer[16] = "untouched";
  int length = sizeof buffer;
  // An empty filter needs no connection, so null is accepted here, while a filter with text gets
  // E_POINTER for it.
  ASSERT_EQ(TLX_GetWhereClause("", buffer, &length, nullptr), S_OK);
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(length, 0);
}

TEST(WhereClause, FailsWithoutTouchingTheBuffer) {
  ComPtr<FilterConnection> connection = MakeCom<FilterConnection>();
  // The text is 21 + 40 + 1 = 62 characters. A room of 62 fails for want of the terminator and 63
  // is just enough.
  const std::string filter(40, 'a');
  const std::string text = "FROM Contacts WHERE (" + filter + ")";
  struct Case {
    int room;
    HRESULT refusal;
    bool fails;
  };
  const Case cases[] = {{int(text.size()), S_OK, true},
                        {int(text.size()) + 1, S_OK, false},
                        {kWhereClauseBufferSize, E_INVALIDARG, true}};
  for (const Case& c : cases) {
    connection->answer = c.refusal;
    std::vector<char> buffer(size_t(c.room), 'x');
    int length = c.room;
    HRESULT hr =
        TLX_GetWhereClause(filter.c_str(), buffer.data(), &length, AsDatabase(connection.Get()));
    EXPECT_EQ(FAILED(hr), c.fails) << c.room;
    if (c.fails) {
      // Compares the whole buffer, so even a part of the text written before the failure would be
      // noticed.
      EXPECT_EQ(std::string(buffer.begin(), buffer.end()), std::string(size_t(c.room), 'x'));
      // The room needed, 63 here, is known only when the provider gave a text. After a refusal the
      // length is not checked.
      if (SUCCEEDED(c.refusal)) {
        EXPECT_EQ(length, int(text.size()) + 1) << "the room needed";
      }
    }
  }
}

TEST(WhereClause, RefusesBadArguments) {
  char buffer[8];
  int length = 0;
  // The connection is null in all three calls, yet a room of 0 and a missing buffer are reported
  // first. E_POINTER comes only once both of these are right.
  EXPECT_EQ(TLX_GetWhereClause("x", buffer, &length, nullptr), E_INVALIDARG);
  length = sizeof buffer;
  EXPECT_EQ(TLX_GetWhereClause("x", nullptr, &length, nullptr), E_INVALIDARG);
  EXPECT_EQ(TLX_GetWhereClause("x", buffer, &length, nullptr), E_POINTER);
}

class SecureWorkSpace
    : public DispatchObject<SecureWorkSpace, IWorkSpace, ISecurityClauseProvider> {
 public:
  static const DispatchTable<SecureWorkSpace>& Dispatch() {
    static const DispatchTable<SecureWorkSpace> table{};
    return table;
  }
  HRESULT GetCurrentUser(IUser**) override { return E_NOTIMPL; }
  HRESULT GetContactDatabase(IContactDatabase**) override { return E_NOTIMPL; }

  HRESULT answer = S_OK;
  HRESULT AppendSecurityClause(BSTR table, BSTR* sql) override {
    if (FAILED(answer)) return answer;
    // The new text is put together in a string of its own, because SysReAllocString replaces the
    // BSTR that it is built from.
    const std::string extended =
        BstrToString(*sql) + " AND " + BstrToString(table) + ".Private = 0";
    SysReAllocString(sql, extended.c_str());
    return S_OK;
  }
};

TEST(SecurityClause, ExtendsTheTextOrKeepsIt) {
  ComPtr<SecureWorkSpace> workSpace = MakeCom<SecureWorkSpace>();
  IWorkSpace* asWorkSpace = workSpace.Get();
  std::string sql = "SELECT * FROM Contacts WHERE x = 1";
  ASSERT_EQ(TLX_GetUserSecurityClauseHook(asWorkSpace, "Contacts", &sql), S_OK);
  EXPECT_EQ(sql, "SELECT * FROM Contacts WHERE x = 1 AND Contacts.Private = 0");
  // The string already holds the clause from the first call. A refusal must leave it as it is,
  // neither emptied nor extended twice.
  workSpace->answer = E_ACCESSDENIED;
  EXPECT_EQ(TLX_GetUserSecurityClauseHook(asWorkSpace, "Contacts", &sql), E_ACCESSDENIED);
  EXPECT_EQ(sql, "SELECT * FROM Contacts WHERE x = 1 AND Contacts.Private = 0");
  EXPECT_EQ(TLX_GetUserSecurityClauseHook(nullptr, "Contacts", &sql), E_POINTER);
}

}  // namespace
