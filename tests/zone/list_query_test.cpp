// The list query: its select list, the condition of each mode, the contact
// filter spliced in, and what happens when the record table is missing.
#include <algorithm>

#include "platform/win/scripted_responder.h"
#include "tests/zone/loading_fixture.h"
#include "tests/zone/recording_contact_set.h"

namespace zone_test {
namespace {

// Reads the SQL that the control sends when it loads and compares it as text, then checks which
// records reach the list. A test sets columns, contact and mode, calls TakeSql to discard the
// statements logged so far, loads, and takes the log again, so that only the statement of that
// loading is compared. The records of SetUp are chosen so that each mode lists a different set.
// Other tests cover loadings that send no query and a missing record table, with a scripted
// responder catching the message boxes.
class ListQueryTest : public LoadingTest {
 protected:
  void SetUp() override {
    LoadingTest::SetUp();
    AddContact({.n = 10, .company = "华北电子"});
    AddContact({.n = 11, .company = "东方贸易"});
    AddContact({.n = 12, .company = "Hidden", .entityType = -1});
    // Records 1 and 2 belong to contact 10, but 2 is another user's; 3 belongs to contact 11 and 4
    // to the hidden contact 12. So the contact's mode lists 1 and 2, the user's own records are 1
    // and 3, and view all lists all four.
    AddRecord(1, 10, {{"Status", "'执行中'"}});
    AddRecord(2, 10, {}, 2);
    AddRecord(3, 11);
    AddRecord(4, 12);
  }

  std::string TableMissingText() const {
    std::string text = zone_texts::kUnderTest.tableMissing;
    // The edition's text must hold \"%s\"; without it find returns npos and replace throws.
    return text.replace(text.find("%s"), 2, Ctrl().DatabaseNameAtCreation());
  }

