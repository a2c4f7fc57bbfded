// The chart's data: the SQL texts of each view, the grouping of the rows
// into points, the roll-up that meets a contact twice, and the payment items.
#include "common/sql_literal.h"
#include "platform/win/scripted_responder.h"
#include "funnel/funnel_resource_ids.h"
#include "platform/mfc/dialog_bar.h"
#include "platform/win/controls.h"
#include "tests/funnel/funnel_fixture.h"

namespace funnel_test {
namespace {

constexpr int kPerson = 50;

// Adds one contact of its own to the fixture's database, so that a test decides which records the
// chart groups for it.
class ChartDataTest : public FunnelTest {
 protected:
  void SetUp() override {
    // The base set-up opens the database that the insert below needs, so it has to run first.
    FunnelTest::SetUp();
    Sql("INSERT INTO Contacts (ConGUID, Company, FirstName, LastName, EntityType, OutlineLevel) "
        "VALUES (" + Contact(kPerson) + ", 'Solo', '', '张三', 0, 0)");
  }

  static std::string Table() { return edition::kRecordTable; }
  static std::string Amount() { return kContract ? "Revenue" : "Forecast"; }

  // The number n fills the last twelve digits of the GUID: 3 ends in 000000000003. The phase is
  // turned into an SQL literal, so a key with a quote can be stored, while the amount goes in as
  // bare number text with a decimal point.
  void AddRecord(int n, const std::string& phase, const std::string& amount) {
    char guid[64];
    std::snprintf(guid, sizeof guid, "{guid {EE000000-0000-4000-8000-%012d}}", n);
    Sql("INSERT INTO " + Table() + " (GUID, ContactGUID, Phase, " + Amount() + ") VALUES (" +
        guid + ", " + Contact(kPerson) + ", " + SqlTextLiteral(phase) + ", " + amount + ")");
  }

  // Makes the first build of a test. The contact is put after the window exists and so starts the
  // rebuild delay, which 300 ms outlasts. Later builds in the same test use the states command
  // instead of calling this again.
  std::vector<std::string> ChartPerson() {
    PutHostObjects();
    EXPECT_EQ(CreateWindow(), S_OK);
    PutContact(kPerson);
    AdvanceClock(300);
    return Points();
  }
};

// Rows with the same key add up to one point and the points follow the sorted keys: A 10 and A 5
// give A|15.00. Zero or negative sums stay when another group follows, as A|0.00 and A|-5.00 show.
// The Chinese keys sort by pinyin under the locale set by the fixture: qia, qian, zhi.
TEST_F(ChartDataTest, RowsGroupIntoPointsByTheirSortedKeys) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> rows;
    std::vector<std::string> points;
  } cases[] = {
      // The last group is dropped when its sum is not above 0.
      {"last group zero", {{"A", "10"}, {"A", "5"}, {"B", "0"}}, {"A|15.00"}},
      {"first group zero", {{"A", "0"}, {"B", "5"}, {"C", "5"}}, {"A|0.00", "B|5.00", "C|5.00"}},
      {"empty key", {{"", "7"}, {"A", "5"}}, {"A|5.00"}},
      {"unsorted", {{"c", "1"}, {"a", "2"}, {"b", "3"}}, {"a|2.00", "b|3.00", "c|1.00"}},
      {"a bar in a key", {{"a|b", "4"}, {"a|b", "1"}}, {"a|b|5.00"}},
      {"negative", {{"A", "-5"}, {"B", "2"}}, {"A|-5.00", "B|2.00"}},
      {"pinyin", {{"执行", "1"}, {"洽谈", "2"}, {"签约", "3"}},
       {"洽谈|2.00", "签约|3.00", "执行|1.00"}},
  };
  for (const Case& c : cases) {
    // Each case must see its own rows only. Emptying the table also lets the record numbers start
    // at 1 again.
    Sql("DELETE FROM " + Table());
    int n = 1;
    for (const auto& [phase, amount] : c.rows) AddRecord(n++, phase, amount);
    ShowWindow(frame_, SW_SHOW);
    // The first case finds no chart and creates the window. The later ones reuse it and rebuild
    // through the states command.
    if (!Chart()) {
      EXPECT_EQ(ChartPerson(), c.points) << c.name;
      continue;
    }
    Exec(std::string("[") + edition::kStatesCommand + "(0|0|1|0|0)]");
    EXPECT_EQ(Points(), c.points) << c.name;
  }
}

