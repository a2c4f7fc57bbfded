// The record page's controls: its validation, a new record's first codes,
// the contact read from the host, the pickers, the sales representative's
// right, the read-only page without a database, and a failed save told to
// the user.
#include <algorithm>

#include "pages/host_calls.h"
#include "platform/win/user_input.h"
#include "tests/pages/pages_fixture.h"

namespace pages_test {
namespace {

using namespace record_ctl;

class ControlsTest : public PageTest {
 protected:
  void Type(UINT id, const std::string& text) { ASSERT_TRUE(UserTypeText(Control(id), text)); }
};

// One table per edition: the text typed into a field, whether the page
// validates, where the focus goes and whether it beeps.
TEST_F(ControlsTest, ValidationChecksEveryFieldTheSaveConverts) {
  struct Case {
    UINT id;
    const char* text;
    bool valid;
    bool beep;
  };
  const Case cases[] = {
#if defined(EDITION_KVR)
      {kPurchaseCost, "45000", true, false},
      {kPurchaseCost, "1.2.3", false, true},
      {kReceivableAmount, "$", false, true},
      {kOtherCost, "6,500.50", true, false},
      {kOtherCost, "12abc", false, true},
      {kContractDate, "2026/2/30", false, false},
      {kContractDate, "", true, false},
      {kCloseDate, "明天", false, false},
#else
      {kRevenue, "88,000", true, false},
      {kCloseDate, "2026/13/1", false, false},
      {kCloseDate, "", true, false},
#endif
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " \"" + c.text + "\"");
    OpenRecord(Record(1));
    script_.Reset();
    SetWindowText(Control(c.id), c.text);
    SetFocus(nullptr);
    EXPECT_EQ(Page().OnValidation() != FALSE, c.valid);
    if (!c.valid) {
      HWND focus = GetFocus();
      EXPECT_TRUE(focus == Control(c.id) || GetParent(focus) == Control(c.id));
    }
    EXPECT_EQ(!script_.beeps().empty(), c.beep);
    page_->Deactivate();
    page_->SetObjects(0, nullptr);
    page_.Reset();
  }
}

// An amount that cannot be stored is never written: validation stops it, and
// an apply without validation fails with the column named.
TEST_F(ControlsTest, AnApplyThatCannotStoreAFieldFailsAndSaysWhich) {
  const std::string guid = Record(1);
  const StoredRow before = Row(guid);
  OpenRecord(guid);
  Type(kDescription, "新的描述");
#if defined(EDITION_KVR)
  SetWindowText(Control(kPurchaseCost), "1.2.3");
  const char* column = "PurchaseCost";
#else
  SetWindowText(Control(kProbability), "abc");
  const char* column = "ProbWin";
#endif
  script_.ExpectMessageBox(column, IDOK);
  EXPECT_NE(page_->Apply(), S_OK);
  EXPECT_TRUE(script_.Satisfied()) << script_.Problems();
  EXPECT_EQ(Row(guid).Text("Description"), before.Text("Description")) << "nothing is written";
}

TEST_F(ControlsTest, ANewRecordTakesTheFirstCodesAndItsContactFromTheHost) {
  OpenRecord(Record(NewRecordNumber()));
  const RecordData& d = Block();
#if defined(EDITION_KVR)
  EXPECT_EQ(d.ProductType, "服务");
  EXPECT_EQ(d.Phase, "执行");
  EXPECT_EQ(d.Status, "已完成");
  EXPECT_EQ(d.Contact, "丽 赵");
  EXPECT_EQ(d.Company, "东方贸易公司");
#else
  EXPECT_EQ(d.OppType, "新客户");
  EXPECT_EQ(d.Phase, "初步接触");
  EXPECT_EQ(d.Rating, "中");
  // The first status closes the opportunity: its reasons and today's date.
  EXPECT_EQ(d.Status, "失败");
  EXPECT_EQ(d.Reason, "价格");
  EXPECT_EQ(d.ActualCloseDate, "2026/6/1");
  EXPECT_EQ(d.ProbWin, "  0");
  EXPECT_EQ(Page().ProbabilityEditable(), 0);
  EXPECT_EQ(d.Contact, "Alice Smith (Acme Trading)");
  EXPECT_EQ(d.Company, "Acme Trading");
#endif
  EXPECT_EQ(ControlText(kStatus), d.Status);
  EXPECT_EQ(ControlText(kContact), d.Contact);
}

TEST_F(ControlsTest, OnlyAUserWithTheMaintainRightMayChangeTheSalesRep) {
  OpenRecord(Record(1));
  EXPECT_TRUE(IsWindowEnabled(Control(kPickSalesRep))) << "admin holds the right";
  page_->Deactivate();
  page_->SetObjects(0, nullptr);
  page_.Reset();
  ctx_.currentUserGuid = User(2);
  OpenRecord(Record(1));
  EXPECT_FALSE(IsWindowEnabled(Control(kPickSalesRep)));
  EXPECT_FALSE(IsWindowEnabled(Control(kSalesRep)));
  EXPECT_TRUE(IsWindowEnabled(Control(kDescription)));
}

TEST_F(ControlsTest, TheSalesRepPickerStoresTheChosenUser) {
  OpenRecord(Record(1));
  script_.ExpectPicker("李娜");
  ASSERT_TRUE(UserClick(Control(kPickSalesRep)));
  EXPECT_EQ(Block().SalesRep, "李娜");
  EXPECT_EQ(Block().UserGUID, User(3));
  EXPECT_EQ(ControlText(kSalesRep), "李娜");
}

// The picker saves the record first, even when it is then cancelled; a
// chosen contact's text up to its first comma becomes the record's contact.
TEST_F(ControlsTest, TheCustomerPickerSavesFirstAndTakesTheNameBeforeTheComma) {
  const std::string guid = Record(1);
  OpenRecord(guid);
  Type(kDescription, "选客户之前");
  script_.ExpectPicker("");
  ASSERT_TRUE(UserClick(Control(kPickContact)));
  EXPECT_EQ(Row(guid).Text("Description"), "选客户之前");
  sent_.clear();
  script_.ExpectPicker(Contact(41));
  ASSERT_TRUE(UserClick(Control(kPickContact)));
  EXPECT_EQ(Block().ContactGUID, Contact(41));
  EXPECT_EQ(Block().Contact.find(','), std::string::npos);
  EXPECT_EQ(HostText(document_.Get(), &IContactDocument::GetContactGUID), Contact(41));
  EXPECT_NE(std::find(Commands().begin(), Commands().end(), "5:0"), Commands().end())
      << "the host hears that the contact changed";
}

TEST_F(ControlsTest, WithoutADatabaseThePageIsReadOnlyAndValidates) {
  running_.reset();  // no host application to ask
  OpenRecord(Record(1));
  for (UINT id : {kType, kPhase, kStatus, kRevenue, kDescription, kPickContact, kPickSalesRep})
    EXPECT_FALSE(IsWindowEnabled(Control(id))) << id;
  EXPECT_NE(Page().OnValidation(), FALSE);
}

#if defined(EDITION_KVR)
// A status that does not close the contract empties its receipt date in the
// block and the box; a closing one (its ReasonAllowed set) dates it today.
TEST_F(ControlsTest, TheStatusDatesOrEmptiesTheActualReceipt) {
  Execute("UPDATE KVR_QuickPick SET ReasonAllowed = True WHERE Value = '已完成'");
  OpenRecord(Record(1));
  ASSERT_TRUE(UserChooseComboItem(Control(kStatus), "已完成"));
  EXPECT_EQ(Block().ActualCloseDate, "2026/6/1");
  EXPECT_EQ(ControlText(kActualCloseDate), "2026/6/1");
  ASSERT_TRUE(UserChooseComboItem(Control(kStatus), "执行中"));
  EXPECT_EQ(Block().ActualCloseDate, "");
  EXPECT_EQ(ControlText(kActualCloseDate), "");
  ASSERT_EQ(page_->Apply(), S_OK);
  EXPECT_TRUE(Row(Record(1))["ActualCloseDate"].IsNull());
}
#endif

}  // namespace
}  // namespace pages_test
