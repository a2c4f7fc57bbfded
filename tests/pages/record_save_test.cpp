// The record page's save against the stand-in host's database: every column
// of a new row, an existing row written back in the forms it was read in,
// the security GUIDs kept by their types, the synchronisation stamp's mode,
// and the failures that must leave the row as it was.
#include <array>

#include "platform/win/user_input.h"
#include "tests/pages/pages_fixture.h"
#include "tests/pages/scripted_recordset.h"

namespace pages_test {
namespace {

class SaveTest : public PageTest {
 protected:
  // Types a text into a control as the user does (which marks the page
  // modified, so that the next apply saves).
  void Type(UINT id, const std::string& text) { ASSERT_TRUE(UserTypeText(Control(id), text)); }

  std::string DocColumn(const std::string& guid, const char* column) {
    std::vector<std::string> columns;
    std::vector<std::vector<Variant>> rows;
    std::string error;
    EXPECT_TRUE(db_->Query(std::string("SELECT ") + column + " FROM Doc WHERE DocGUID = " + guid,
                           &columns, &rows, &error))
        << error;
    return rows.size() == 1 ? hostapp::ValueToText(rows[0][0]) : "?";
  }

  // Writes the document's security settings into its Doc row.
  void SetDocumentSecurity(const std::string& guid, int viewType, const std::string& viewGuid,
                           int editType, const std::string& editGuid) {
    const auto literal = [](const std::string& g) { return g.empty() ? std::string("NULL") : g; };
    Execute("UPDATE Doc SET ViewSecType = " + std::to_string(viewType) +
            ", ViewGUID = " + literal(viewGuid) + ", EditSecType = " + std::to_string(editType) +
            ", EditGUID = " + literal(editGuid) + " WHERE DocGUID = " + guid);
  }
};

void ExpectDate(const Variant& value, DATE expected, const char* column) {
  EXPECT_EQ(value.vt, VT_DATE) << column;
  EXPECT_DOUBLE_EQ(value.date, expected) << column;
}

// Without quick-pick codes, so that the pick fields keep a new record's
// values.
TEST_F(SaveTest, ANewRecordWritesEveryColumnInItsType) {
  Execute(std::string("DELETE FROM ") + test_edition::kQuickPickTable);
  const std::string guid = Record(NewRecordNumber());
  SetDocumentSecurity(guid, 1, Group(1), 0, User(2));
  OpenRecord(guid);
#if defined(EDITION_KVR)
  Type(record_ctl::kContractNum, "HT-2026-009");
#else
  Type(record_ctl::kRevenue, "5000");
  Type(record_ctl::kProbability, "40");
#endif
  ASSERT_EQ(page_->Apply(), S_OK);
  EXPECT_TRUE(script_.messageBoxes().empty());

  const StoredRow row = Row(guid);
  const DATE created = now_;
  EXPECT_EQ(row.Text("GUID"), guid);
  EXPECT_EQ(row.Text("ContactGUID"), Contact(test_edition::kContract ? 31 : 41));
  ExpectDate(row["RecCreateDate"], created, "RecCreateDate");
  ExpectDate(row["RecUpdDate"], created, "RecUpdDate");
  ExpectDate(row["RecSyncDate"], created, "RecSyncDate");
  EXPECT_EQ(row.Text("RecCreateUID"), "admin");
  EXPECT_EQ(row.Text("RecUpdUID"), "admin");
  EXPECT_EQ(row.Text("RecSyncUID"), " ") << "an empty text is written as one blank";
  EXPECT_EQ(row.Text("UserGUID"), User(test_edition::kContract ? 2 : 3));
  // The security types and only the GUIDs their types need.
  EXPECT_EQ(row["ViewSecType"].vt, VT_I4);
  EXPECT_EQ(row.Text("ViewSecType"), "1");
  EXPECT_EQ(row.Text("EditSecType"), "0");
  EXPECT_EQ(row.Text("ViewGroupGUID"), Group(1));
  EXPECT_EQ(row.Text("EditUserGUID"), User(2));
  EXPECT_TRUE(row["ViewUserGUID"].IsNull());
  EXPECT_TRUE(row["EditGroupGUID"].IsNull());
  EXPECT_EQ(row.Text("Description"),
            test_edition::kContract ? "数据中心建设合同" : "Warehouse expansion");
  EXPECT_EQ(row.Text("Status"), "Active");
  EXPECT_EQ(row.Text("Phase"), " ");
  EXPECT_EQ(row.Text("Rating"), " ");
  EXPECT_EQ(row.Text("SalesRep"), "管理员");
  // The record's contact as the host names it.
  EXPECT_EQ(row.Text("Contact"), test_edition::kContract ? "丽 赵" : "Alice Smith (Acme Trading)");
  EXPECT_EQ(row.Text("Company"), test_edition::kContract ? "东方贸易公司" : "Acme Trading");
  EXPECT_EQ(row.Text("Branch"), test_edition::kContract ? "市场部" : "Purchasing");
  EXPECT_EQ(row["IncludeInRollupBOOL"].vt, VT_BOOL);
  EXPECT_EQ(row.Text("IncludeInRollupBOOL"), "False");
  EXPECT_TRUE(row["ActualCloseDate"].IsNull()) << "an empty date is NULL, never a zero date";
  EXPECT_EQ(row["Revenue"].vt, VT_CY);
#if defined(EDITION_KVR)
  EXPECT_EQ(row.Text("Revenue"), "0");
  EXPECT_EQ(row.Text("ContractNum"), "HT-2026-009");
  ExpectDate(row["ContractDate"], Serial(2026, 5, 6), "ContractDate");
  ExpectDate(row["ContractCloseDate"], Serial(2026, 5, 6), "ContractCloseDate");
  for (const char* amount :
       {"ReceivedAmount", "InvoiceAmount", "ReceivableAmount", "PurchaseCost", "OtherCost"}) {
    EXPECT_EQ(row[amount].vt, VT_CY) << amount;
    EXPECT_EQ(row.Text(amount), "0") << amount;
  }
  for (const char* text : {"ProductType", "InsideBranch", "Industry", "Comment"})
    EXPECT_EQ(row.Text(text), " ") << text;
#else
  EXPECT_EQ(row.Text("Revenue"), "5000");
  EXPECT_EQ(row["ProbWin"].vt, VT_R8);
  EXPECT_EQ(row.Text("ProbWin"), "40");
  // Leaving the revenue box computed the forecast at the probability then
  // shown; the probability box was not left before the apply.
  EXPECT_EQ(row.Text("Forecast"), "5000");
  ExpectDate(row["ForecastCloseDate"], Serial(2026, 5, 10), "ForecastCloseDate");
  for (const char* text : {"OppType", "Reason", "Competition", "Objectives"})
    EXPECT_EQ(row.Text(text), " ") << text;
#endif
  // The host heard of the save: the sibling pages' fields first, then that
  // the record was written.
  EXPECT_EQ(Commands(), (std::vector<std::string>{"4:0", "7:0"}));
  // The document got its type's template value and the description.
  ASSERT_EQ(hostapp::SaveDocument(document_.Get()), S_OK);
  EXPECT_EQ(DocColumn(guid, "TemplateValue"), test_edition::kContract ? "1" : "2");
}

TEST_F(SaveTest, AnExistingRecordIsWrittenBackAsItWasRead) {
  const std::string guid = Record(1);
  const StoredRow before = Row(guid);
  OpenRecord(guid);
  ASSERT_EQ(page_->Apply(), S_OK);
  const StoredRow after = Row(guid);
  for (size_t i = 0; i < before.columns.size(); ++i) {
    const std::string& column = before.columns[i];
    if (column == "RecUpdDate" || column == "RecUpdUID" || column == "RecSyncDate") continue;
    // The initialisation takes these from the host's contact.
    if (column == "Company" || column == "Branch" || column == "Contact") continue;
    EXPECT_EQ(after.Text(column), before.Text(column)) << column;
  }
  ExpectDate(after["RecUpdDate"], now_, "RecUpdDate");
  ExpectDate(after["RecSyncDate"], now_, "RecSyncDate");
  EXPECT_EQ(after.Text("RecUpdUID"), "admin");
}

TEST_F(SaveTest, AChangedControlReachesItsColumn) {
  const std::string guid = Record(1);
  OpenRecord(guid);
#if defined(EDITION_KVR)
  Type(record_ctl::kComment, "");
  Type(record_ctl::kPurchaseCost, "1,234.5");
  ASSERT_EQ(page_->Apply(), S_OK);
  EXPECT_EQ(Row(guid).Text("Comment"), " ");
  EXPECT_EQ(Row(guid).Text("PurchaseCost"), "1234.5");
  EXPECT_EQ(Block().Comment, " ") << "the blank rule changes the block too";
#else
  Type(record_ctl::kRevenue, "¥2,500.75");
  ASSERT_EQ(page_->Apply(), S_OK);
  EXPECT_EQ(Row(guid).Text("Revenue"), "2500.75");
#endif
}

TEST_F(SaveTest, APickListSavesTheChosenItemAndKeepsAValueItCannotShow) {
  const std::string guid = Record(1);
  OpenRecord(guid);
  const std::string type = test_edition::kContract ? "软件" : "新客户";
  for (const char* item : {"其它", test_edition::kContract ? "软件" : "新客户"})
    SendMessage(Control(record_ctl::kType), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
  ASSERT_TRUE(Page().UpdateData(FALSE));
  EXPECT_EQ(ControlText(record_ctl::kType), type) << "the stored value is selected";
  ASSERT_TRUE(UserChooseComboItem(Control(record_ctl::kType), "其它"));
  ASSERT_EQ(page_->Apply(), S_OK);
  const StoredRow row = Row(guid);
  EXPECT_EQ(row.Text(test_edition::kContract ? "ProductType" : "OppType"), "其它");
  EXPECT_EQ(row.Text("Phase"), test_edition::kContract ? "签约" : "方案");
}

// Where the document and the stored row name different contacts, the
// document's is the record's from the next save on.
TEST_F(SaveTest, TheNextSaveWritesTheDocumentsContact) {
  const std::string guid = Record(1);
  ASSERT_NE(Row(guid).Text("ContactGUID"), Contact(3));
  CreatePageFor(guid);
  ASSERT_EQ(document_->SetContactGUID(Bstr(Contact(3)).Get()), S_OK);
  Activate();
  ASSERT_EQ(page_->Apply(), S_OK);
  EXPECT_EQ(Row(guid).Text("ContactGUID"), Contact(3));
}

// The key and the contact are written as they stand: an empty contact stays
// empty, never the one blank that stands for the other empty texts.
TEST_F(SaveTest, AnEmptyContactIsWrittenEmpty) {
  const std::string guid = Record(NewRecordNumber());
  CreatePageFor(guid);
  ASSERT_EQ(document_->SetContactGUID(Bstr("").Get()), S_OK);
  Activate();
  ASSERT_EQ(page_->Apply(), S_OK);
  const StoredRow row = Row(guid);
  const Variant& contact = row["ContactGUID"];
  EXPECT_TRUE(contact.IsNull() || hostapp::ValueToText(contact).empty())
      << hostapp::ValueToText(contact);
  EXPECT_EQ(Block().ContactGUID, "");
}

TEST_F(SaveTest, TheSecondSaveEditsTheRowTheFirstAdded) {
  const std::string guid = Record(NewRecordNumber());
  OpenRecord(guid);
  ASSERT_EQ(page_->Apply(), S_OK);
  ASSERT_EQ(Rows(guid).size(), 1u);
  now_ = Serial(2026, 6, 2, 8, 0);
  Type(record_ctl::kDescription, "第二次保存");
  ASSERT_EQ(page_->Apply(), S_OK);
  const std::vector<StoredRow> rows = Rows(guid);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].Text("Description"), "第二次保存");
  // The page keeps writing the creation stamps as for a new row.
  ExpectDate(rows[0]["RecCreateDate"], now_, "RecCreateDate");
  EXPECT_EQ(rows[0].Text("RecCreateUID"), "admin");
}

TEST_F(SaveTest, TheSecurityGuidsAreKeptByTheirTypes) {
  struct Case {
    const char* name;
    int viewType;
    std::string viewGuid;
    int editType;
    std::string editGuid;
    // ViewUserGUID, EditUserGUID, ViewGroupGUID, EditGroupGUID as stored;
    // " " is the demo row's value, left where a GUID is not written.
    std::array<std::string, 4> stored;
  };
  const Case cases[] = {
      {"view by a user, edit by a group", 0, User(2), 1, Group(1), {User(2), " ", " ", Group(1)}},
      {"view by a group, edit by a user", 1, Group(2), 0, User(3), {" ", User(3), Group(2), " "}},
      {"everybody writes no GUID", 2, User(2), 2, User(2), {" ", " ", " ", " "}},
  };
  const char* const columns[] = {"ViewUserGUID", "EditUserGUID", "ViewGroupGUID", "EditGroupGUID"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string guid = Record(1);
    SetDocumentSecurity(guid, c.viewType, c.viewGuid, c.editType, c.editGuid);
    OpenRecord(guid);
    ASSERT_EQ(page_->Apply(), S_OK);
    const StoredRow row = Row(guid);
    EXPECT_EQ(row.Text("ViewSecType"), std::to_string(c.viewType));
    EXPECT_EQ(row.Text("EditSecType"), std::to_string(c.editType));
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(row.Text(columns[i]), c.stored[i]) << columns[i];
    page_->Deactivate();
    page_->SetObjects(0, nullptr);
    page_.Reset();
    Execute(std::string("UPDATE ") + test_edition::kRecordTable +
            " SET ViewUserGUID = ' ', EditUserGUID = ' ', ViewGroupGUID = ' ', "
            "EditGroupGUID = ' ' WHERE GUID = '" +
            guid + "'");
  }
}

TEST_F(SaveTest, RecordUpdateModeFourKeepsAnExistingRowsSyncStamp) {
  struct Case {
    const char* name;
    int mode;
    bool newRecord;
    bool syncWritten;
  };
  const Case cases[] = {
      {"existing row, mode 4", 4, false, false},
      {"existing row, mode 0", 0, false, true},
      {"new row, mode 4", 4, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ctx_.recordUpdateMode = c.mode;
    const std::string guid = Record(c.newRecord ? NewRecordNumber() : 1);
    if (!c.newRecord)
      Execute(std::string("UPDATE ") + test_edition::kRecordTable +
              " SET RecSyncUID = 'peer' WHERE GUID = '" + guid + "'");
    const Variant before = c.newRecord ? Variant::Null() : Row(guid)["RecSyncDate"];
    OpenRecord(guid);
    ASSERT_EQ(page_->Apply(), S_OK);
    const StoredRow row = Row(guid);
    if (c.syncWritten) {
      ExpectDate(row["RecSyncDate"], now_, "RecSyncDate");
      // The page writes back the text it read.
      EXPECT_EQ(row.Text("RecSyncUID"), c.newRecord ? " " : "peer");
    } else {
      EXPECT_EQ(row.Text("RecSyncDate"), hostapp::ValueToText(before));
      EXPECT_EQ(row.Text("RecSyncUID"), "peer");
    }
    page_->Deactivate();
    page_->SetObjects(0, nullptr);
    page_.Reset();
  }
}

TEST_F(SaveTest, SkipOnceLeavesTheTableAloneAndIsCleared) {
  OpenRecord(Record(1));
  trace_.clear();
  Block().skipOnce = 1;
  ASSERT_EQ(page_->Apply(), S_OK);
  EXPECT_TRUE(Sql().empty());
  EXPECT_EQ(Block().skipOnce, 0);
  EXPECT_TRUE(Commands().empty());
}

// A failure to set a column drops the whole change and fails the apply: the
// user is told the record was not saved, and the row keeps every value it
// had.
TEST_F(SaveTest, ASetFieldFailureCancelsTheUpdateAndFailsTheApply) {
  RecordsetScript script;
  script.failSetField = test_edition::kContract ? "Comment" : "Contact";  // the last column written
  ScopedScriptedRecordsets scripted(&ctx_, &script);
  const std::string guid = Record(1);
  const StoredRow before = Row(guid);
  OpenRecord(guid);
  Type(record_ctl::kDescription, "不会保存");
  script_.ExpectMessageBox("记录没有保存。", IDOK);
  EXPECT_NE(page_->Apply(), S_OK);
  EXPECT_TRUE(script.Called("SetField " + script.failSetField));
  EXPECT_TRUE(script.Called("CancelUpdate"));
  EXPECT_FALSE(script.Called("Update"));
  ASSERT_EQ(script_.messageBoxes().size(), 1u);
  EXPECT_NE(script_.messageBoxes()[0].request.text.find("数据库拒绝写入记录"), std::string::npos);
  EXPECT_EQ(ControlText(record_ctl::kDescription), "不会保存") << "what was typed stays";
  const StoredRow after = Row(guid);
  for (size_t i = 0; i < before.columns.size(); ++i)
    EXPECT_EQ(after.Text(before.columns[i]), before.Text(before.columns[i])) << before.columns[i];
}

// Failures the host's answers would otherwise hide: each makes the apply
// fail (reported by the framework) and leaves the table as it was.
TEST_F(SaveTest, AFailedQueryOrUpdateFailsTheApplyAndWritesNothing) {
  struct Case {
    const char* name;
    bool failWritingOpen;
    bool failUpdate;
  };
  for (const Case& c : {Case{"the row's query does not run", true, false},
                        Case{"the update is refused", false, true}}) {
    SCOPED_TRACE(c.name);
    RecordsetScript script;
    script.failWritingOpen = c.failWritingOpen;
    script.failUpdate = c.failUpdate;
    ScopedScriptedRecordsets scripted(&ctx_, &script);
    script_.Reset();
    script_.ExpectMessageBox("", IDOK);
    const std::string guid = Record(NewRecordNumber());
    OpenRecord(guid);
    EXPECT_EQ(page_->Apply(), E_FAIL);
    EXPECT_EQ(script_.messageBoxes().size(), 1u);
    EXPECT_TRUE(Rows(guid).empty());
    EXPECT_EQ(script.Called("AddNew"), c.failUpdate) << "no row is added from a failed query";
    page_->Deactivate();
    page_->SetObjects(0, nullptr);
    page_.Reset();
  }
}

// A block whose load did not complete holds no record; applying it must not
// blank the stored row.
TEST_F(SaveTest, NoSaveWhileTheLoadIsPending) {
  struct Case {
    const char* name;
    bool activate;  // false: the page was never shown
  };
  for (const Case& c :
       {Case{"the load's query did not run", true}, Case{"the page was never shown", false}}) {
    SCOPED_TRACE(c.name);
    RecordsetScript script;
    script.failReadingOpen = true;
    ScopedScriptedRecordsets scripted(&ctx_, &script);
    script_.Reset();
    const std::string guid = Record(1);
    const StoredRow before = Row(guid);
    CreatePageFor(guid);
    if (c.activate) {
      script_.ExpectMessageBox("", IDOK);
      Activate();
    }
    ASSERT_EQ(Block().loadPending, 1);
    SendNamed("OV Page Info");  // the host marks the page for the apply
    ASSERT_EQ(page_->Apply(), S_OK);
    EXPECT_FALSE(script.Called("Edit"));
    EXPECT_FALSE(script.Called("AddNew"));
    EXPECT_EQ(Row(guid).Text("Description"), before.Text("Description"));
    EXPECT_EQ(Row(guid).Text("SalesRep"), before.Text("SalesRep"));
    page_->Deactivate();
    page_->SetObjects(0, nullptr);
    page_.Reset();
  }
}

// A row with a NULL in a column the page always writes loads whole, and its
// save keeps the columns it could read.
TEST_F(SaveTest, ARowWithANullIsSavedWhole) {
  const std::string guid = Record(1);
  Execute(std::string("UPDATE ") + test_edition::kRecordTable +
          " SET Revenue = NULL, RecCreateDate = NULL WHERE GUID = '" + guid + "'");
  const StoredRow before = Row(guid);
  OpenRecord(guid);
  ASSERT_EQ(page_->Apply(), S_OK);
  const StoredRow after = Row(guid);
  EXPECT_EQ(after.Text("Revenue"), "0") << "written as the new record's amount";
  EXPECT_TRUE(after["RecCreateDate"].IsNull()) << "an unknown creation stamp stays unknown";
  for (const char* column : {"SalesRep", "Status", "ActualCloseDate"})
    EXPECT_EQ(after.Text(column), before.Text(column)) << column;
#if defined(EDITION_KVR)
  EXPECT_EQ(after.Text("Comment"), "分两期付款");
  EXPECT_EQ(after.Text("OtherCost"), "5000");
#else
  EXPECT_EQ(after.Text("Objectives"), "年内签约");
  EXPECT_EQ(after.Text("ProbWin"), "50");
#endif
}

}  // namespace
}  // namespace pages_test

namespace pages_test {
namespace {

// An OK with nothing changed keeps the stored amounts as they are, even
// those whose text shows fewer decimals; a changed one is written as typed.
TEST_F(SaveTest, AnUnchangedAmountIsWrittenBackAsRead) {
  const std::string guid = Record(1);
  const char* kept = test_edition::kContract ? "OtherCost" : "Revenue";
  Execute(std::string("UPDATE ") + test_edition::kRecordTable + " SET " + kept +
          " = 1234.5678 WHERE GUID = '" + guid + "'");
  OpenRecord(guid);
  Type(record_ctl::kDescription, "只改描述");
  ASSERT_EQ(page_->Apply(), S_OK);
  EXPECT_EQ(Row(guid).Text(kept), "1234.5678");
}

}  // namespace
}  // namespace pages_test