TEST_F(ChartDataTest, SeventeenGroupsTakeTheColoursInTurnFromTheFirstAgain) {
  for (int i = 0; i < 17; ++i) {
    char phase[8];
    // Two digits keep the text order equal to the number order; without the padding P10 would sort
    // before P2.
    std::snprintf(phase, sizeof phase, "P%02d", i);
    AddRecord(i + 1, phase, "1");
  }
  ASSERT_EQ(ChartPerson().size(), 17u);
  const auto& points = Chart()->State().series[0].points;
  EXPECT_EQ(points[0].color, 0x0000FFu);
  EXPECT_EQ(points[1].color, 0x008000u);
  EXPECT_EQ(points[15].color, 0x000000u);
  // Sixteen colours are handed out in turn, so index 16 takes colour 16 % 16 = 0, the same as the
  // first point.
  EXPECT_EQ(points[16].color, 0x0000FFu);
}

TEST_F(ChartDataTest, AmountsWrittenTheGermanWayReadBackWhole) {
  // German writes a comma as the decimal sign. An amount passed through text as 45000,5 and cut at
  // the comma would lose its fraction; read whole, 45000.5 + 0.25 gives 45000.75.
  ASSERT_TRUE(SetUserDefaultLocale(LCID_DE_DE));
  AddRecord(1, "A", "45000.5");
  AddRecord(2, "A", "0.25");
  EXPECT_EQ(ChartPerson(), std::vector<std::string>{"A|45000.75"});
  SetUserDefaultLocale(LCID_ZH_CN);
}

TEST_F(ChartDataTest, AQuoteInTheDrillDownKeyIsDoubledInTheQuery) {
  AddRecord(1, "O'Brien", "10");
  ASSERT_EQ(ChartPerson(), std::vector<std::string>{"O'Brien|10.00"});
  // Throws away the summary's queries, so that sql[0] below is the first one of the drill-down.
  TakeSql();
  ASSERT_TRUE(Chart()->ClickPoint(0, kChartLeftButton));
  AdvanceClock(300);
  const std::vector<std::string> sql = TakeSql();
  ASSERT_FALSE(sql.empty());
  // A single quote would end the literal after the O. The search also covers the contact condition
  // that follows, so the drill-down stays limited to the contact shown.
  EXPECT_NE(sql[0].find(" AND " + Table() + ".Phase = 'O''Brien' AND Contacts.ConGUID = "),
            std::string::npos)
      << sql[0];
}

// The label 2003-05 becomes a range of day numbers: 37742 is 1 May and 37772 is 31 May, both
// included. The record is dated on the last day, the edge of that range.
TEST_F(ChartDataTest, AMonthLabelDrillsIntoItsFirstThroughItsLastDay) {
  Sql("DELETE FROM " + Table());
  const std::string date = kContract ? "ContractDate" : "ForecastCloseDate";
  Sql("INSERT INTO " + Table() + " (GUID, ContactGUID, Phase, " + Amount() + ", " + date +
      ") VALUES ({guid {EE000000-0000-4000-8000-000000000001}}, " + Contact(kPerson) +
      ", 'A', 5, #2003/05/31#)");
  PutHostObjects();
  ASSERT_EQ(CreateWindow(), S_OK);
  // This only sets the view to months. It comes before the contact, whose delayed rebuild then
  // groups by month.
  Exec("[SetStates(0|月份||1|0|1|0|0)]");
  PutContact(kPerson);
  AdvanceClock(300);
  ASSERT_EQ(Points(), std::vector<std::string>{"2003-05|5.00"});
  TakeSql();
  ASSERT_TRUE(Chart()->ClickPoint(0, kChartLeftButton));
  AdvanceClock(300);
  const std::vector<std::string> sql = TakeSql();
  ASSERT_FALSE(sql.empty());
  EXPECT_NE(sql[0].find(" AND (" + Table() + "." + date +
                        " BETWEEN 37742.000000000 AND 37772.000000000)"),
            std::string::npos)
      << sql[0];
}

