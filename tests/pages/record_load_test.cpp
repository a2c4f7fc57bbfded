// The record page's load: an existing row read into the block in the record
// table's forms, a new record's values, the controls showing the block, and
// the cases in which the page reads nothing.
#include "common/currency_text.h"
#include "common/database_probe.h"
#include "tests/pages/pages_fixture.h"

namespace pages_test {
namespace {

using LoadTest = PageTest;

// Opens one stored row and checks the block field by field. Dates and amounts are compared as the
// text the block holds, so a change in a conversion or in the locale form (2026/1/5, without
// leading zeros) shows up here.
TEST_F(LoadTest, AnExistingRecordReadsInTheTableForms) {
  OpenRecord(Record(1));
  const RecordData& d = Block();
  EXPECT_EQ(d.loadPending, 0);
  EXPECT_EQ(d.newRecord, 0);
  EXPECT_EQ(d.GUID, Record(1));
  EXPECT_EQ(d.documentGuid, Record(1));
  EXPECT_EQ(d.databaseName, db_->Path());
  EXPECT_EQ(d.isOdbc, 1) << "a name without .mdb is an ODBC source";
  EXPECT_EQ(d.currentUserName, "admin");
  // Stamps in the standard conversion's locale form; a single blank reads
  // back as empty.
  EXPECT_EQ(d.RecSyncUID, "");
  EXPECT_EQ(d.ViewUserGUID, "");
  EXPECT_EQ(d.UserGUID, User(2));
  // Type 2 means everybody and needs no GUID; 0 goes with a user's GUID and 1 with a group's. The
  // demo row holds just a blank in its GUID columns.
  EXPECT_EQ(d.ViewSecType, 2);
  EXPECT_EQ(d.EditSecType, 2);
  EXPECT_EQ(d.ActualCloseDate, "") << "NULL gives an empty date";
  // A true VARIANT Boolean is -1, but the block must hold 1, the value of a checked box.
  EXPECT_EQ(d.IncludeInRollupBOOL, 1) << "a true flag reads back as -1";
  EXPECT_EQ(d.SalesRep, "张伟");
#if defined(EDITION_KVR)
  EXPECT_EQ(d.RecCreateDate, "2026/1/5 9:30:00");
  EXPECT_EQ(d.Description, "办公自动化系统合同") << "taken from the document";
  // Amounts become currency text with symbol, grouping and two decimals: 120000 reads as
  // ¥120,000.00. Digits past the second decimal are lost to view, so this text alone cannot
  // restore an amount such as 1234.5678.
  EXPECT_EQ(d.Revenue, "¥120,000.00");
  EXPECT_EQ(d.ReceivedAmount, "¥50,000.00");
  EXPECT_EQ(d.OtherCost, "¥5,000.00");
  EXPECT_EQ(d.ContractCloseDate, "2026/9/30");
  EXPECT_EQ(d.ContractDate, "2026/1/15");
  EXPECT_EQ(d.ProductType, "软件");
  EXPECT_EQ(d.Rating, "");
  EXPECT_EQ(d.Status, "执行中");
  EXPECT_EQ(d.Contact, "明 王") << "the host's name of the contact";
  EXPECT_EQ(d.Comment, "分两期付款");
#else
  EXPECT_EQ(d.RecCreateDate, "2026/2/1 9:00:00");
  EXPECT_EQ(d.Description, "仓储管理系统项目");
  EXPECT_EQ(d.Revenue, "¥200,000.00");
  // Agrees with the revenue and the probability: 200,000 at 50 percent is 100,000.
  EXPECT_EQ(d.Forecast, "¥100,000.00");
  EXPECT_EQ(d.ProbWin, "50");
  EXPECT_EQ(d.ForecastCloseDate, "2026/6/30");
  EXPECT_EQ(d.OppType, "新客户");
  EXPECT_EQ(d.Rating, "中");
  EXPECT_EQ(d.Objectives, "年内签约");
#endif
  // The whole list is compared, so a second statement on the record table fails the test as well
  // as a differently worded one.
  EXPECT_EQ(RecordSql(),
            std::vector<std::string>{std::string("SELECT * FROM ") + test_edition::kRecordTable +
                                     " WHERE (GUID = " + Record(1) + ")"});
}

TEST_F(LoadTest, TheControlsShowTheLoadedBlock) {
  OpenRecord(Record(1));
  using namespace record_ctl;
  EXPECT_EQ(ControlText(kSalesRep), "张伟");
  // Compared with the block, not with a literal: this proves the exchange, while the values
  // themselves are checked in the test above.
  EXPECT_EQ(ControlText(kRevenue), Block().Revenue);
  EXPECT_EQ(ControlText(kCreateDate), Block().RecCreateDate);
  EXPECT_EQ(ControlText(kDescription), Block().Description);
  EXPECT_EQ(SendMessage(Control(kIncludeInRollup), BM_GETCHECK, 0, 0), LRESULT(BST_CHECKED));
#if defined(EDITION_KVR)
  EXPECT_EQ(ControlText(kContractNum), "HT-2026-001");
  EXPECT_EQ(ControlText(kContractDate), "2026/1/15");
  EXPECT_EQ(ControlText(kComment), "分两期付款");
  EXPECT_EQ(ControlText(kInvoiceAmount), "¥60,000.00");
#else
  EXPECT_EQ(ControlText(kProbability), "50");
  EXPECT_EQ(ControlText(kCloseDate), "2026/6/30");
  EXPECT_EQ(ControlText(kForecast), "¥100,000.00");
#endif
  // As a result, an apply straight after opening saves the row although nothing was typed.
  EXPECT_TRUE(Page().IsModified()) << "every exchange marks the page modified";
}

// Without quick-pick codes the initialisation keeps what the load set.
TEST_F(LoadTest, ANewRecordStartsFromTheDocumentAndTheUser) {
  // The codes must go before the page opens. Otherwise the first status replaces Active, and
  // outside the contract edition it also fills in the close date and sets the probability to 0.
  Execute(std::string("DELETE FROM ") + test_edition::kQuickPickTable);
  OpenRecord(Record(NewRecordNumber()));
  const RecordData& d = Block();
  EXPECT_EQ(d.loadPending, 0);
  EXPECT_EQ(d.newRecord, 1);
  EXPECT_EQ(d.GUID, Record(NewRecordNumber()));
  // The owner comes from the document, while the stamps and the sales representative below come
  // from the current user; the fixture keeps the two users different so that a mix-up shows.
  EXPECT_EQ(d.UserGUID, User(test_edition::kContract ? 2 : 3)) << "the document's user";
  EXPECT_EQ(d.RecCreateDate, "2026/6/1 10:30:00");
  EXPECT_EQ(d.RecUpdDate, d.RecCreateDate);
  EXPECT_EQ(d.RecCreateUID, "admin");
  EXPECT_EQ(d.RecUpdUID, "admin");
  EXPECT_EQ(d.SalesRep, "管理员") << "the current user's display name";
  EXPECT_EQ(d.Status, "Active");
  EXPECT_EQ(d.Revenue, "¥0.00");
  EXPECT_EQ(d.ActualCloseDate, "");
  EXPECT_EQ(d.IncludeInRollupBOOL, 0);
  EXPECT_EQ(d.ViewSecType, 0);
#if defined(EDITION_KVR)
  EXPECT_EQ(d.ContactGUID, Contact(31));
  EXPECT_EQ(d.Description, "数据中心建设合同");
  EXPECT_EQ(d.ContractDate, "2026/5/6");
  EXPECT_EQ(d.ContractCloseDate, "2026/5/6");
  EXPECT_EQ(d.PurchaseCost, "¥0.00");
#else
  EXPECT_EQ(d.ContactGUID, Contact(41));
  EXPECT_EQ(d.ForecastCloseDate, "2026/5/10");
  EXPECT_EQ(d.Forecast, "¥0.00");
  // This default matters to the forecast: a revenue of 5000 typed before the probability is
  // changed gives a forecast of 5000.
  EXPECT_EQ(d.ProbWin, "100");
#endif
  // The document is marked as opened by the page.
  LONG flags = 0;
  ASSERT_EQ(document_->GetFlags(&flags), S_OK);
  EXPECT_EQ(flags & 0x10, 0x10);
}

TEST_F(LoadTest, TheDocumentsContactWinsOverTheRows) {
  CreatePageFor(Record(1));
  const Bstr other(Contact(3));
  // The contact has to change after the page is created and before it is activated, because
  // activation runs the load that picks between the two contacts.
  ASSERT_EQ(document_->SetContactGUID(other.Get()), S_OK);
  Activate();
  EXPECT_EQ(Block().ContactGUID, Contact(3));
}

// A NULL in a column the page always writes reads as a new record's value of
// that column, so that the load completes and the block holds the whole row.
TEST_F(LoadTest, ANullInAnAlwaysWrittenColumnReadsAsTheNewRecordValue) {
  const std::string table = test_edition::kRecordTable;
  // IncludeInRollupBOOL is a yes/no column, which never holds NULL.
  Execute("UPDATE " + table +
          " SET Revenue = NULL, RecCreateDate = NULL, RecUpdDate = NULL, "
          "ViewSecType = NULL WHERE GUID = '" +
          Record(1) + "'");
  if (!test_edition::kContract)
    Execute("UPDATE PLX_Data SET ProbWin = NULL WHERE GUID = '" + Record(1) + "'");
  OpenRecord(Record(1));
  const RecordData& d = Block();
  EXPECT_EQ(d.loadPending, 0);
  EXPECT_EQ(d.Revenue, "¥0.00");
  // An unknown stamp reads as empty, not as the current time a new record gets, so that the save
  // can write NULL back instead of inventing a creation date.
  EXPECT_EQ(d.RecCreateDate, "");
  EXPECT_EQ(d.RecUpdDate, "");
  EXPECT_EQ(d.ViewSecType, 0);
  EXPECT_EQ(d.SalesRep, "张伟")
      << "columns after the NULL are read";
#if defined(EDITION_KVR)
  EXPECT_EQ(d.Comment, "分两期付款");
#else
  EXPECT_EQ(d.ProbWin, "100");
#endif
  EXPECT_TRUE(script_.messageBoxes().empty());
}

TEST_F(LoadTest, WithoutADatabaseThePageShowsItsConstructedBlock) {
  running_.reset();  // no host application to ask
  OpenRecord(Record(1));
  EXPECT_EQ(GetDatabaseName(), "Error");
  EXPECT_EQ(Page().DatabaseFlag(), 0);
  EXPECT_EQ(Block().loadPending, 1);
  EXPECT_EQ(ControlText(record_ctl::kSalesRep), "N/A");
  EXPECT_EQ(ControlText(record_ctl::kRevenue), "");
  // The apply succeeds although nothing is stored: a page that never loaded has no record to
  // write, and that is not reported as a failure.
  ASSERT_EQ(page_->Apply(), S_OK);
  EXPECT_TRUE(RecordSql().empty()) << "neither a load nor a save";
}

TEST_F(LoadTest, APageWithoutOneDocumentReadsNothing) {
  struct Case {
    const char* name;
    int documents;
  };
  for (const Case& c : {Case{"no document", 0}, Case{"two documents", 2}}) {
    SCOPED_TRACE(c.name);
    // Drops the previous case's statements, so that the empty list expected below speaks for this
    // case alone.
    trace_.clear();
    CreatePage();
    ComPtr<IContactDocument> first = hostapp::LoadDocument(&ctx_, Record(1));
    ComPtr<IContactDocument> second = hostapp::LoadDocument(&ctx_, Record(2));
    IUnknown* objects[] = {first.Get(), second.Get()};
    // The array always holds two documents; the count decides how many the page sees, so 0 hands
    // over none.
    ASSERT_EQ(page_->SetObjects(ULONG(c.documents), objects), S_OK);
    Activate();
    EXPECT_EQ(Block().loadPending, 1);
    EXPECT_EQ(ControlText(record_ctl::kSalesRep), "N/A");
    // Being modified, the page has a reason to save, so the empty statement list after the apply
    // shows that it declined to.
    EXPECT_TRUE(Page().IsModified());
    EXPECT_EQ(page_->Apply(), S_OK);
    EXPECT_TRUE(RecordSql().empty());
    page_->Deactivate();
    page_->SetObjects(0, nullptr);
    page_.Reset();
  }
}

// The exchange run by activation uses up the flag without counting as a load. The load stays
// pending, so the record is read one exchange later, not lost.
TEST_F(LoadTest, SkipOnceLeavesTheTableAloneForOneExchange) {
  CreatePageFor(Record(1));
  Block().skipOnce = 1;
  Activate();
  EXPECT_EQ(Block().skipOnce, 0);
  EXPECT_EQ(Block().loadPending, 1);
  EXPECT_TRUE(RecordSql().empty());
  // The next exchange towards the controls loads.
  ASSERT_TRUE(Page().UpdateData(FALSE));
  EXPECT_EQ(Block().loadPending, 0);
  EXPECT_EQ(RecordSql().size(), 1u);
}

TEST_F(LoadTest, TheRecordLoadsOnceOnly) {
  OpenRecord(Record(1));
  // Changed in the block directly. A second load would put the row's 张伟 back over it, which is how
  // a user's unsaved edits would be lost.
  Block().SalesRep = "edited";
  ASSERT_TRUE(Page().UpdateData(FALSE));
  EXPECT_EQ(RecordSql().size(), 1u);
  EXPECT_EQ(Block().SalesRep, "edited");
  EXPECT_EQ(ControlText(record_ctl::kSalesRep), "edited");
}

TEST_F(LoadTest, ARecordSetThatCannotBeCreatedFailsTheExchangeAndLeavesTheLoadPending) {
  CreatePageFor(Record(1));
  // Revoked after the page and its document exist, so that the failure falls on the record set
  // needed during activation.
  hostapp::RevokeHostClassObjects();
  script_.ExpectMessageBox("", IDOK);
  script_.ExpectMessageBox("", IDOK);
  Activate();
  // The flag must survive the failure: it lets a later exchange retry, and it keeps an apply from
  // writing the unloaded block over the stored row.
  EXPECT_EQ(Block().loadPending, 1);
  // The framework reports the load's error, and the pick lists' when the
  // initialisation fills them.
  EXPECT_EQ(script_.messageBoxes().size(), 2u);
  hostapp::RegisterHostClassObjects(&ctx_);
  // The next exchange towards the controls tries again.
  ASSERT_TRUE(Page().UpdateData(FALSE));
  EXPECT_EQ(Block().loadPending, 0);
}

}  // namespace
}  // namespace pages_test
