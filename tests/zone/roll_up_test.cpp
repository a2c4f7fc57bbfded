// The company roll-up: a company's contacts found by parent GUID or by
// company name, its child companies walked depth first, each record listed
// and summed once, the user's security clause inside every contact query.
#include <algorithm>

#include "tests/zone/loading_fixture.h"
#include "tests/zone/recording_contact_set.h"

namespace zone_test {
namespace {

class RollUpTest : public LoadingTest {
 protected:
  static constexpr const char* kSouth = "Acme \"South\"";

  // Acme (1, by GUID)
  //   people 11, 12 (12 also named after Acme "South"), 13 (private to user 2)
  //   Acme North (2, by GUID): person 21
  //   Acme "South" (3, by name): person 31
  //     Deep (4, by name, OutlineLevel 0): person 41
  //     Skipped (5, OutlineLevel 1, so not a child of a company found by name): person 51
  void SetUp() override {
    LoadingTest::SetUp();
    AddContact({.n = 1, .company = "Acme", .entityType = 1, .outlineLevel = 1});
    AddContact({.n = 11, .company = "Acme", .parent = 1});
    AddContact({.n = 12, .company = kSouth, .parent = 1});
    AddContact({.n = 13, .company = "Acme", .parent = 1, .isPrivate = true, .owner = 2});
    AddContact({.n = 2, .company = "Acme North", .entityType = 1, .outlineLevel = 1, .parent = 1});
    AddContact({.n = 21, .company = "Acme North", .parent = 2});
    AddContact({.n = 3, .company = kSouth, .entityType = 1, .outlineLevel = 0, .parent = 1});
    AddContact({.n = 31, .company = kSouth});
    AddContact({.n = 4, .company = "Deep", .entityType = 1, .outlineLevel = 0, .parent = 3});
    AddContact({.n = 41, .company = "Deep"});
    AddContact({.n = 5, .company = "Skipped", .entityType = 1, .outlineLevel = 1, .parent = 3});
    AddContact({.n = 51, .company = "Skipped", .parent = 5});
    for (int contact : {1, 11, 12, 13, 21, 31, 41, 51})
      AddRecord(contact, contact, {{"Revenue", "100"}});
    ShowColumns({"0||   FH |GUID", "15|额|RaZ    3|Revenue"});
    Ctrl().OnRollUp();
  }