TEST_F(ChartDataTest, AnEscBeforeTheThirdRowChartsTheTwoReadBefore) {
  AddRecord(1, "A", "1");
  AddRecord(2, "B", "2");
  AddRecord(3, "C", "3");
  PutHostObjects();
  ASSERT_EQ(CreateWindow(), S_OK);
  PutContact(kPerson);
  int peeks = 0;
  SetPeekMessageHook([&peeks] {
    // The key is posted from inside the third peek, when two rows have been read. The build stops
    // there and still charts what it has.
    if (++peeks == 3) PostKeyDown(nullptr, VK_ESCAPE);
  });
  AdvanceClock(300);
  // The hook refers to the local counter, so it is taken away before the next build and before the
  // counter goes out of scope.
  SetPeekMessageHook({});
  EXPECT_TRUE(Ctrl().Cancelled());
  EXPECT_EQ(Points().size(), 2u);
  // The next build reads them all again.
  Exec(std::string("[") + edition::kStatesCommand + "(0|0|1|0|0)]");
  EXPECT_EQ(Points().size(), 3u);
}

TEST_F(ChartDataTest, AMissingTableIsToldOnceAndSetsFailure) {
  Sql("DROP TABLE " + Table());
  ScriptedResponder responder;
  // One box is scripted while two builds run below, so a second telling of the missing table would
  // have no answer waiting.
  responder.ExpectMessageBox(kContract ? "不能在下表中发现合同:\n" : "不能在下表中发现项目:\n", IDOK);
  // Declared after the responder it points to, so it is destroyed before it.
  ScopedModalResponder scope(&responder);
  ChartPerson();
  Exec(std::string("[") + edition::kStatesCommand + "(0|0|1|0|0)]");
  EXPECT_TRUE(responder.Satisfied()) << responder.Problems();
  EXPECT_TRUE(Ctrl().Failure());
  EXPECT_TRUE(Points().empty());
}

TEST_F(ChartDataTest, TheSummaryByPhaseOfOneContactAsksThisQuery) {
  AddRecord(1, "A", "1");
  ChartPerson();
  const std::string t = Table();
  // The contract query fetches five amount columns, although AddRecord fills only Revenue; the
  // other edition fetches one.
  const std::string amounts =
      kContract ? ", KVR_Data.Revenue, KVR_Data.ReceivedAmount, KVR_Data.ReceivableAmount, "
                  "KVR_Data.PurchaseCost, KVR_Data.OtherCost"
                : ", PLX_Data.Forecast";
  EXPECT_EQ(TakeSql().at(0), "SELECT Contacts.ConGUID, " + t + ".GUID" + amounts + ", " + t +
                                 ".Phase FROM Contacts, " + t + " WHERE Contacts.ConGUID = " + t +
                                 ".ContactGUID AND Contacts.ConGUID = " + Contact(kPerson));
}

TEST_F(ChartDataTest, TheDemoCompanysRollUpCountsAContactMetTwiceOnce) {
  ShowDemoCompany();
  TakeSql();
  ASSERT_TRUE(Chart()->ClickPoint(0, kChartLeftButton));
  AdvanceClock(300);
  // The drilled-down result is checked for contracts only. Counting the contact twice would show
  // 113578.24 instead of 56789.12.
  if (kContract) {
    EXPECT_EQ(Points(), std::vector<std::string>{"吴 敏|56789.12"});
  }
}

}  // namespace
}  // namespace funnel_test

