// The criteria object's properties as a sink hears them: the texts and the
// selected indexes, Clear and the host's reset, the object references, its
// page and its module's lock.
#include "platform/com/ole.h"
#include "tests/criteria/criteria_fixture.h"

namespace criteria_test {
namespace {

using NotificationsTest = CriteriaTest;

// Starts from -1 and drops the getter's result, so a read that writes nothing cannot pass for an
// expected index of 0 or more.
SHORT StatusNum(CRITERIA_DUAL* dual) {
  SHORT n = -1;
  dual->get_StatusNum(&n);
  return n;
}

std::string Status(CRITERIA_DUAL* dual) {
  Bstr s;
  dual->get_Status(s.Put());
  return s.Str();
}

// The steps share one object and run in order, so each starts from what the last one left: index 1
// has to replace the unlisted text, and index 0 has to empty the text that index 1 brought.
TEST_F(NotificationsTest, TextAndIndexPutsFollowTheLoadedList) {
  Create();
  // The second argument 1 loads the list, and the puts below depend on that: an index can become a
  // text, and a text an index, once the list is there. Three entries are needed because a step
  // uses statuses[2].
  const std::vector<std::string> statuses = Items(&ISCPickLists::GetStatusItem, 1);
  ASSERT_GE(statuses.size(), 3u);
  struct Step {
    const char* what;
    std::function<HRESULT()> put;
    SHORT num;
    std::string text;
  };
  // An index past the end is accepted and kept. With 4 entries, put_StatusNum(4) answers S_OK,
  // reads back as 4 and leaves an empty text.
  const Step steps[] = {
      {"a listed text", [&] { return dual_->put_Status(Bstr(statuses[2]).Get()); }, 2, statuses[2]},
      {"an unlisted text", [&] { return dual_->put_Status(Bstr("草稿").Get()); }, 0, "草稿"},
      {"index 1", [&] { return dual_->put_StatusNum(1); }, 1, statuses[1]},
      {"index 0", [&] { return dual_->put_StatusNum(0); }, 0, ""},
      {"index past the end", [&] { return dual_->put_StatusNum(SHORT(statuses.size())); },
       SHORT(statuses.size()), ""},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    ASSERT_EQ(s.put(), S_OK);
    EXPECT_EQ(StatusNum(dual_.Get()), s.num);
    EXPECT_EQ(Status(dual_.Get()), s.text);
    // Text and index share dispid 2, and a put of either is told once, although it may change
    // both.
    EXPECT_EQ(TakeChanges(), std::vector<DISPID>{2});
  }
}

// Nothing here asks for the list, so index 3 has no text to bring: the number is stored, the old
// text stays, and the sink still hears dispid 2 for both puts.
TEST_F(NotificationsTest, WithoutAListAnIndexPutChangesOnlyTheNumber) {
  Create();
  ASSERT_EQ(dual_->put_Status(Bstr("执行中").Get()), S_OK);
  ASSERT_EQ(dual_->put_StatusNum(3), S_OK);
  EXPECT_EQ(StatusNum(dual_.Get()), 3);
  EXPECT_EQ(Status(dual_.Get()), "执行中");
  EXPECT_EQ(TakeChanges(), (std::vector<DISPID>{2, 2}));
}

TEST_F(NotificationsTest, EveryStringPropertyIsToldByItsDispid) {
  Create();
  // Listed in dispid order, so that the expected changes are simply 1 to 8.
  const std::vector<HRESULT (CRITERIA_DUAL::*)(BSTR)> puts = {
      &CRITERIA_DUAL::put_Type,        &CRITERIA_DUAL::put_Status,
      &CRITERIA_DUAL::put_Phase,       &CRITERIA_DUAL::put_Description,
      &CRITERIA_DUAL::put_Revenue,     &CRITERIA_DUAL::put_SalesRep,
      &CRITERIA_DUAL::put_CreateDate1, &CRITERIA_DUAL::put_CreateDate2};
  for (auto put : puts) ASSERT_EQ((dual_.Get()->*put)(Bstr("x").Get()), S_OK);
  EXPECT_EQ(TakeChanges(), (std::vector<DISPID>{1, 2, 3, 4, 5, 6, 7, 8}));
  // The index puts are told under the dispid of their text, 1 and 3, not under one of their own.
  ASSERT_EQ(dual_->put_TypeNum(0), S_OK);
  ASSERT_EQ(dual_->put_PhaseNum(0), S_OK);
  EXPECT_EQ(TakeChanges(), (std::vector<DISPID>{1, 3}));
  // By name through IDispatch too.
  DispatchDriver driver(dual_.Get());
  DISPID id = 0;
  ASSERT_EQ(driver.GetIdOfName("Revenue", &id), S_OK);
  EXPECT_EQ(id, 5);
  ASSERT_EQ(driver.PutProperty(id, Variant("50,000")), S_OK);
  Variant value;
  ASSERT_EQ(driver.GetProperty(id, &value), S_OK);
  EXPECT_EQ(value.Str(), "50,000");
  // The index property does have its own dispid, 10, for calls by name. It is looked up here but
  // not put, so the changes below hold the revenue's 5 alone.
  ASSERT_EQ(driver.GetIdOfName(kKvr ? "ContractTypeNum" : "OpportunityTypeNum", &id), S_OK);
  EXPECT_EQ(id, 10);
  EXPECT_EQ(TakeChanges(), std::vector<DISPID>{5});
}

TEST_F(NotificationsTest, ClearEmptiesEveryFieldAndResetOnlyTheResettable) {
  Create();
  SHORT count = 0;
  literals_->GetFieldCount(&count);
  // Field n is told as dispid n, which lets one loop fill the fields and the next build the
  // expected list. The distinct texts "v1", "v2" and so on show which field kept its value.
  for (SHORT n = 1; n <= count; ++n) ASSERT_EQ(SetValue(n, "v" + std::to_string(n)), S_OK);
  std::vector<DISPID> all;
  for (SHORT n = 1; n <= count; ++n) all.push_back(n);
  EXPECT_EQ(TakeChanges(), all);

  ASSERT_EQ(literals_->ResetValues(), S_OK);
  std::vector<DISPID> reset;
  for (SHORT n = 1; n <= count; ++n) {
    // A reset flag of 0 means that the host's reset passes the field by: its text stays and no
    // change is told for it.
    const bool kept = literals_->GetResetFlag(n) == 0;
    if (!kept) reset.push_back(n);
    EXPECT_EQ(Value(n), kept ? "v" + std::to_string(n) : "") << n;
  }
  EXPECT_EQ(TakeChanges(), reset);
  EXPECT_EQ(reset.size(), kKvr ? 12u : 10u);

  // Clear tells the fields that the reset has already emptied as well, so the full list is
  // expected again.
  ASSERT_EQ(dual_->Clear(), S_OK);
  EXPECT_EQ(TakeChanges(), all);
  for (SHORT n = 1; n <= count; ++n) EXPECT_EQ(Value(n), "") << n;
}

// The two null putrefs differ: a null for the literals is accepted but leaves the former
// collection, while a null for the database leaves none. Neither is told to the sink.
TEST_F(NotificationsTest, ObjectReferencesNullPutrefsAndTheirNotifications) {
  Create();
  ComPtr<IHostCollection> literals = hostapp::CreateHostCollection();
  ASSERT_EQ(dual_->putref_Literals(literals.Get()), S_OK);
  ASSERT_EQ(dual_->putref_Literals(nullptr), S_OK);
  IDispatch* kept = nullptr;
  ASSERT_EQ(literals_->GetLiterals(&kept), S_OK);
  EXPECT_EQ(kept, static_cast<IDispatch*>(literals.Get()));
  // The getter hands out a counted reference, which has to be given back here.
  if (kept) kept->Release();
  ASSERT_EQ(dual_->putref_ContactDatabase(nullptr), S_OK);
  // The variable still holds the old pointer, so the null check below passes only if the getter
  // writes null.
  ASSERT_EQ(dual_->get_ContactDatabase(&kept), S_OK);
  EXPECT_EQ(kept, nullptr);
  EXPECT_TRUE(TakeChanges().empty());
}

TEST_F(NotificationsTest, NamesItsOnePage) {
  Create();
  ComPtr<ISpecifyPropertyPages> pages = QueryAs<ISpecifyPropertyPages>(dual_.Get());
  ASSERT_TRUE(pages);
  EXPECT_EQ(pages->GetPages(nullptr), E_POINTER);
  CAUUID ids{};
  ASSERT_EQ(pages->GetPages(&ids), S_OK);
  // Checked before the first element is read. The array belongs to the caller, who frees it with
  // CoTaskMemFree.
  ASSERT_EQ(ids.cElems, 1u);
  EXPECT_EQ(ids.pElems[0], criteria_id::kPageClsid);
  CoTaskMemFree(ids.pElems);
}

}  // namespace
}  // namespace criteria_test
