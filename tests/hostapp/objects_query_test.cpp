/*
 * Tests the path from SQL text to rows and objects: a query takes the text, a result runs it, and
 * its rows are read as fields, contacts or documents. Two hooks that complete SQL are checked both
 * for their exact text and by running it on the demo data: the security clause, which depends on
 * the current user, and the filter clause. The remaining tests follow the host objects to the
 * database, user and contacts, and create classes by id and name. The context in ctx_ is shared by
 * all objects of a test, so changing its user or filter text affects later calls.
 */
#include <gtest/gtest.h>

#include "hostapp/objects/host_objects.h"
#include "objects_fixture.h"
#include "platform/com/creation.h"
#include "platform/tlx/host_hooks.h"

namespace hostapp {
namespace {

class QueryTest : public DemoDatabaseTest {
 protected:
  // OpenResult with all its options missing gives a result that has not run anything yet; Run then
  // executes the query on it. The expectations are not fatal, because the function returns a
  // value.
  ComPtr<IHostContactResult> Run(IHostQuery* query) {
    ComPtr<IContactDatabase> database = CreateContactDatabase(&ctx_);
    ComPtr<IHostContactResult> result;
    const Variant none = Variant::Missing();
    EXPECT_EQ(database->OpenResult(none, none, none, result.Put()), S_OK);
    EXPECT_EQ(result->Run(query), S_OK);
    return result;
  }
  // Runs one SQL text through a query and a result and gives one column.
  std::vector<std::string> RunSql(const std::string& sql, const char* column) {
    ComPtr<IHostQuery> query = CreateHostQuery(&ctx_);
    EXPECT_EQ(query->SetSQL(Bstr(sql).Get()), S_OK) << sql;
    ComPtr<IHostContactResult> result = Run(query.Get());
    std::vector<std::string> values;
    // Starting at the end means a result that never answers cannot start the loop, and a failing
    // GetEnd stops it.
    VARIANT_BOOL end = VARIANT_TRUE;
    while (SUCCEEDED(result->GetEnd(&end)) && !end) {
      VARIANT v;
      // Fields are fetched by column name from the current row; MoveNext below has to follow, or
      // the loop would read the same row for ever.
      EXPECT_EQ(result->GetField(Bstr(column).Get(), &v), S_OK);
      values.push_back(ValueToText(Variant::Adopt(&v)));
      result->MoveNext();
    }
    return values;
  }
  std::string SecurityClause(const std::string& sql) {
    ComPtr<ISecurityClauseProvider> hook =
        QueryAs<ISecurityClauseProvider>(CreateWorkSpace(&ctx_).Get());
    EXPECT_TRUE(hook);
    // The hook takes the text in and out and may replace it, so the string is allocated here and
    // adopted only after the call, when the pointer is final.
    BSTR text = SysAllocStdString(sql);
    EXPECT_EQ(hook->AppendSecurityClause(Bstr("Contacts").Get(), &text), S_OK);
    return Bstr::Adopt(text).Str();
  }
  // Calls a method the late-bound way, first its name to an id and then the id, so the tests using
  // it also check that the object publishes that name.
  static std::string Text(IDispatch* object, const char* method) {
    DispatchDriver d(object);
    DISPID id;
    Variant v;
    EXPECT_EQ(d.GetIdOfName(method, &id), S_OK) << method;
    EXPECT_EQ(d.CallMethod(id, {}, &v), S_OK) << method;
    return v.Str();
  }
  static std::string C(int n) { return DemoGuid("C0000000", n); }
};

TEST_F(QueryTest, SecurityClauseHidesOtherUsersPrivateContacts) {
  const std::string sql = SecurityClause("SELECT ConGUID FROM Contacts WHERE EntityType = 0");
  // The condition is joined with AND and its own OR stays in parentheses, so it can only narrow
  // the query. The GUID is that of the default user set by the fixture.
  EXPECT_EQ(sql,
            "SELECT ConGUID FROM Contacts WHERE EntityType = 0 AND (Contacts.Private = False "
            "OR Contacts.OwnerGUID = {guid {A0000000-0000-4000-8000-000000000001}})");
  const auto admin = RunSql(sql, "ConGUID");
  // Seven contacts are visible here and eight to the owner below; the one that differs is the
  // private contact 32.
  EXPECT_EQ(admin.size(), 7u);
  EXPECT_EQ(std::count(admin.begin(), admin.end(), C(32)), 0);

  // The clause has to be built again after this change, because the user's GUID is written into
  // its text.
  ctx_.currentUserGuid = DemoGuid("A0000000", 2);  // the private contact's owner
  const auto owner =
      RunSql(SecurityClause("SELECT ConGUID FROM Contacts WHERE EntityType = 0"), "ConGUID");
  EXPECT_EQ(owner.size(), 8u);
  EXPECT_EQ(std::count(owner.begin(), owner.end(), C(32)), 1);

  ComPtr<ISecurityClauseProvider> hook =
      QueryAs<ISecurityClauseProvider>(CreateWorkSpace(&ctx_).Get());
  BSTR text = SysAllocString("SELECT 1");
  // A table other than Contacts is refused here, and the caller's text must come back unchanged
  // and still owned by the caller.
  EXPECT_EQ(hook->AppendSecurityClause(Bstr("KVR_Data").Get(), &text), E_INVALIDARG);
  EXPECT_EQ(Bstr::Adopt(text).Str(), "SELECT 1");
}

// The roll-up's record query, with the security clause inside the inner
// selection of contacts, by parent GUID and by company name.
TEST_F(QueryTest, RollUpQueriesFindTheCompanysRecords) {
  // The text stops inside the inner selection, with its parenthesis still open. The helper appends
  // the clause at the end of what it is given, so the closing parenthesis must be added after the
  // call.
  const std::string select =
      "SELECT Contacts.ConGUID, KVR_Data.GUID FROM Contacts, KVR_Data WHERE "
      "Contacts.ConGUID = KVR_Data.ContactGUID AND Contacts.ConGUID IN (SELECT Contacts.ConGUID "
      "FROM Contacts WHERE Contacts.ConGUID = KVR_Data.ContactGUID AND ";
  const std::string byParent =
      SecurityClause(select + "Contacts.ParentGUID = " + C(1)) + ") AND Contacts.EntityType >= 0";
  EXPECT_EQ(RunSql(byParent, "GUID"), std::vector<std::string>{DemoGuid("D0000000", 1)});
  const std::string byName = SecurityClause(select + "Contacts.Company = \"华北电子天津分公司\"") +
                             ") AND Contacts.EntityType >= 0";
  EXPECT_EQ(RunSql(byName, "GUID"), std::vector<std::string>{DemoGuid("D0000000", 3)});
  // The same hook on a query without a join: of the entries below company 1 it leaves the one
  // branch company.
  EXPECT_EQ(RunSql(SecurityClause("Select * From Contacts Where (Contacts.ParentGUID = " + C(1) +
                                  ") AND Contacts.EntityType = 1 AND Contacts.OutlineLevel = 0"),
                   "Company"),
            std::vector<std::string>{"华北电子天津分公司"});
}

// The filter's FROM and WHERE text, completed as the list zone completes it.
TEST_F(QueryTest, FilterClauseKeepsItsConditionInParentheses) {
  ComPtr<IFilterClauseProvider> filter =
      QueryAs<IFilterClauseProvider>(CreateContactDatabase(&ctx_).Get());
  ASSERT_TRUE(filter);
  // The zone's own condition: the join, and with `contact` one contact.
  auto listQuery = [&](const std::string& condition, const std::string& contact = "") {
    BSTR text = nullptr;
    EXPECT_EQ(filter->GetWhereClause(Bstr(condition).Get(), &text), S_OK) << condition;
    std::string clause = Bstr::Adopt(text).Str();
    // The clause arrives as "FROM Contacts WHERE (...)". The second table goes in before " WHERE",
    // giving "FROM Contacts,KVR_Data WHERE (...)".
    clause.insert(clause.find(" WHERE"), ",KVR_Data");
    // The 6 is the length of "WHERE " with its space, so the join lands directly in front of the
    // filter's opening parenthesis: "WHERE Contacts.ConGUID = KVR_Data.ContactGUID AND (...)".
    clause.insert(clause.find("WHERE ") + 6, "Contacts.ConGUID = KVR_Data.ContactGUID AND ");
    return "SELECT Contacts.ConGUID, KVR_Data.GUID " + clause +
           " AND Contacts.ConGUID = KVR_Data.ContactGUID" +
           (contact.empty() ? "" : " AND Contacts.ConGUID = " + contact);
  };
  BSTR text = nullptr;
  ASSERT_EQ(filter->GetWhereClause(Bstr("Contacts.Company Like \"A*\"").Get(), &text), S_OK);
  EXPECT_EQ(Bstr::Adopt(text).Str(), "FROM Contacts WHERE (Contacts.Company Like \"A*\")");

  EXPECT_EQ(RunSql(listQuery("Contacts.Company Like \"A*\""), "GUID"),
            std::vector<std::string>{DemoGuid("D0000000", 4)});
  // An OR inside the filter cannot escape the zone's own condition.
  const std::vector<std::string> own{DemoGuid("D0000000", 1)};
  // AND binds tighter than OR, so without the parentheses the company half would stand apart from
  // the contact condition and could bring in another contact's records.
  EXPECT_EQ(RunSql(listQuery("Contacts.Company = 'Acme Trading' OR 1 = 1", C(11)), "GUID"), own);
  EXPECT_EQ(
      RunSql(listQuery("Contacts.LastName = '陈' OR Contacts.LastName = '王'", C(11)), "GUID"),
      own);

  // Blank texts, an open quote and a semicolon are refused. So is "a = 1) OR (b = 1", which
  // wrapping would turn into "(a = 1) OR (b = 1)": balanced, but with the OR outside any
  // parentheses.
  for (const char* bad : {"", "   ", "Company = 'x", "a = 1) OR (b = 1", "x = 1;"}) {
    // Cleared for each case, so the check below shows that a failure hands out no text that would
    // have to be freed.
    text = nullptr;
    EXPECT_LT(filter->GetWhereClause(Bstr(bad).Get(), &text), 0) << bad;
    EXPECT_EQ(text, nullptr);
  }
}

TEST_F(QueryTest, SetSqlRefusesUnreadableTextsAndTracesEachText) {
  ComPtr<IHostQuery> query = CreateHostQuery(&ctx_);
  // The string is never closed, so the text is refused; it still appears in the trace below, which
  // means tracing does not depend on the text being accepted.
  EXPECT_LT(query->SetSQL(Bstr("SELECT * FROM Contacts WHERE Company = \"x").Get()), 0);
  EXPECT_EQ(query->SetSQL(Bstr("SELECT * FROM Contacts").Get()), S_OK);
  EXPECT_EQ(trace_, (std::vector<std::string>{"sql: SELECT * FROM Contacts WHERE Company = \"x",
                                              "sql: SELECT * FROM Contacts"}));
  // A query that fails to run answers a failure, and the result stays at its end.
  ASSERT_EQ(query->SetSQL(Bstr("SELECT * FROM NoSuchTable").Get()), S_OK);
  ComPtr<IHostContactResult> result;
  const Variant none = Variant::Missing();
  ASSERT_EQ(CreateContactDatabase(&ctx_)->OpenResult(none, none, none, result.Put()), S_OK);
  // SetSQL took this text because it can be read; that the table does not exist only shows when
  // the query runs.
  EXPECT_LT(result->Run(query.Get()), 0);
  // Starting from 0, the false value, shows that the result itself reports its end.
  VARIANT_BOOL end = 0;
  ASSERT_EQ(result->GetEnd(&end), S_OK);
  EXPECT_NE(end, 0);
}

TEST_F(QueryTest, ContactQueryReadsTheContactIntoAContactObject) {
  ComPtr<IHostQuery> query = CreateHostQuery(&ctx_);
  SHORT added = 0;
  ASSERT_EQ(query->AddContact(Bstr(C(11)).Get(), &added), S_OK);
  // Given with the call, the query runs at once.
  ComPtr<IHostContactResult> result;
  // The query goes in as an IDispatch inside a variant, so the cast settles which kind of value
  // the variant holds.
  ASSERT_EQ(CreateContactDatabase(&ctx_)->OpenResult(Variant::Missing(),
                                                     Variant(static_cast<IDispatch*>(query.Get())),
                                                     Variant(SHORT(4)), result.Put()),
            S_OK);
  VARIANT v;
  ASSERT_EQ(result->GetField(Bstr("FirstName").Get(), &v), S_OK);
  EXPECT_EQ(Variant::Adopt(&v).Str(), "明");

  // ReadContact fills an object the caller supplies, so an empty contact is made first.
  ComPtr<IContact> contact = CreateEmptyContact(&ctx_);
  SHORT read = 0;
  ASSERT_EQ(result->ReadContact(contact.Get(), -1, &read), S_OK);
  EXPECT_EQ(Text(contact.Get(), "GetCompany"), "华北电子有限公司");
  EXPECT_EQ(Text(contact.Get(), "GetBranch"), "采购部");
  // The name is the first name, a space and the last name; the full name adds the company in
  // parentheses.
  EXPECT_EQ(Text(contact.Get(), "GetName"), "明 王");
  EXPECT_EQ(Text(contact.Get(), "GetFullName"), "明 王 (华北电子有限公司)");
  EXPECT_EQ(Text(contact.Get(), "GetGUID"), C(11));
  // A text that is no GUID is refused by the query itself, before anything is run.
  EXPECT_LT(query->AddContact(Bstr("nonsense").Get(), &added), 0);
}

TEST_F(QueryTest, FindsAndDeletesDocuments) {
  const std::string doc = DemoGuid("D0000000", 1);
  // Each call builds a new query and a new result, so the second one sees the table as it is after
  // the deletion.
  auto find = [&] {
    ComPtr<IHostQuery> query = CreateHostQuery(&ctx_);
    EXPECT_EQ(query->SetDocumentGUID(Bstr(doc).Get()), S_OK);
    ComPtr<IHostContactResult> result;
    EXPECT_EQ(CreateContactDatabase(&ctx_)->FindDocument(query.Get(), Variant::Missing(),
                                                         Variant::Missing(), result.Put()),
              S_OK);
    return result;
  };
  ComPtr<IHostContactResult> found = find();
  VARIANT_BOOL end = VARIANT_TRUE;
  ASSERT_EQ(found->GetEnd(&end), S_OK);
  ASSERT_EQ(end, VARIANT_FALSE);
  ComPtr<IDispatch> document;
  ASSERT_EQ(found->GetDocument(-1, document.Put()), S_OK);
  EXPECT_EQ(Text(document.Get(), "GetGUID"), doc);
  EXPECT_EQ(Text(document.Get(), "GetDisplayText"), "办公自动化系统合同");
  SHORT deleted = 0;
  // The document to delete is named by its GUID, and the out value reports that one was deleted.
  ASSERT_EQ(found->DeleteDocument(Variant(doc), &deleted), S_OK);
  EXPECT_EQ(deleted, 1);
  EXPECT_EQ(found->Close(), S_OK);

  ComPtr<IHostContactResult> again = find();
  ASSERT_EQ(again->GetEnd(&end), S_OK);
  // Finding nothing is no error: FindDocument still succeeds, and the result is simply at its end.
  EXPECT_EQ(end, VARIANT_TRUE);
  EXPECT_LT(again->GetDocument(-1, document.Put()), 0);
  // The pointer still held the deleted document; the failed call must empty it.
  EXPECT_FALSE(document);
}

TEST_F(QueryTest, HostObjectsLeadToTheDatabaseUserAndContacts) {
  ComPtr<IHostDatabase> database;
  ASSERT_EQ(CreateContactDatabase(&ctx_)->GetDatabase(database.Put()), S_OK);
  ComPtr<IHostConnection> connection;
  ASSERT_EQ(database->GetConnection(connection.Put()), S_OK);
  BSTR name = nullptr;
  ASSERT_EQ(connection->GetName(&name), S_OK);
  EXPECT_EQ(Bstr::Adopt(name).Str(), Path());

  ctx_.currentUserGuid = DemoGuid("A0000000", 2);
  ComPtr<IUser> user;
  ASSERT_EQ(CreateWorkSpace(&ctx_)->GetCurrentUser(user.Put()), S_OK);
  SHORT level = -1;
  ASSERT_EQ(user->GetLevel(&level), S_OK);
  EXPECT_EQ(level, 2);
  EXPECT_EQ(Text(user.Get(), "GetDisplayName"), "张伟");
  EXPECT_EQ(Text(user.Get(), "GetGroups"), DemoGuid("A1000000", 1));
  // A GUID without a user makes GetCurrentUser fail; the workspace does not fall back to another
  // user.
  ctx_.currentUserGuid = DemoGuid("A0000000", 99);
  EXPECT_LT(CreateWorkSpace(&ctx_)->GetCurrentUser(user.Put()), 0);

  // The filter text is read when asked for.
  ComPtr<IContactFilter> filter;
  ASSERT_EQ(CreateContactSet(&ctx_)->GetFilter(filter.Put()), S_OK);
  ctx_.filterText = "Contacts.Company Like \"A*\"";
  EXPECT_EQ(Text(filter.Get(), "GetFilterText"), ctx_.filterText);

  // Contacts 1 and 2 are both of kind 1, but only 1, the parent of 2, has the outline flag; the
  // person in contact 41 has neither.
  const struct {
    int n;
    SHORT kind, outline;
    const char* name;
  } contacts[] = {
      {1, 1, 1, "华北电子有限公司"}, {2, 1, 0, "华北电子天津分公司"}, {41, 0, 0, "Alice Smith"}};
  for (const auto& c : contacts) {
    ComPtr<IContact> contact = LoadContact(&ctx_, C(c.n));
    ASSERT_TRUE(contact) << c.n;
    SHORT kind = -1, outline = -1;
    ASSERT_EQ(contact->GetKind(&kind), S_OK);
    ASSERT_EQ(contact->GetOutlineFlag(&outline), S_OK);
    EXPECT_EQ(kind, c.kind) << c.n;
    EXPECT_EQ(outline, c.outline) << c.n;
    EXPECT_EQ(Text(contact.Get(), "GetName"), c.name);
  }
  // An unknown contact gives a null pointer, as an unknown document does.
  EXPECT_FALSE(LoadContact(&ctx_, C(99)));
}

TEST_F(QueryTest, RegisteredClassesAreCreatedByClassIdAndProgId) {
  RegisterHostClassObjects(&ctx_);
  ComPtr<IStringArray> strings;
  // This object is created through its prog id, the next one through its class id; the
  // registration must serve both.
  ASSERT_EQ(CreateObjectByName(kStringArrayProgId, IStringArray::iid, strings.PutVoid()), S_OK);
  SHORT ready = 0;
  EXPECT_EQ(strings->Init(&ready), S_OK);
  ComPtr<IHostRecordset> rs;
  ASSERT_EQ(CoCreateInstance(CLSID_HostRecordset, nullptr, CLSCTX_INPROC_SERVER,
                             IHostRecordset::iid, rs.PutVoid()),
            S_OK);
  // A recordset created by class id is not tied to the fixture's database, so it needs the path
  // before Open.
  rs->SetDatabase(Bstr(Path()).Get());
  EXPECT_EQ(rs->Open(Bstr("SELECT * FROM Contacts").Get(), Variant::Missing()), S_OK);
  for (const CLSID& clsid : {CLSID_HostQuery, CLSID_HostCollection, CLSID_HostContact}) {
    ComPtr<IDispatch> object;
    EXPECT_EQ(
        CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IDispatch::iid, object.PutVoid()),
        S_OK);
  }
  // Objects created earlier are still held here and released at the end of the test; revoking only
  // stops new ones from being created.
  RevokeHostClassObjects();
  ComPtr<IHostQuery> query;
  EXPECT_LT(CoCreateInstance(CLSID_HostQuery, nullptr, CLSCTX_INPROC_SERVER, IHostQuery::iid,
                             query.PutVoid()),
            0);
}

}  // namespace
}  // namespace hostapp
