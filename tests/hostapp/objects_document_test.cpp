/*
 * Tests document objects against a fresh demo database: what loading a Doc row yields, what the
 * setters hold back until SaveDocument writes it, and how a new document becomes a row. Further
 * tests cover template lookup, collections, creation by prog id and the record update mode. The
 * objects run on the fixture's ctx_, so a test sets the user, clock or mode there before the call
 * that reads it. Stored and db_ look past the objects at the row itself. Interfaces and texts are
 * held by owning wrappers, because the fixture's teardown compares the counts of live objects and
 * strings with those taken at setup.
 */
#include <gtest/gtest.h>

#include "hostapp/db/date_serial.h"
#include "hostapp/objects/host_objects.h"
#include "hostapp/objects/internal_interfaces.h"
#include "objects_fixture.h"
#include "platform/com/creation.h"
#include "platform/tlx/record_update.h"

namespace hostapp {
namespace {

// Both types are kept in the Jet literal form, so they can be compared with a getter's answer and
// pasted into SQL or criteria text unchanged.
const char* const kContractType = "{guid {7466DD90-5D43-11D1-AF96-0000C05D020D}}";
const char* const kOpportunityType = "{guid {8466DD90-5D43-11D1-AF96-0000C05D020D}}";

// A text out parameter of any interface's getter.
template <class I>
std::string Out(I* object, HRESULT (I::*get)(BSTR*)) {
  BSTR text = nullptr;
  EXPECT_EQ((object->*get)(&text), S_OK);
  // The getter hands over ownership of the text; adopting it frees it here, which the string count
  // at teardown depends on.
  return Bstr::Adopt(text).Str();
}

// An automation date counts days from 30 December 1899 with the time of day as the fraction:
// 2026-02-03 10:00 is 46056 plus 10/24.
DATE Serial(int year, int month, int day, int hour = 0, int minute = 0) {
  DateParts parts;
  parts.year = year;
  parts.month = month;
  parts.day = day;
  parts.hour = hour;
  parts.minute = minute;
  double serial = 0;
  EXPECT_TRUE(DateFromParts(parts, &serial));
  return serial;
}

class DocumentTest : public DemoDatabaseTest {
 protected:
  // The number fills the last twelve digits in decimal, so D(3) is {guid
  // {D0000000-0000-4000-8000-000000000003}}.
  static std::string D(int n) { return DemoGuid("D0000000", n); }
  static std::string C(int n) { return DemoGuid("C0000000", n); }
  static std::string User(int n) { return DemoGuid("A0000000", n); }

  ComPtr<IContactDocument> Load(const std::string& guid) {
    ComPtr<IContactDocument> document = LoadDocument(&ctx_, guid);
    // A fatal assertion needs a function returning void, so this one only records the failure;
    // callers assert the pointer again before they use it.
    EXPECT_TRUE(document) << guid;
    return document;
  }
  // One Doc column of a document, as text.
  std::string Stored(const std::string& guid, const char* column) {
    // The GUID goes into the SQL bare, so it must already be a Jet literal. The row is read
    // through the database, which shows what is stored and not what a document object holds.
    const std::vector<std::string> values =
        Column(std::string("SELECT ") + column + " FROM Doc WHERE DocGUID = " + guid);
    EXPECT_EQ(values.size(), 1u) << guid;
    // A missing row has already been reported above; the empty text keeps the test running instead
    // of indexing an empty vector.
    return values.empty() ? "" : values[0];
  }
  std::string DocCount() { return Column("SELECT Count(*) FROM Doc").at(0); }