  std::vector<std::string> SortedRecords() const {
    std::vector<std::string> listed = ListedRecords();
    std::sort(listed.begin(), listed.end());
    return listed;
  }
  static std::vector<std::string> RecordsOf(std::initializer_list<int> contacts) {
    std::vector<std::string> guids;
    for (int c : contacts) guids.push_back(RecordGuid(c));
    std::sort(guids.begin(), guids.end());
    return guids;
  }
  static std::string Security() {
    return " AND (Contacts.Private = False OR Contacts.OwnerGUID = " + UserGuid(kCurrentUser) + ")";
  }
  static std::string ChildQuery(int parent, bool byName) {
    return "Select * From Contacts Where (Contacts.ParentGUID = " + DemoContact(parent) +
           ") AND Contacts.EntityType = 1" + (byName ? " AND Contacts.OutlineLevel = 0" : "") +
           Security();
  }
  static size_t CountOf(const std::vector<std::string>& sql, const std::string& text) {
    return size_t(std::count(sql.begin(), sql.end(), text));
  }
};

TEST_F(RollUpTest, AddsTheRecordsOfTheCompanysContactsAndChildCompaniesOnce) {
  LoadContact(1);
  // Not the private contact of another user, nor the child company that a
  // company found by name does not reach.
  EXPECT_EQ(SortedRecords(), RecordsOf({1, 11, 12, 21, 31, 41}));
  EXPECT_EQ(Ctrl().Total("Revenue").int64, 600 * 10000) << "each record summed once";
}

TEST_F(RollUpTest, EachCompanyIsAskedForByItsMatch) {
  TakeSql();
  LoadContact(1);
  const std::vector<std::string> sql = TakeSql();
  const std::string t = Table();
  const std::string select =
      "SELECT Contacts.ConGUID, " + t + ".GUID, " + t + ".Revenue" +
      (test_edition::kContract ? ", KVR_Data.ReceivedAmount, KVR_Data.PurchaseCost"
                               : ", PLX_Data.Forecast");
  auto records = [&](const std::string& test) {
    return select + " FROM Contacts, " + t +
           " WHERE Contacts.ConGUID IN (SELECT Contacts.ConGUID FROM Contacts WHERE "
           "Contacts.ConGUID = " +
           t + ".ContactGUID AND " + test + Security() + ") AND Contacts.EntityType >= 0";
  };
  const std::vector<std::string> expected = {
      select + " FROM Contacts, " + t + " WHERE Contacts.ConGUID = " + t +
          ".ContactGUID AND Contacts.ConGUID = " + DemoContact(1),
      records("Contacts.ParentGUID = " + DemoContact(1)),
      ChildQuery(1, false),
      records("Contacts.ParentGUID = " + DemoContact(2)),
      ChildQuery(2, false),
      records("Contacts.Company = \"Acme \"\"South\"\"\""),
      ChildQuery(3, true),
      records("Contacts.Company = \"Deep\""),
      ChildQuery(4, true),
  };
  // Child companies come in the order the database gives them.
  std::vector<std::string> got = sql;
  ASSERT_EQ(got.size(), expected.size());
  for (const std::string& e : expected) EXPECT_EQ(CountOf(got, e), 1u) << e;
  EXPECT_EQ(got[0], expected[0]);
  EXPECT_EQ(got[1], expected[1]);
  EXPECT_EQ(got[2], expected[2]);
}

TEST_F(RollUpTest, EveryResultIsInModeFourBeforeItsQueryRuns) {
  auto set = MakeCom<RecordingContactSet>(hostapp::CreateContactSet(&ctx_));
  ASSERT_TRUE(SUCCEEDED(PutObject("ContactSet", set.Get())));
  LoadContact(1);
  const ResultCalls calls = set->TakeCalls();
  // The list, then two queries for each of the four companies walked.
  ASSERT_EQ(calls.size(), 9u);
  for (size_t i = 0; i < calls.size(); ++i) {
    ASSERT_FALSE(calls[i].empty()) << "result " << i;
    EXPECT_EQ(calls[i].front(), "mode 4") << "result " << i;
    EXPECT_EQ(calls[i].back(), "run") << "result " << i;
  }
  EXPECT_EQ(SortedRecords(), RecordsOf({1, 11, 12, 21, 31, 41}));
}

// A host that cannot give the user's security clause gets no roll-up query:
// no contact outside the user's rights is read.
TEST_F(RollUpTest, WithoutTheSecurityClauseNoCompanyIsRolledUp) {
  ctx_.currentUserGuid = "no user";
  TakeSql();
  LoadContact(1);
  EXPECT_EQ(SortedRecords(), RecordsOf({1})) << "the company's own records only";
  const std::vector<std::string> sql = TakeSql();
  ASSERT_EQ(sql.size(), 1u) << "the list's query alone";
  EXPECT_EQ(sql[0].find("IN (SELECT"), std::string::npos) << sql[0];
}

TEST_F(RollUpTest, ACompanyFoundByNameTakesItsNamesakes) {
  TakeSql();
  LoadContact(3);
  EXPECT_EQ(SortedRecords(), RecordsOf({12, 31, 41}));
  const std::vector<std::string> sql = TakeSql();
  EXPECT_EQ(CountOf(sql, ChildQuery(3, true)), 1u);
}

TEST_F(RollUpTest, AHierarchyThatLoopsBackEnds) {
  // 7 is its own parent; 8 and 9 are each other's parent.
  AddContact({.n = 7, .company = "Self", .entityType = 1, .outlineLevel = 1, .parent = 7});
  AddContact({.n = 71, .company = "Self", .parent = 7});
  AddContact({.n = 8, .company = "Ring A", .entityType = 1, .outlineLevel = 1, .parent = 9});
  AddContact({.n = 9, .company = "Ring B", .entityType = 1, .outlineLevel = 1, .parent = 8});
  AddContact({.n = 81, .company = "Ring A", .parent = 8});
  AddContact({.n = 91, .company = "Ring B", .parent = 9});
  for (int contact : {7, 71, 8, 9, 81, 91}) AddRecord(contact, contact);

  TakeSql();
  LoadContact(7);
  EXPECT_EQ(SortedRecords(), RecordsOf({7, 71}));
  EXPECT_EQ(CountOf(TakeSql(), ChildQuery(7, false)), 1u);

  LoadContact(8);
  EXPECT_EQ(SortedRecords(), RecordsOf({8, 9, 81, 91}));
  const std::vector<std::string> sql = TakeSql();
  EXPECT_EQ(CountOf(sql, ChildQuery(8, false)), 1u);
  EXPECT_EQ(CountOf(sql, ChildQuery(9, false)), 1u);
}

TEST_F(RollUpTest, RunsOnlyForACompanyInTheContactsOwnList) {
  struct Case {
    const char* what;
    int contact;
    const char* states;
    bool viewAll;
  };
  const Case cases[] = {
      {"a person", 11, nullptr, false},
      {"view all", 1, nullptr, true},
      {"own records", 1, "[SetStates(0|0|0|0|1)]", false},
  };
  for (const Case& c : cases) {
    if (c.states) {
      ASSERT_TRUE(Exec(c.states));
      // SetStates leaves roll-up as it was with a first argument of 0.
      ASSERT_TRUE(Ctrl().RollUp());
    }
    if (Ctrl().ViewAll() != c.viewAll) Ctrl().OnViewAll();
    LoadContact(c.contact);
    TakeSql();
    Ctrl().LoadList();
    EXPECT_EQ(TakeSql().size(), 1u) << c.what << ": only the list query";
  }
}

TEST_F(RollUpTest, EscWhileAChildsRecordsAreReadEndsTheWalk) {
  const std::string childRecords = "Contacts.ParentGUID = " + DemoContact(2) + " AND (";
  bool pressed = false;
  SetPeekMessageHook([&] {
    const bool readingChild =
        !trace_.empty() && trace_.back().find(childRecords) != std::string::npos;
    if (readingChild && !pressed) {
      PostKeyDown(nullptr, VK_ESCAPE);
      pressed = true;
    }
  });
  // Child companies come as the database gives them: make Acme North the
  // only one, so that nothing follows it but what Esc stops.
  Sql("UPDATE Contacts SET ParentGUID = NULL WHERE ConGUID = " + DemoContact(3));
  TakeSql();
  LoadContact(1);
  EXPECT_TRUE(pressed);
  EXPECT_TRUE(Ctrl().Cancelled());
  EXPECT_EQ(SortedRecords(), RecordsOf({1, 11, 12}));
  for (const std::string& sql : TakeSql())
    EXPECT_EQ(sql.find("Where (Contacts.ParentGUID = " + DemoContact(2) + ")"), std::string::npos)
        << "no query for the child's own child companies";
}

}  // namespace
}  // namespace zone_test