  // " FROM ..." and what follows, for checking a mode's condition.
  static std::string AfterSelect(const std::string& sql) { return sql.substr(sql.find(" FROM ")); }
};

TEST_F(ListQueryTest, TheDefaultColumnsOfAContactMakeThisQuery) {
  ASSERT_EQ(Put("InitString", Variant("")), S_OK);
  TakeSql();
  LoadContact(10);
  const std::string t = Table();
  // The select list follows the columns one for one, so the record's GUID stands in it twice.
  const std::string hidden = "SELECT Contacts.ConGUID, " + t + ".GUID, " + t + ".ContactGUID, " +
                             t + ".EditSecType, " + t + ".ViewSecType, " + t + ".ViewUserGUID, " +
                             t + ".ViewGroupGUID, " + t + ".EditUserGUID, " + t + ".GUID, " + t +
                             ".EditGroupGUID, ";
  // In both editions the visible columns already include every amount that is summed, so nothing
  // is added after them.
  const std::string visible =
      test_edition::kContract
          ? "KVR_Data.ContractNum, KVR_Data.ProductType, KVR_Data.Revenue, "
            "KVR_Data.ReceivedAmount, KVR_Data.Phase, KVR_Data.Status, KVR_Data.ContractDate, "
            "KVR_Data.Contact, KVR_Data.PurchaseCost"
          : "PLX_Data.ForecastCloseDate, PLX_Data.OppType, PLX_Data.Phase, PLX_Data.Status, "
            "PLX_Data.Forecast, PLX_Data.Contact, PLX_Data.Revenue";
  const std::string expected = hidden + visible + " FROM Contacts, " + t + " WHERE " +
                               "Contacts.ConGUID = " + t +
                               ".ContactGUID AND Contacts.ConGUID = " + DemoContact(10);
  EXPECT_EQ(TakeSql(), std::vector<std::string>{expected});
  EXPECT_EQ(ListedRecords(), (std::vector<std::string>{RecordGuid(1), RecordGuid(2)}));
  EXPECT_FALSE(Ctrl().QueryFailed());
}

TEST_F(ListQueryTest, TheResultIsInModeFourWithItsOptionOffBeforeTheQueryRuns) {
  // The recording set wraps a real one, so the loading still brings rows while the calls on its
  // results are noted.
  auto set = MakeCom<RecordingContactSet>(hostapp::CreateContactSet(&ctx_));
  ASSERT_TRUE(SUCCEEDED(PutObject("ContactSet", set.Get())));
  ShowColumns({"0||   FH |GUID"});
  LoadContact(10);
  // The list is compared in order: the mode and the option must be set before the run, and one
  // loading opens one result.
  EXPECT_EQ(set->TakeCalls(), (ResultCalls{{"mode 4", "option 0", "run"}}));
  EXPECT_EQ(ListedRecords(), (std::vector<std::string>{RecordGuid(1), RecordGuid(2)}));
}

TEST_F(ListQueryTest, TheKeyAndTheSummedAmountsAreAlwaysSelectedOnce) {
  const std::string t = Table();
  // The amounts that the totals need, in the order in which they are appended when no column shows
  // them.
  const std::string money =
      test_edition::kContract ? ", KVR_Data.Revenue, KVR_Data.ReceivedAmount, KVR_Data.PurchaseCost"
                              : ", PLX_Data.Revenue, PLX_Data.Forecast";
  struct Case {
    std::vector<std::string> definitions;
    std::string selected;  // after "SELECT Contacts.ConGUID"
  };
  // Without a contact LoadList would send no query at all.
  PutContactGuid(DemoContact(10));
  // In the first case no column shows the key or an amount, so the GUID and every amount are
  // appended. In the second, \"guid\" and \"revenue\" match without regard to case, keep the
  // column's spelling, and only the other amounts follow. In the third, a name with a space is put
  // in square brackets.
  const std::vector<Case> cases = {
      {{"15|阶段|LaZ   |Phase"}, ", " + t + ".Phase, " + t + ".GUID" + money},
      {{"0||   FH |guid", "15|额|RaZ    3|revenue"},
       ", " + t + ".guid, " + t + ".revenue" +
           (test_edition::kContract ? ", KVR_Data.ReceivedAmount, KVR_Data.PurchaseCost"
                                    : ", PLX_Data.Forecast")},
      {{"10|名|LaZ   |Odd Name"}, ", " + t + ".[Odd Name], " + t + ".GUID" + money},
  };
  for (const Case& c : cases) {
    ShowColumns(c.definitions);
    TakeSql();
    Ctrl().LoadList();
    const std::vector<std::string> sql = TakeSql();
    ASSERT_EQ(sql.size(), 1u);
    EXPECT_EQ(sql[0].substr(0, sql[0].find(" FROM ")), "SELECT Contacts.ConGUID" + c.selected)
        << c.definitions[0];
  }
}

TEST_F(ListQueryTest, EachModeHasItsCondition) {
  ShowColumns({"0||   FH |GUID"});
  PutContactGuid(DemoContact(10));
  const std::string join = "Contacts.ConGUID = " + Table() + ".ContactGUID";
  struct Case {
    const char* mode;
    std::string condition;
    std::vector<std::string> records;
  };
  // The contact stays put throughout, so its absence from the last two conditions shows that those
  // modes ignore it.
  const std::vector<Case> cases = {
      {"contact",
       join + " AND Contacts.ConGUID = " + DemoContact(10),
       {RecordGuid(1), RecordGuid(2)}},
      // Only the user's records, of contacts that are not hidden (EntityType
      // below 0), whatever the contact.
      {"own",
       join + " AND " + Table() + ".UserGUID = " + UserGuid(kCurrentUser) + " AND EntityType >= 0",
       {RecordGuid(1), RecordGuid(3)}},
      {"all", join, {RecordGuid(1), RecordGuid(2), RecordGuid(3), RecordGuid(4)}},
  };
  for (const Case& c : cases) {
    const std::string mode = c.mode;
    // The fifth state selects the user's own records. View all has to be switched on after this
    // command, since SetStates turns it off.
    ASSERT_TRUE(Exec(mode == "own" ? "[SetStates(0|0|0|0|1)]" : "[SetStates(0|0|0|0|0)]"));
    if (mode == "all") Ctrl().OnViewAll();
    TakeSql();
    // Loads directly, so the test need not wait for the delayed reload that OnViewAll starts.
    Ctrl().LoadList();
    const std::vector<std::string> sql = TakeSql();
    ASSERT_EQ(sql.size(), 1u) << mode;
    EXPECT_EQ(AfterSelect(sql[0]), " FROM Contacts, " + Table() + " WHERE " + c.condition) << mode;
    std::vector<std::string> listed = ListedRecords();
    // The statement has no ORDER BY, so the order of the rows is not part of what is checked.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, c.records) << mode;
  }
}

TEST_F(ListQueryTest, OwnRecordsWithoutAUserListNothingAndAskNothing) {
  // A workspace without its interface gives no user.
  ComPtr<IContactSet> notAWorkspace = hostapp::CreateContactSet(&ctx_);
  // The put succeeds but leaves the control without a user, so the own-records condition has no
  // GUID to compare with.
  ASSERT_TRUE(SUCCEEDED(PutObject("WorkSpace", notAWorkspace.Get())));
  ASSERT_EQ(Ctrl().UserGuid(), "");
  ShowColumns({"0||   FH |GUID"});
  ASSERT_TRUE(Exec("[SetStates(0|0|0|0|1)]"));
  // Nothing is expected of this responder, so a message box would show up as a problem.
  ScriptedResponder responder;
  ScopedModalResponder scope(&responder);
  // A row placed by hand shows that the list is really emptied, not merely never filled.
  PlantRow();
  TakeSql();
  LoadContact(10);
  EXPECT_TRUE(TakeSql().empty());
  EXPECT_EQ(Ctrl().List()->GetRowCount(), 0);
  EXPECT_TRUE(responder.Satisfied()) << responder.Problems();
  // Sending no query is not a failure: neither the failed state nor the missing-table message is
  // set.
  EXPECT_FALSE(Ctrl().QueryFailed());
  EXPECT_FALSE(Ctrl().TableMissingShown());
}

TEST_F(ListQueryTest, TheFilterBringsItsFromAndWhereWithTheRecordTableSpliced) {
  // Must be set before SetStates runs, because the control reads the filter text at that moment
  // and keeps it.
  ctx_.filterText = "Contacts.Company Like \"华北*\"";
  ShowColumns({"0||   FH |GUID"});
  // SetStates switches the filter on and reads it.
  ASSERT_TRUE(Exec("[SetStates(0|0|0|0|0)]"));
  ASSERT_EQ(Ctrl().FilterText(), ctx_.filterText);
  PutContactGuid(DemoContact(10));
  // View all reduces the mode's own condition to the join, so the rest of the WHERE comes from the
  // filter.
  Ctrl().OnViewAll();
  TakeSql();
  Ctrl().LoadList();
  const std::string t = Table();
  const std::vector<std::string> sql = TakeSql();
  ASSERT_EQ(sql.size(), 1u);
  // The join stands twice, once spliced in before the filter's condition and once as the mode's
  // condition. The brackets keep an Or inside the filter from reaching past the joins. Only
  // contact 10 has a company beginning with 华北, which leaves records 1 and 2.
  EXPECT_EQ(AfterSelect(sql[0]), " FROM Contacts," + t + " WHERE Contacts.ConGUID = " + t +
                                     ".ContactGUID AND (Contacts.Company Like \"华北*\") AND " +
                                     "Contacts.ConGUID = " + t + ".ContactGUID");
  std::vector<std::string> listed = ListedRecords();
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, (std::vector<std::string>{RecordGuid(1), RecordGuid(2)}));
}

TEST_F(ListQueryTest, AFilterThatReadsTheRecordTableItselfIsTakenAsItIs) {
  ZoneCtrl& ctrl = Ctrl();
  const std::string t = Table();
  ctx_.filterText =
      "Contacts.ConGUID IN (SELECT ContactGUID FROM " + t + " WHERE " + t + ".Status = '执行中')";
  ASSERT_TRUE(Exec("[SetStates(0|0|0|0|0)]"));
  // C and S stand in for a condition and a select list. As the filter's subquery already names the
  // record table, the table is not added to FROM again and no join is spliced in.
  EXPECT_EQ(ctrl.BuildWhereClause("C", ctrl.FilterText(), "S"),
            "S FROM Contacts WHERE (" + ctx_.filterText + ") AND C");
  // Without a filter the record table is listed next to Contacts and the condition stands alone;
  // the join must then come with the condition.
  EXPECT_EQ(ctrl.BuildWhereClause("C", "", "S"), "S FROM Contacts, " + t + " WHERE C");
}

TEST_F(ListQueryTest, AMissingRecordTableIsToldOncePerControl) {
  Sql("DROP TABLE " + Table());
  ShowColumns({"0||   FH |GUID"});
  const std::string message = TableMissingText();
  ScriptedResponder responder;
  responder.ExpectMessageBox(message, IDOK, zone_texts::kUnderTest.name);
  ScopedModalResponder scope(&responder);
  LoadContact(10);
  Ctrl().LoadList();
  Ctrl().OnRollUp();
  // OnRollUp only starts the timer, so the clock must pass the delay for the third attempt to
  // load. All three attempts fail, yet one box is shown.
  AdvanceClock(ZoneCtrl::kReloadDelayMs);
  EXPECT_TRUE(responder.Satisfied()) << responder.Problems();
  // Stops the test before the first box is read if there is none.
  ASSERT_EQ(responder.messageBoxes().size(), 1u);
  EXPECT_EQ(responder.messageBoxes()[0].request.text, message);
  EXPECT_EQ(responder.messageBoxes()[0].request.type, MB_TASKMODAL | MB_ICONEXCLAMATION);
  EXPECT_TRUE(Ctrl().QueryFailed());
  EXPECT_TRUE(Ctrl().TableMissingShown());
  EXPECT_EQ(Ctrl().List()->GetRowCount(), 0);

  // Another control tells it again.
  responder.Reset();
  responder.ExpectMessageBox(message, IDOK);
  ComPtr<IDispatch> second = CreateControl();
  // The fixture's helpers work on control_, so the new control is swapped in while the local keeps
  // the first one alive. That the message comes again shows that the note of having told it
  // belongs to the control, not to the module.
  std::swap(control_, second);
  PutWorkSpaceAndContactSet();
  ASSERT_EQ(CreateWindow(), S_OK);
  ShowColumns({"0||   FH |GUID"});
  LoadContact(10);
  EXPECT_TRUE(responder.Satisfied()) << responder.Problems();
  // The second control's window is closed while control_ still refers to it; the swap then gives
  // the first control back to the fixture for its clean-up.
  CloseWindow();
  std::swap(control_, second);
}

}  // namespace
}  // namespace zone_test