namespace funnel_test {
namespace {

// 40000 rows exceed 32767, the largest signed 16-bit number, so a short row counter would not
// reach the end. Odd and even numbers split them into two groups of 20000 rows of amount 1.
TEST_F(ChartDataTest, MoreRowsThanAShortCountsAreAllSummed) {
  const std::string amount = kContract ? "Revenue" : "Forecast";
  std::string error;
  // The generated rows need the database's own SQL, so this bypasses the Jet text that Sql()
  // takes. The contact's GUID is therefore written as quoted text here.
  ASSERT_TRUE(db_->ExecuteNative(
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40000) "
      "INSERT INTO " + std::string(edition::kRecordTable) + " (GUID, ContactGUID, Phase, " +
          amount + ") SELECT printf('{guid {EE000000-0000-4000-8000-%012d}}', i), '" +
          Contact(kPerson) + "', CASE i % 2 WHEN 0 THEN 'A' ELSE 'B' END, 1 FROM n",
      &error))
      << error;
  EXPECT_EQ(ChartPerson(), (std::vector<std::string>{"A|20000.00", "B|20000.00"}));
}

}  // namespace
}  // namespace funnel_test

namespace funnel_test {
namespace {

// A record-set class that cannot make its objects.
class RefusingFactory : public IClassFactory {
 public:
  HRESULT QueryInterface(REFIID riid, void** ppv) override {
    *ppv = riid == IUnknown::iid || riid == IClassFactory::iid ? this : nullptr;
    return *ppv ? S_OK : E_NOINTERFACE;
  }
  // The counts are fixed because the factory is a local of the test; a release must not delete it.
  ULONG AddRef() override { return 2; }
  ULONG Release() override { return 1; }
  HRESULT CreateInstance(IUnknown*, REFIID, void** ppv) override {
    *ppv = nullptr;
    return E_OUTOFMEMORY;
  }
  HRESULT LockServer(BOOL) override { return S_OK; }
};

TEST_F(FunnelTest, APaymentItemRecordSetThatCannotBeMadeEndsTheBuildCleanly) {
  if (!kContract) GTEST_SKIP() << "only contracts have payment items";
  ShowDemoCompany();
  RefusingFactory refusing;
  DWORD cookie = 0;
  // Registered after the demo company's build, so that build still gets its record set and only
  // the later one is refused.
  ASSERT_EQ(CoRegisterClassObject(CLSID_HostRecordset, &refusing, CLSCTX_INPROC_SERVER,
                                  REGCLS_MULTIPLEUSE, &cookie),
            S_OK);
  ScriptedResponder responder;
  // The framework tells the user of the error that ended the build.
  responder.ExpectMessageBox("", IDOK);
  ScopedModalResponder scope(&responder);
  // Kept to compare after the failure: an equal depth shows that the broken-off build gave its
  // wait cursor back.
  const int cursors = WaitCursorDepth();
  Exec("[SetStates(0|月份||1|0|1|0|0)]");
  HWND amount = Ctrl().SelectorBar()->GetDlgItem(int(funnel_res::kAmountList));
  SendMessage(amount, CB_SETCURSEL,
              WPARAM(SendMessage(amount, CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM("计划到款"))), 0);
  SendMessage(GetParent(amount), WM_COMMAND, MAKEWPARAM(funnel_res::kAmountList, CBN_SELCHANGE),
              reinterpret_cast<LPARAM>(amount));
  AdvanceClock(300);
  // Ends the registration while the local factory still exists, and before the last build asks for
  // record sets again.
  CoRevokeClassObject(cookie);
  EXPECT_TRUE(responder.Satisfied()) << responder.Problems();
  EXPECT_FALSE(Ctrl().Pending());
  EXPECT_EQ(WaitCursorDepth(), cursors);
  // The next build goes on as usual.
  Exec(std::string("[") + edition::kStatesCommand + "(1|0|1|0|0)]");
  EXPECT_FALSE(Points().empty());
}

}  // namespace
}  // namespace funnel_test