  HRESULT FindTemplates(const Variant& criteria, ComPtr<IHostTemplateList>* list) {
    IDispatch* found = nullptr;
    const Variant none = Variant::Missing();
    HRESULT hr = CreateContactDatabase(&ctx_)->FindTemplates(criteria, none, none, &found);
    // The raw pointer is adopted before the result is looked at, so it is released on both paths,
    // and a failed call can be checked for having handed out nothing.
    ComPtr<IDispatch> held = ComPtr<IDispatch>::Adopt(found);
    if (FAILED(hr)) {
      EXPECT_FALSE(held);
    }
    *list = QueryAs<IHostTemplateList>(held.Get());
    return hr;
  }
};

TEST_F(DocumentTest, ReadsADemoRecordDocumentThroughEveryGetter) {
  // Any GUID form finds the row; the document answers in the Jet form.
  ComPtr<IContactDocument> doc = Load("{D0000000-0000-4000-8000-000000000003}");
  ASSERT_TRUE(doc);
  EXPECT_EQ(Out(doc.Get(), &IContactDocument::GetGUID), D(3));
  EXPECT_EQ(Out(doc.Get(), &IContactDocument::GetContactGUID), C(21));
  EXPECT_EQ(Out(doc.Get(), &IContactDocument::GetUserGUID), User(3));
  EXPECT_EQ(Out(doc.Get(), &IContactDocument::GetActionTemplateGUID), kContractType);
  EXPECT_EQ(Out(doc.Get(), &IContactDocument::GetDescription), "技术支持服务合同");
  EXPECT_EQ(Out(doc.Get(), &IContactDocument::GetFollowUpGUID), "");
  LONG flags = 0;
  ASSERT_EQ(doc->GetFlags(&flags), S_OK);
  EXPECT_EQ(flags, 0x10);
  DATE date = 0;
  ASSERT_EQ(doc->GetDate(&date), S_OK);
  EXPECT_EQ(date, Serial(2026, 3, 1));
  // Without a name of its own the document names its contact as the contact does.
  ComPtr<IContact> contact = LoadContact(&ctx_, C(21));
  ASSERT_TRUE(contact);
  EXPECT_EQ(Out(doc.Get(), &IContactDocument::GetContactName),
            Out(contact.Get(), &IContact::GetName));

  // Its databases are the host's.
  ComPtr<IDocumentData> data = QueryAs<IDocumentData>(doc.Get());
  // The document object answers a second interface, IDocumentData, which leads to the contact and
  // user databases it belongs to.
  ASSERT_TRUE(data);
  ComPtr<IContactDatabase> database;
  ASSERT_EQ(data->GetContactDatabase(database.Put()), S_OK);
  ComPtr<IHostDatabase> hostDatabase;
  ComPtr<IHostConnection> connection;
  ASSERT_EQ(database->GetDatabase(hostDatabase.Put()), S_OK);
  ASSERT_EQ(hostDatabase->GetConnection(connection.Put()), S_OK);
  // The connection's name is the path of the database file, which ties the document to this
  // fixture's database and to no other.
  EXPECT_EQ(Out(connection.Get(), &IHostConnection::GetName), Path());
  ComPtr<IUserDatabase> users;
  ASSERT_EQ(data->GetUserDatabase(users.Put()), S_OK);
  ComPtr<IUser> owner;
  ASSERT_EQ(users->FindUser(Bstr(User(3)).Get(), owner.Put()), S_OK);
  EXPECT_EQ(Out(owner.Get(), &IUser::GetName), "lina");

  // An activity names the record it follows up.
  ComPtr<IContactDocument> activity = Load(DemoGuid("F0000000", 1));
  ASSERT_TRUE(activity);
  EXPECT_EQ(Out(activity.Get(), &IContactDocument::GetFollowUpGUID), DemoGuid("E0000000", 1));
  ASSERT_EQ(activity->GetDate(&date), S_OK);
  // Unlike the record above, whose date is a whole day, the activity keeps its time of day.
  EXPECT_EQ(date, Serial(2026, 2, 3, 10, 0));

  // A well formed GUID without a row, a text that is no GUID and the empty text give the same
  // answer: a null pointer.
  for (const char* absent : {"{guid {D0000000-0000-4000-8000-000000000099}}", "D0000000", ""})
    EXPECT_FALSE(LoadDocument(&ctx_, absent)) << absent;
}

TEST_F(DocumentTest, SecurityGivesTheDocumentsTypesAndGuids) {
  // Type 2 comes with empty GUIDs. The second case has different view and edit settings, type 1
  // with one GUID and type 0 with a user's, so a mix-up of the two sides would show.
  const struct {
    std::string doc;
    LONG viewType, editType;
    std::string viewGuid, editGuid;
  } cases[] = {
      {D(1), 2, 2, "", ""},
      {D(3), 1, 0, DemoGuid("A1000000", 2), User(3)},
      {DemoGuid("E0000000", 4), 2, 2, "", ""},
  };
  for (const auto& c : cases) {
    ComPtr<IContactDocument> doc = Load(c.doc);
    ASSERT_TRUE(doc);
    ComPtr<IDocumentSecurity> security;
    ASSERT_EQ(doc->GetSecurity(security.Put()), S_OK);
    // The types expected are 0, 1 and 2, so starting from -1 exposes a getter that reports success
    // without writing its answer.
    LONG view = -1, edit = -1;
    ASSERT_EQ(security->GetViewType(&view), S_OK);
    ASSERT_EQ(security->GetEditType(&edit), S_OK);
    EXPECT_EQ(view, c.viewType) << c.doc;
    EXPECT_EQ(edit, c.editType) << c.doc;
    EXPECT_EQ(Out(security.Get(), &IDocumentSecurity::GetViewGUID), c.viewGuid) << c.doc;
    EXPECT_EQ(Out(security.Get(), &IDocumentSecurity::GetEditGUID), c.editGuid) << c.doc;
  }
}

TEST_F(DocumentTest, SettersChangeTheDocumentUntilSaveWritesThem) {
  ComPtr<IContactDocument> doc = Load(D(1));
  ASSERT_TRUE(doc);
  ASSERT_EQ(doc->SetDescription(Bstr("新的描述").Get()), S_OK);
  // The GUID is given in braces only; the getter below answers it as a Jet literal.
  ASSERT_EQ(doc->SetContactGUID(Bstr("{C0000000-0000-4000-8000-000000000012}").Get()), S_OK);
  // The name must be set after the contact, since a new contact drops the name given before it.
  ASSERT_EQ(doc->SetContactName(Bstr("刘芳, 华北电子有限公司").Get()), S_OK);
  ASSERT_EQ(doc->SetFlags(0x30), S_OK);
  ASSERT_EQ(doc->SetTemplateValue(7), S_OK);
  ASSERT_EQ(doc->SetFollowUpGUID(Bstr(DemoGuid("E0000000", 2)).Get()), S_OK);
  // The refused text leaves the document alone: the contact read below is still number 12.
  EXPECT_EQ(doc->SetContactGUID(Bstr("not a guid").Get()), E_INVALIDARG);

  // The document answers its new values; the row is untouched so far.
  EXPECT_EQ(Out(doc.Get(), &IContactDocument::GetDescription), "新的描述");
  EXPECT_EQ(Out(doc.Get(), &IContactDocument::GetContactGUID), C(12));
  EXPECT_EQ(Out(doc.Get(), &IContactDocument::GetContactName), "刘芳, 华北电子有限公司");
  EXPECT_EQ(Stored(D(1), "DocDesc"), "办公自动化系统合同");

  // Only what changed is written: a column changed meanwhile by someone else
  // keeps that change.
  std::string error;
  ASSERT_TRUE(db_->Execute("UPDATE Doc SET SDate = #2026/7/1# WHERE DocGUID = " + D(1), &error))
      << error;
  // Earlier lines are dropped so that the comparison below proves the save wrote exactly one.
  trace_.clear();
  ASSERT_EQ(SaveDocument(doc.Get()), S_OK);
  // A document that already has its row is traced as saved; one written as a new row is traced as
  // added.
  EXPECT_EQ(trace_, std::vector<std::string>{"document: saved " + D(1)});

  ComPtr<IContactDocument> reloaded = Load(D(1));
  ASSERT_TRUE(reloaded);
  EXPECT_EQ(Out(reloaded.Get(), &IContactDocument::GetDescription), "新的描述");
  EXPECT_EQ(Out(reloaded.Get(), &IContactDocument::GetContactGUID), C(12));
  EXPECT_EQ(Out(reloaded.Get(), &IContactDocument::GetContactName), "刘芳, 华北电子有限公司");
  EXPECT_EQ(Out(reloaded.Get(), &IContactDocument::GetFollowUpGUID), DemoGuid("E0000000", 2));
  LONG flags = 0;
  ASSERT_EQ(reloaded->GetFlags(&flags), S_OK);
  EXPECT_EQ(flags, 0x30);
  EXPECT_EQ(Stored(D(1), "TemplateValue"), "7");
  DATE date = 0;
  ASSERT_EQ(reloaded->GetDate(&date), S_OK);
  // The object was loaded before the row's date was changed, so writing every column back would
  // have restored the former date here.
  EXPECT_EQ(date, Serial(2026, 7, 1));

  // A new contact drops the name given for the former one.
  ASSERT_EQ(reloaded->SetContactGUID(Bstr(C(41)).Get()), S_OK);
  // With the given name gone, the document answers the name of contact 41 even before it is saved.
  EXPECT_EQ(Out(reloaded.Get(), &IContactDocument::GetContactName), "Alice Smith");
  ASSERT_EQ(SaveDocument(reloaded.Get()), S_OK);
  // NULL is the text shown for a null value: the save clears the column instead of leaving the
  // former contact's name in it.
  EXPECT_EQ(Stored(D(1), "ContactName"), "NULL");

  EXPECT_EQ(SaveDocument(nullptr), E_INVALIDARG);
}

TEST_F(DocumentTest, ANewDocumentIsAddedAsARowWhenSaved) {
  ctx_.now = [] { return Serial(2026, 6, 2, 15, 30); };
  // Creation takes the owner from the context, so the user has to be set first.
  ctx_.currentUserGuid = User(2);
  ComPtr<IContactDocument> doc = CreateNewDocument(&ctx_, kOpportunityType, C(31));
  ASSERT_TRUE(doc);
  const std::string guid = Out(doc.Get(), &IContactDocument::GetGUID);
  GUID parsed;
  // Parsing the GUID and printing it again must give the same text, which proves it is in the
  // exact form used for row lookups.
  EXPECT_TRUE(GuidFromText(guid, &parsed) && GuidToJetLiteral(parsed) == guid) << guid;
  // An empty contact is accepted for a new document, while a contact text that is no GUID is
  // refused at the end of this test.
  EXPECT_NE(Out(CreateNewDocument(&ctx_, kOpportunityType, "").Get(), &IContactDocument::GetGUID),
            guid);
  EXPECT_EQ(Out(doc.Get(), &IContactDocument::GetActionTemplateGUID), kOpportunityType);
  EXPECT_EQ(Out(doc.Get(), &IContactDocument::GetContactGUID), C(31));
  EXPECT_EQ(Out(doc.Get(), &IContactDocument::GetUserGUID), User(2));
  EXPECT_EQ(Out(doc.Get(), &IContactDocument::GetDescription), "");
  DATE date = 0;
  ASSERT_EQ(doc->GetDate(&date), S_OK);
  // Only the day is kept from the clock: 15:30 on 2 June is about 46175.646, and the document's
  // date is 46175.
  EXPECT_EQ(date, Serial(2026, 6, 2));
  ComPtr<IDocumentSecurity> security;
  ASSERT_EQ(doc->GetSecurity(security.Put()), S_OK);
  LONG view = -1, edit = -1;
  // The results are not asserted here; a getter that wrote nothing would leave -1 and fail the
  // comparisons below.
  security->GetViewType(&view);
  security->GetEditType(&edit);
  EXPECT_EQ(view, 2);
  EXPECT_EQ(edit, 2);

  // Not stored until saved; saved once it is a row, saved again it stays one.
  EXPECT_FALSE(LoadDocument(&ctx_, guid));
  // Counted after two documents have been created, neither of them saved, so the one save below
  // must raise it by exactly one.
  const std::string before = DocCount();
  ASSERT_EQ(doc->SetDescription(Bstr("新项目").Get()), S_OK);
  trace_.clear();
  ASSERT_EQ(SaveDocument(doc.Get()), S_OK);
  EXPECT_EQ(trace_, std::vector<std::string>{"document: added " + guid});
  EXPECT_EQ(DocCount(), std::to_string(std::stoi(before) + 1));
  // This second object for the same row is loaded before the rename below and is used again after
  // the row is deleted.
  ComPtr<IContactDocument> stored = Load(guid);
  ASSERT_TRUE(stored);
  EXPECT_EQ(Out(stored.Get(), &IContactDocument::GetDescription), "新项目");
  EXPECT_EQ(Out(stored.Get(), &IContactDocument::GetUserGUID), User(2));
  ASSERT_EQ(stored->GetDate(&date), S_OK);
  EXPECT_EQ(date, Serial(2026, 6, 2));
  EXPECT_EQ(Stored(guid, "ViewSecType"), "2");
  // A GUID that the security object answers as empty text is stored as a null.
  EXPECT_EQ(Stored(guid, "ViewGUID"), "NULL");
  ASSERT_EQ(doc->SetDescription(Bstr("改名").Get()), S_OK);
  ASSERT_EQ(SaveDocument(doc.Get()), S_OK);
  // The object knows that it has a row after its first save, so the second save updates that row
  // and adds none.
  EXPECT_EQ(DocCount(), std::to_string(std::stoi(before) + 1));
  EXPECT_EQ(Stored(guid, "DocDesc"), "改名");

  // A document whose row was deleted meanwhile is written again in full.
  std::string error;
  ASSERT_TRUE(db_->Execute("DELETE FROM Doc WHERE DocGUID = " + guid, &error)) << error;
  // Nothing was set on this object, so writing only its changes would write nothing. With the row
  // gone it must write every column, and the description is the one it loaded, not the later
  // rename.
  ASSERT_EQ(SaveDocument(stored.Get()), S_OK);
  EXPECT_EQ(Stored(guid, "ActionTemplateGUID"), kOpportunityType);
  EXPECT_EQ(Stored(guid, "DocDesc"), "新项目");

  // A type or contact that is neither empty nor a GUID yields a null pointer and no document.
  EXPECT_FALSE(CreateNewDocument(&ctx_, "contract", C(31)));
  EXPECT_FALSE(CreateNewDocument(&ctx_, kContractType, "nobody"));
}

TEST_F(DocumentTest, FindTemplatesAnswersTheTemplatesValue) {
  const struct {
    const char* type;
    LONG value;
  } found[] = {{kContractType, 1}, {kOpportunityType, 2}};
  for (const auto& f : found) {
    ComPtr<IHostTemplateList> list;
    ASSERT_EQ(FindTemplates(Variant(std::string("(ActionTemplateGUID) = ") + f.type), &list), S_OK);
    ASSERT_TRUE(list);
    ComPtr<IDispatch> item;
    // The list holds the one template that matches; both -1 and 1 reach it.
    ASSERT_EQ(list->GetItem(-1, item.Put()), S_OK);
    ComPtr<IHostTemplate> tmpl = QueryAs<IHostTemplate>(item.Get());
    ASSERT_TRUE(tmpl);
    LONG value = 0;
    ASSERT_EQ(tmpl->GetValue(&value), S_OK);
    EXPECT_EQ(value, f.value) << f.type;
    EXPECT_EQ(list->GetItem(1, item.Put()), S_OK);
    // Positions start at 1, and -1 is the only negative index accepted among those tried, so 0, 2
    // and -2 are out of range.
    for (LONG bad : {0, 2, -2}) EXPECT_EQ(list->GetItem(bad, item.Put()), DISP_E_BADINDEX) << bad;
  }

  // A well formed criterion for a type without a template answers E_FAIL, which keeps it apart
  // from the malformed texts below, answered with E_INVALIDARG.
  ComPtr<IHostTemplateList> list;
  EXPECT_EQ(FindTemplates(Variant(std::string("(ActionTemplateGUID) = ") +
                                  "{guid {7466DD90-5D43-11D1-AF96-0000C05D0FFF}}"),
                          &list),
            E_FAIL);
  // The accepted shape is the column in parentheses, an equals sign and one bare GUID literal. The
  // cases break it in different ways: no text, no value, a trailing condition, missing
  // parentheses, another column, a quoted value, a GUID without its braces, and arguments that are
  // no text.
  const Variant malformed[] = {
      Variant(""),
      Variant("(ActionTemplateGUID) = "),
      Variant(std::string("(ActionTemplateGUID) = ") + kContractType + " OR 1 = 1"),
      Variant(std::string("ActionTemplateGUID = ") + kContractType),
      Variant(std::string("(TemplateDesc) = ") + kContractType),
      Variant(std::string("(ActionTemplateGUID) = '") + kContractType + "'"),
      Variant("(ActionTemplateGUID) = 7466DD90-5D43-11D1-AF96-0000C05D020D"),
      Variant(LONG(1)),
      Variant::Missing(),
  };
  for (const Variant& criteria : malformed)
    EXPECT_EQ(FindTemplates(criteria, &list), E_INVALIDARG) << criteria.Str();
}

TEST_F(DocumentTest, TheTemplateValueReachesTheDocumentAsTheRecordPageCopiesIt) {
  // The record page's save step: the document's type selects the template,
  // whose value the document takes.
  ComPtr<IContactDocument> doc = Load(D(5));
  ASSERT_TRUE(doc);
  // The row starts at 0, so the 1 read at the end can only come from this save.
  ASSERT_EQ(Stored(D(5), "TemplateValue"), "0");
  ComPtr<IContactDatabase> database;
  ASSERT_EQ(QueryAs<IDocumentData>(doc.Get())->GetContactDatabase(database.Put()), S_OK);
  // The getter answers a Jet literal, so the joined text has the shape FindTemplates accepts
  // without any conversion.
  const std::string criteria =
      "(ActionTemplateGUID) = " + Out(doc.Get(), &IContactDocument::GetActionTemplateGUID);
  IDispatch* found = nullptr;
  const Variant none = Variant::Missing();
  ASSERT_EQ(database->FindTemplates(Variant(criteria), none, none, &found), S_OK);
  // The temporary that adopts the raw pointer lives to the end of the statement, so QueryAs has
  // taken the list's own reference before the first one is released.
  ComPtr<IHostTemplateList> list =
      QueryAs<IHostTemplateList>(ComPtr<IDispatch>::Adopt(found).Get());
  ASSERT_TRUE(list);
  ComPtr<IDispatch> item;
  ASSERT_EQ(list->GetItem(-1, item.Put()), S_OK);
  LONG value = 0;
  ASSERT_EQ(QueryAs<IHostTemplate>(item.Get())->GetValue(&value), S_OK);
  ASSERT_EQ(doc->SetTemplateValue(value), S_OK);
  ASSERT_EQ(SaveDocument(doc.Get()), S_OK);
  // The value 1 is the one the contract template answers in the test above.
  EXPECT_EQ(Stored(D(5), "TemplateValue"), "1");
}

TEST_F(DocumentTest, TheUserFillsACollectionWithItsGuid) {
  ctx_.currentUserGuid = User(2);
  ComPtr<IUser> user;
  ASSERT_EQ(CreateWorkSpace(&ctx_)->GetCurrentUser(user.Put()), S_OK);
  ComPtr<IHostCollection> collection = CreateHostCollection();
  ASSERT_EQ(user->FillCollection(collection.Get()), S_OK);
  SHORT count = 0;
  ASSERT_EQ(collection->Count(&count), S_OK);
  EXPECT_EQ(count, 1);
  // The entry is reached by its position, counted from 1, and by its key, which is the user's GUID
  // as well.
  for (const Variant& index : {Variant(SHORT(1)), Variant(User(2))}) {
    VARIANT item;
    ASSERT_EQ(collection->Item(index, &item), S_OK);
    // Item fills a plain VARIANT that the caller must clear; adopting it does so.
    EXPECT_EQ(Variant::Adopt(&item).Str(), User(2));
  }
  // The same user again is refused: the collection holds each user once.
  EXPECT_LT(user->FillCollection(collection.Get()), 0);
  EXPECT_EQ(user->FillCollection(nullptr), E_POINTER);

  // A document keeps the collection it is given.
  ComPtr<IContactDocument> doc = Load(D(2));
  ASSERT_TRUE(doc);
  ASSERT_EQ(doc->SetCollection(collection.Get()), S_OK);
  // The pointers are compared, so the document must hold this very collection and not a copy.
  EXPECT_EQ(QueryAs<IHostDocument>(doc.Get())->Collection().Get(), collection.Get());
  // A null collection is accepted and takes the former one away.
  ASSERT_EQ(doc->SetCollection(nullptr), S_OK);
  EXPECT_FALSE(QueryAs<IHostDocument>(doc.Get())->Collection());
}

TEST_F(DocumentTest, TheContactEntryChangesTheDocumentsContact) {
  ComPtr<IContactDocument> doc = Load(DemoGuid("F0000000", 2));
  ASSERT_TRUE(doc);
  ComPtr<IHostCollection> contacts;
  ASSERT_EQ(doc->GetContactCollection(contacts.Put()), S_OK);
  SHORT count = 0;
  ASSERT_EQ(contacts->Count(&count), S_OK);
  ASSERT_EQ(count, 1);
  VARIANT item;
  // The position may be a LONG as well as the SHORT used elsewhere.
  ASSERT_EQ(contacts->Item(Variant(LONG(1)), &item), S_OK);
  // The adopted variant is gone after this statement; entry stays valid through the reference
  // QueryAs gives it.
  ComPtr<IDocumentContact> entry = QueryAs<IDocumentContact>(Variant::Adopt(&item).Unknown());
  ASSERT_TRUE(entry);
  EXPECT_EQ(Out(entry.Get(), &IDocumentContact::GetDocumentGUID), DemoGuid("F0000000", 2));
  EXPECT_EQ(Out(entry.Get(), &IDocumentContact::GetContactGUID), C(31));
  ASSERT_EQ(entry->SetContactGUID(Bstr(C(32)).Get()), S_OK);
  // The entry changes the open document directly: the new contact is visible without a save or a
  // reload.
  EXPECT_EQ(Out(doc.Get(), &IContactDocument::GetContactGUID), C(32));
}

TEST_F(DocumentTest, AFoundDocumentIsTheHostsDocument) {
  ComPtr<IHostQuery> query = CreateHostQuery(&ctx_);
  ASSERT_EQ(query->SetDocumentGUID(Bstr(D(4)).Get()), S_OK);
  ComPtr<IHostContactResult> result;
  const Variant none = Variant::Missing();
  ASSERT_EQ(CreateContactDatabase(&ctx_)->FindDocument(query.Get(), none, none, result.Put()),
            S_OK);
  ComPtr<IDispatch> found;
  ASSERT_EQ(result->GetDocument(-1, found.Put()), S_OK);
  // The result hands out a plain IDispatch; asking it for IContactDocument proves it is the same
  // kind of object LoadDocument gives.
  ComPtr<IContactDocument> doc = QueryAs<IContactDocument>(found.Get());
  ASSERT_TRUE(doc);
  EXPECT_EQ(Out(doc.Get(), &IContactDocument::GetDescription), "Annual maintenance");
}

TEST_F(DocumentTest, TheProductNameObjectIsCreatedByItsProgId) {
  RegisterHostClassObjects(&ctx_);
  CLSID clsid;
  ASSERT_EQ(CLSIDFromProgID(kQNameGenProgId, &clsid), S_OK);
  ComPtr<IQNameGen> names;
  ASSERT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_ALL, IQNameGen::iid, names.PutVoid()), S_OK);
  // Set after the object was created, so the lookup has to read the name from the context at the
  // time of the call.
  ctx_.companyShortName = "Orvo Group";
  const std::pair<const char*, std::string> keys[] = {{"WinClient/ShortProductName", "Orvo"},
                                                      {"WinClient/ShortCompanyName", "Orvo Group"}};
  for (const auto& [key, text] : keys) {
    BSTR out = nullptr;
    ASSERT_EQ(names->Lookup(Bstr(key).Get(), &out), S_OK) << key;
    EXPECT_EQ(Bstr::Adopt(out).Str(), text);
  }
  // The second key differs from a known one only in case, so the lookup must compare case exactly.
  for (const char* unknown : {"WinClient/LongProductName", "winclient/shortproductname", ""}) {
    BSTR out = nullptr;
    EXPECT_LT(names->Lookup(Bstr(unknown).Get(), &out), 0) << unknown;
    EXPECT_EQ(out, nullptr);
  }
  names.Reset();
  // The registration works on this test's context, so it must end before the fixture is destroyed.
  RevokeHostClassObjects();
}

TEST_F(DocumentTest, TheRecordUpdateModeFollowsTheHost) {
  // Without a registered host the mode is 0.
  EXPECT_EQ(TLX_GetRecUpdateType(), 0);
  RegisterHostClassObjects(&ctx_);
  for (int mode : {4, 1, 0}) {
    ctx_.recordUpdateMode = mode;
    // The mode is read from the context at each call; no new registration is needed after a
    // change.
    EXPECT_EQ(TLX_GetRecUpdateType(), mode);
  }
  // The loop ends on 0, which is also the answer without a host. A host mode of 4 makes the last
  // check prove that the host is no longer asked.
  ctx_.recordUpdateMode = 4;
  RevokeHostClassObjects();
  EXPECT_EQ(TLX_GetRecUpdateType(), 0);
}

}  // namespace
}  // namespace hostapp
