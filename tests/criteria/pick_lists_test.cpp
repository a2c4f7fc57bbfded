// The pick lists over the host's database: the SQL each list opens, the
// rows it keeps, and what a missing database or record set leaves.
#include "tests/criteria/criteria_fixture.h"

namespace criteria_test {
namespace {

using PickListsTest = CriteriaTest;

// The two editions keep their tables under different names; the queries are otherwise alike.
const std::string kQuickPick = kKvr ? "KVR_QuickPick" : "PLX_QuickPick";
const std::string kData = kKvr ? "KVR_Data" : "PLX_Data";

// Builds the exact text the tests compare with, so a change of spacing or order in the lists'
// query has to be repeated here.
std::string ListSql(const std::string& dataField) {
  return "SELECT DataField, Value FROM " + kQuickPick + " WHERE (DataField = '" + dataField +
         "') ORDER BY Value";
}

TEST_F(PickListsTest, EachListOpensItsQueryAndKeepsTheNonEmptyValuesInRowOrder) {
  RunSql("DELETE FROM " + kQuickPick + " WHERE DataField = '[Type]'");
  // Inserted out of order on purpose. Of B, an empty text, NULL, A and A, the query's order and
  // the dropped blanks leave A, A, B: duplicates stay, and the empty element in front is added by
  // the list, not taken from a row.
  for (const char* value : {"'B'", "''", "NULL", "'A'", "'A'"})
    RunSql("INSERT INTO " + kQuickPick + " (DataField, Value) VALUES ('[Type]', " + value + ")");
  Create();
  EXPECT_EQ(Items(&ISCPickLists::GetTypeItem, 1), (std::vector<std::string>{"", "A", "A", "B"}));
  EXPECT_EQ(TakeSql(), std::vector<std::string>{ListSql("[Type]")});
  // Read once: later requests take the list kept.
  Items(&ISCPickLists::GetTypeItem, 1);
  EXPECT_TRUE(TakeSql().empty());

  Items(&ISCPickLists::GetStatusItem, 1);
  Items(&ISCPickLists::GetPhaseItem, 1);
  Items(&ISCPickLists::GetSalesRepItem, 1);
  // The reps come from the data table, where DISTINCT removes the repeats that a quick-pick list
  // would keep.
  EXPECT_EQ(TakeSql(), (std::vector<std::string>{
                           ListSql("[Status]"), ListSql("[Phase]"),
                           "SELECT DISTINCT SalesRep FROM " + kData + " ORDER BY SalesRep"}));
}

TEST_F(PickListsTest, AListWithoutRowsHoldsTheEmptyElementOnly) {
  RunSql("DELETE FROM " + kQuickPick + " WHERE DataField = '[Phase]'");
  Create();
  // An empty list that was loaded still has its empty element, unlike one that could not be
  // loaded, which has no items at all.
  EXPECT_EQ(Items(&ISCPickLists::GetPhaseItem, 1), std::vector<std::string>{""});
}

TEST_F(PickListsTest, SalesRepsAreEachDistinctNameOnce) {
  // Makes rows without a rep, which must not show up as a second empty entry.
  RunSql("UPDATE " + kData + " SET SalesRep = NULL WHERE SalesRep = '管理员'");
  Create();
  const std::vector<std::string> reps = Items(&ISCPickLists::GetSalesRepItem, 1);
  ASSERT_FALSE(reps.empty());
  EXPECT_EQ(reps.front(), "");
  // Starts at 1 because element 0 is the list's own empty one.
  for (size_t i = 1; i < reps.size(); ++i) {
    EXPECT_NE(reps[i], "");
    EXPECT_NE(reps[i], "管理员");
    for (size_t j = i + 1; j < reps.size(); ++j) EXPECT_NE(reps[i], reps[j]);
  }
}

TEST_F(PickListsTest, WithoutLoadingAFieldOffersItsCurrentValueAlone) {
  Create();
  ASSERT_EQ(dual_->put_Type(Bstr("软件").Get()), S_OK);
  ASSERT_EQ(dual_->put_SalesRep(Bstr("李娜").Get()), S_OK);
  // The second argument 0 asks for the items without loading, which gives a list of one: the
  // field's current text.
  EXPECT_EQ(Items(&ISCPickLists::GetTypeItem, 0), std::vector<std::string>{"软件"});
  EXPECT_EQ(Items(&ISCPickLists::GetSalesRepItem, 0), std::vector<std::string>{"李娜"});
  // The placeholder reads the value as it is now: a later put shows, and
  // nothing freed is read.
  ASSERT_EQ(dual_->put_Type(Bstr("硬件").Get()), S_OK);
  // Clear and the put after it replace the text twice, so a placeholder still tied to an earlier
  // text would be noticed.
  ASSERT_EQ(dual_->Clear(), S_OK);
  ASSERT_EQ(dual_->put_Type(Bstr("服务").Get()), S_OK);
  EXPECT_EQ(Items(&ISCPickLists::GetTypeItem, 0), std::vector<std::string>{"服务"});
  EXPECT_TRUE(TakeSql().empty());
}

TEST_F(PickListsTest, WithoutADatabaseNothingIsReadAndLoadsAnswerSFalse) {
  Create(false);
  BSTR item = nullptr;
  EXPECT_EQ(lists_->GetStatusItem(0, 1, &item), S_FALSE);
  EXPECT_EQ(item, nullptr);
  EXPECT_EQ(literals_->ReloadPickLists(), S_FALSE);
  BSTR* list = nullptr;
  // Starts at 9 so that the 0 expected below must have been written by the call.
  SHORT count = 9;
  // A restricted field answers with no list; the others have none to give.
  EXPECT_EQ(literals_->GetFieldPickList(1, 0, &list, &count), S_OK);
  EXPECT_EQ(list, nullptr);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(literals_->GetFieldPickList(3, 0, &list, &count), S_FALSE);
  EXPECT_TRUE(TakeSql().empty());
}

TEST_F(PickListsTest, DroppingTheDatabaseStopsTheLoads) {
  Create();
  ASSERT_EQ(literals_->PutContactDatabase(nullptr), S_OK);
  // Without a database not even the empty element is offered.
  EXPECT_EQ(Items(&ISCPickLists::GetStatusItem, 1), std::vector<std::string>{});
  // An invalid pointer, never to be used or released: it shows that the getter overwrites it with
  // null.
  IDispatch* database = reinterpret_cast<IDispatch*>(1);
  EXPECT_EQ(lists_->GetContactDatabase(&database), S_OK);
  EXPECT_EQ(database, nullptr);
}

TEST_F(PickListsTest, ARecordSetThatCannotBeCreatedIsTriedAgainNextTime) {
  Create();
  // With the host's class objects gone, no record set can be created, although the database is
  // still set.
  hostapp::RevokeHostClassObjects();
  BSTR item = nullptr;
  EXPECT_EQ(lists_->GetStatusItem(0, 1, &item), S_FALSE);
  EXPECT_EQ(literals_->ReloadPickLists(), S_FALSE);
  // Registered again for the same object: the failed load must not have been kept as an empty
  // list, so the next request reads the rows.
  hostapp::RegisterHostClassObjects(&ctx_);
  EXPECT_EQ(Items(&ISCPickLists::GetStatusItem, 1).front(), "");
  EXPECT_GT(Items(&ISCPickLists::GetStatusItem, 1).size(), 1u);
}

TEST_F(PickListsTest, GeneralListOfAFieldIsReadForItsLabelEachTime) {
  Create();
  BSTR* list = nullptr;
  SHORT count = 0;
  // Position 3 is the description. Its list is not kept: two requests make two queries, where a
  // restricted field would read once.
  ASSERT_EQ(literals_->GetFieldPickList(3, 0, &list, &count), S_OK);
  EXPECT_EQ(Texts(list, count), std::vector<std::string>{""});
  ASSERT_EQ(literals_->GetFieldPickList(3, 0, &list, &count), S_OK);
  EXPECT_EQ(TakeSql(), (std::vector<std::string>{ListSql("[描述]"), ListSql("[描述]")}));
  // The sales rep is not restricted: its general list, not the reps.
  ASSERT_EQ(literals_->GetFieldPickList(5, 0, &list, &count), S_OK);
  EXPECT_EQ(TakeSql(), std::vector<std::string>{ListSql("[销售代表]")});
  // A third argument of 1 is refused even for a field that has a list.
  EXPECT_EQ(literals_->GetFieldPickList(3, 1, &list, &count), S_FALSE);
  // A restricted field gives its own list.
  ASSERT_EQ(literals_->GetFieldPickList(1, 0, &list, &count), S_OK);
  // More than one entry, so this is the type's loaded list and not a lone placeholder.
  ASSERT_GT(count, 1);
  EXPECT_EQ(Text(list[0]), "");
}

TEST_F(PickListsTest, ReloadReadsTypeStatusSalesRepThenPhase) {
  Create();
  EXPECT_EQ(literals_->ReloadPickLists(), S_OK);
  EXPECT_EQ(TakeSql(), (std::vector<std::string>{
                           ListSql("[Type]"), ListSql("[Status]"),
                           "SELECT DISTINCT SalesRep FROM " + kData + " ORDER BY SalesRep",
                           ListSql("[Phase]")}));
  EXPECT_EQ(literals_->FreePickLists(), S_OK);
  // After the lists are freed, a request without loading falls back to the current value, which is
  // empty on a new object.
  EXPECT_EQ(Items(&ISCPickLists::GetTypeItem, 0), std::vector<std::string>{""});
}

}  // namespace
}  // namespace criteria_test
