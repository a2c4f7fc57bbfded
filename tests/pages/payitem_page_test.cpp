// The payment-item page against the stand-in host's database: the list of a
// contract's items, their creation, change and deletion through the
// payment-item dialog with the columns written in their forms, "OV Command"
// 7 after each command, and the page's registration with the host.
#if defined(EDITION_KVR)
#include <functional>

#include "common/database_probe.h"
#include "pages/payitem_dialog.h"
#include "pages/payitem_page.h"
#include "platform/com/registry.h"
#include "platform/tlx/host_registration.h"
#include "platform/win/user_input.h"
#include "tests/pages/pages_fixture.h"
#include "tests/pages/scripted_recordset.h"

// Opens the page on a demo contract, drives it by button clicks and window messages, and then
// compares the stored rows, the list's row texts and the messages the host window received.
// Dialogs are answered by a script, so a test queues its expectation first and presses the button
// second; the dialog runs and ends inside the press. The callback notes the dialog's caption and
// prefilled texts in the fixture before it types anything. The pinned clock and the Chinese locale
// of the base fixture make the date and amount texts exact.
MODULE_EXPORT HRESULT DllRegisterServer();

namespace pages_test {
namespace {

namespace dlg = payitem_dlg_ctl;
namespace ctl = payitem_page_ctl;

// Gives the literal with its braces, such as "{guid {D1000000-0000-4000-8000-000000000002}}" for
// 2, which goes into a WHERE clause without quotes and is also the first part of a list row's
// text.
std::string PayItem(int n) { return DemoGuid("D1000000", n); }

class PayItemPageTest : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    // Comes after the base set-up, which by then has put the recording host and its database into
    // the running-object table.
    FindContactDatabase();
  }

  // The document is set before activation, and the order matters: a page activated without one has
  // no list, and List() would then dereference null.
  void OpenContract(int n) {
    CreatePageFor(Record(n), pages_id::kPayItemPageClsid);
    Activate();
  }
  // Holds only for a page created with the payment-item class. The base fixture's Page() casts the
  // same pointer to the record page, so it must not be used in these tests.
  CPayItemPage& PayPage() const {
    return *static_cast<CPayItemPage*>(static_cast<COlePropertyPage*>(page_.Get()));
  }
  CQObjList& List() const { return *PayPage().List(); }
  // The click returns only when the command has ended, including a dialog it opened, so results
  // can be checked on the next line. A failed assertion leaves this helper, not the calling test.
  void Press(UINT id) {
    ASSERT_TRUE(UserClick(GetDlgItem(PayPage().GetSafeHwnd(), int(id)))) << id;
  }

  // Expects the dialog; `fill` drives it before the answer is pressed.
  using Fill = std::function<void(HWND dialog)>;
  // Only queues the expectation. The callback runs later, inside Press, so it copies the answer
  // and the fill function instead of referring to parameters that are gone by then.
  void ExpectDialog(INT_PTR answer, Fill fill = {}) {
    script_.ExpectDialog(134, answer,
                         [this, answer, fill](ModalDialogRequest& r) {
                           // Captions add up over the dialogs of a test, while the shown texts are
                           // cleared each time and describe the last dialog only.
                           captions_.push_back(GetWindowText(r.dialog));
                           shown_.clear();
                           // The order here is the order the expected lists must follow. The
                           // invoice amount is not among the seven, so a test that cares about it
                           // has to look at the stored row.
                           for (UINT id : {dlg::kPlanPaidAmount, dlg::kPlanPaidDate,
                                           dlg::kRealPaidAmount, dlg::kInvoiceDate, dlg::kContact,
                                           dlg::kEmployee, dlg::kComment})
                             shown_.push_back(GetWindowText(GetDlgItem(r.dialog, int(id))));
                           if (fill) fill(r.dialog);
                           // The dialog's own buttons, so that OK checks the values.
                           UserClick(GetDlgItem(r.dialog, int(answer)));
                         });
  }
  // Static, so that fill functions without a capture can call it.
  static void Type(HWND dialog, UINT id, const std::string& text) {
    ASSERT_TRUE(UserTypeText(GetDlgItem(dialog, int(id)), text)) << id;
  }

  // Hides the base fixture's Rows(guid), which reads the record table; this one reads what the
  // list displays. The base's Row() still uses its own version.
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (int i = 0; i < List().GetRowCount(); ++i) rows.push_back(List().GetRowText(i));
    return rows;
  }
  // The stored items of a contract.
  std::vector<StoredRow> Items(const std::string& contract) {
    StoredRow shape;
    std::vector<std::vector<Variant>> rows;
    std::string error;
    // The order by creation date makes indexes dependable: for contract 1, item 1 comes first and
    // item 2 second, also after a change, since a change leaves the creation date alone.
    EXPECT_TRUE(db_->Query("SELECT * FROM KVR_PayItem_Data WHERE ContractGUID = " + contract +
                               " ORDER BY RecCreateDate",
                           &shape.columns, &rows, &error))
        << error;
    std::vector<StoredRow> out;
    for (auto& values : rows) out.push_back(StoredRow{shape.columns, std::move(values)});
    return out;
  }

  std::vector<std::string> captions_;
  std::vector<std::string> shown_;
};

TEST_F(PayItemPageTest, TheListShowsTheContractsItems) {
  OpenContract(1);
  EXPECT_EQ(Sql().back(),
            "SELECT * FROM KVR_PayItem_Data WHERE ContractGUID = "
            "{guid {D0000000-0000-4000-8000-000000000001}}");
  // The parts follow the column order checked below. Item 2 reads as 60000 planned for 2026/9/30,
  // 0 received with no date and 0 invoiced with no date, hence the empty part between two bars and
  // the bar at the end.
  EXPECT_EQ(Rows(), (std::vector<std::string>{
                        PayItem(1) + "|60000|2026/3/31|50000|2026/4/2|60000|2026/3/25",
                        PayItem(2) + "|60000|2026/9/30|0||0|",
                    }));
  std::vector<std::string> fields, titles;
  for (const ListColumn& c : List().Columns()) fields.push_back(c.text);
  EXPECT_EQ(fields, (std::vector<std::string>{
                        "0||   FH |PayItemGUID", "12|计划到款|LdZF   |PlanPaidAmount",
                        "12|计划到款日期|LdZ   |PlanPaidDate", "12|实际收款|LdZF   |RealPaidAmount",
                        "12|实际收款日期|LdZ   |RealPaidDate", "12|开票金额|LdZF   |InvoiceAmount",
                        "12|开票日期|LDZ   |InvoiceDate"}));
  // The list spans the two markers.
  RECT list{}, topLeft{}, bottomRight{};
  GetWindowRect(List().GetSafeHwnd(), &list);
  GetWindowRect(GetDlgItem(PayPage().GetSafeHwnd(), int(ctl::kListTopLeft)), &topLeft);
  GetWindowRect(GetDlgItem(PayPage().GetSafeHwnd(), int(ctl::kListBottomRight)), &bottomRight);
  EXPECT_EQ(list, (RECT{topLeft.left, topLeft.top, bottomRight.right, bottomRight.bottom}));
}

TEST_F(PayItemPageTest, WithoutItsDocumentThePageHasNoListAndItsButtonsDoNothing) {
  CreatePage(pages_id::kPayItemPageClsid);
  Activate();
  EXPECT_EQ(PayPage().List(), nullptr);
  // Press asserts that each click gets through, so the buttons are there and enabled; the empty
  // log and command list then show that the handlers return before any dialog or message.
  for (UINT button : {ctl::kNew, ctl::kEdit, ctl::kDelete}) Press(button);
  EXPECT_TRUE(script_.log().empty());
  EXPECT_TRUE(Commands().empty());
}

TEST_F(PayItemPageTest, CreatingWritesEveryColumnInItsForm) {
  OpenContract(2);
  // Leaves the received amount and both invoice boxes as prefilled, and empties one date, so that
  // typed, default and missing values all meet in one row.
  ExpectDialog(IDOK, [](HWND d) {
    Type(d, dlg::kPlanPaidAmount, "1,000.50");
    Type(d, dlg::kPlanPaidDate, "2026/7/1");
    Type(d, dlg::kRealPaidDate, "");
    Type(d, dlg::kComment, "首付款");
  });
  Press(ctl::kNew);
  ASSERT_TRUE(script_.Satisfied()) << script_.Problems();
  EXPECT_EQ(captions_, (std::vector<std::string>{"创建收款记录"}));
  // Prefilled: amounts of 0, today, the document's contact, the current user.
  EXPECT_EQ(shown_, (std::vector<std::string>{"¥0.00", "2026/6/1", "¥0.00", "2026/6/1", "华北电子有限公司",
                                              "管理员", ""}));

  const std::vector<StoredRow> items = Items(Record(2));
  ASSERT_EQ(items.size(), 1u);
  const StoredRow& item = items[0];
  const std::string guid = item.Text("PayItemGUID");
  // The new identifier differs from run to run, so only its form is checked; the value itself is
  // reused for the list row below.
  EXPECT_EQ(guid.rfind("{guid {", 0), 0u);
  // The type is checked beside the text because a text alone would not tell a currency from a
  // string. "1,000.50" must arrive as the currency 1000.5, and the emptied date as a NULL rather
  // than an empty string.
  const struct {
    const char* column;
    VARTYPE type;
    std::string text;
  } expected[] = {
      {"ContractGUID", VT_BSTR, Record(2)},
      {"ContactGUID", VT_BSTR, Contact(1)},
      {"Contact", VT_BSTR, "华北电子有限公司"},
      {"EmployeeGUID", VT_BSTR, User(1)},
      {"Employee", VT_BSTR, "管理员"},
      {"PlanPaidAmount", VT_CY, "1000.5"},
      {"PlanPaidDate", VT_DATE, "2026/07/01"},
      {"RealPaidAmount", VT_CY, "0"},
      {"RealPaidDate", VT_NULL, "NULL"},
      {"InvoiceAmount", VT_CY, "0"},
      {"InvoiceDate", VT_DATE, "2026/06/01"},
      {"Comment", VT_BSTR, "首付款"},
      {"RecCreateDate", VT_DATE, "2026/06/01 10:30:00"},
      {"RecCreateUID", VT_BSTR, "管理员"},
      {"RecUpdDate", VT_DATE, "2026/06/01 10:30:00"},
      {"RecUpdUID", VT_BSTR, "管理员"},
  };
  for (const auto& e : expected) {
    EXPECT_EQ(item[e.column].vt, e.type) << e.column;
    EXPECT_EQ(item.Text(e.column), e.text) << e.column;
  }
  // Listed as written (an empty date empty) and selected; the host told.
  EXPECT_EQ(Rows(), (std::vector<std::string>{guid + "|1000.5|2026/7/1|0||0|2026/6/1"}));
  EXPECT_EQ(List().GetCurrentRow(), 0);
  EXPECT_EQ(Commands(), (std::vector<std::string>{"7:0"}));
}

TEST_F(PayItemPageTest, AnItemLeftAsPrefilledStoresZerosTodayAndABlankComment) {
  OpenContract(2);
  ExpectDialog(IDOK);
  Press(ctl::kNew);
  const std::vector<StoredRow> items = Items(Record(2));
  ASSERT_EQ(items.size(), 1u);
  for (const char* amount : {"PlanPaidAmount", "RealPaidAmount", "InvoiceAmount"})
    EXPECT_EQ(items[0].Text(amount), "0") << amount;
  // Today's date is stored without its time although the clock stands at 10:30; the creation and
  // update stamps are the columns that carry the time.
  for (const char* date : {"PlanPaidDate", "RealPaidDate", "InvoiceDate"})
    EXPECT_EQ(items[0].Text(date), "2026/06/01") << date;
  // The comment box is empty in the dialog, yet a single blank is stored, not an empty string or
  // NULL.
  EXPECT_EQ(items[0].Text("Comment"), " ");
}

TEST_F(PayItemPageTest, OkKeepsTheDialogOpenWithABeepOnAValueThatCannotBeWritten) {
  struct Case {
    UINT control;
    const char* text;  // passes the box's character filter but is no value
  };
  const Case cases[] = {
      {dlg::kPlanPaidAmount, "1.2.3"}, {dlg::kRealPaidAmount, "$$"},
      {dlg::kInvoiceAmount, "5,,.."},  {dlg::kPlanPaidDate, "2026/13/1"},
      {dlg::kRealPaidDate, "下周"},    {dlg::kInvoiceDate, "2026/2/30"},
  };
  OpenContract(2);
  for (const Case& c : cases) {
    // Clears the beeps of the previous pass, so the count of one below belongs to this case: the
    // first OK beeps and the second does not.
    script_.Reset();
    bool keptOpen = false;
    HWND focused = nullptr;
    // Goes to the script directly because the fixture's helper presses a button once, and here OK
    // is pressed twice. The scripted answer is cancel, but the row count after the loop shows that
    // the second OK is what ended each dialog.
    script_.ExpectDialog(134, IDCANCEL, [&](ModalDialogRequest& r) {
      Type(r.dialog, c.control, c.text);
      UserClick(GetDlgItem(r.dialog, IDOK));
      keptOpen = !r.ended();
      // Taken between the two OKs, while the refused value is still in its box, because retyping
      // and closing the dialog may move the focus.
      focused = GetFocus();
      Type(r.dialog, c.control, "");
      UserClick(GetDlgItem(r.dialog, IDOK));
    });
    Press(ctl::kNew);
    EXPECT_TRUE(keptOpen) << c.text;
    EXPECT_EQ(script_.beeps().size(), 1u) << c.text;
    HWND control = GetDlgItem(GetParent(focused), int(c.control));
    EXPECT_TRUE(focused == control || GetParent(focused) == control) << c.text;
  }
  // Each was written once it was mended (an empty amount as 0, an empty date as none).
  EXPECT_EQ(Items(Record(2)).size(), std::size(cases));
}

TEST_F(PayItemPageTest, AWriteTheTableRefusesListsNothing) {
  OpenContract(2);
  struct Case {
    const char* what;
    std::string failSetField;
    bool failUpdate;
    bool reported;  // the framework tells the user and the command ends
  };
  const Case cases[] = {
      // A refused value cancels the row's update; the host is told all the same.
      {"a refused field", "Comment", false, false},
      // An update that fails ends the command with the framework's message.
      {"a failed update", "", true, true},
  };
  for (const Case& c : cases) {
    RecordsetScript recordsets;
    recordsets.failSetField = c.failSetField;
    recordsets.failUpdate = c.failUpdate;
    // Put in place after the page has loaded its list, and for one pass only. It must be declared
    // after the script it points to, so that it is taken down first. Items() asks the database
    // directly and is not affected.
    ScopedScriptedRecordsets scripted(&ctx_, &recordsets);
    script_.Reset();
    sent_.clear();
    ExpectDialog(IDOK);
    if (c.reported) script_.ExpectMessageBox("", IDOK);
    Press(ctl::kNew);
    EXPECT_TRUE(script_.Satisfied()) << c.what << "\n" << script_.Problems();
    // Only the refused field leads to a cancelled update. When the update itself fails, the
    // command ends there, which is also why the host gets no message in that case.
    EXPECT_EQ(recordsets.Called("CancelUpdate"), !c.failUpdate) << c.what;
    EXPECT_TRUE(Items(Record(2)).empty()) << c.what;
    EXPECT_TRUE(Rows().empty()) << c.what;
    EXPECT_EQ(Commands().size(), c.reported ? 0u : 1u) << c.what;
  }
}

TEST_F(PayItemPageTest, CancellingWritesNothingButTellsTheHost) {
  OpenContract(1);
  const std::vector<std::string> before = Rows();
  // Types an amount that differs from the stored one, so a write despite the cancel would show as
  // 99 in the table or the list.
  ExpectDialog(IDCANCEL, [](HWND d) { Type(d, dlg::kPlanPaidAmount, "99"); });
  Press(ctl::kNew);
  List().SetIndex(0);
  ExpectDialog(IDCANCEL, [](HWND d) { Type(d, dlg::kPlanPaidAmount, "99"); });
  Press(ctl::kEdit);
  EXPECT_TRUE(script_.Satisfied()) << script_.Problems();
  EXPECT_EQ(Items(Record(1)).size(), 2u);
  EXPECT_EQ(Items(Record(1))[0].Text("PlanPaidAmount"), "60000");
  EXPECT_EQ(Rows(), before);
  EXPECT_EQ(Commands(), (std::vector<std::string>{"7:0", "7:0"}));
}

TEST_F(PayItemPageTest, ChangingKeepsTheCreationStampAndReplacesTheRow) {
  // An amount without a value shows as "$0.00".
  Execute("UPDATE KVR_PayItem_Data SET RealPaidAmount = NULL WHERE PayItemGUID = " + PayItem(2));
  OpenContract(1);
  List().SetIndex(1);
  // The clock source reads this member at each call, so moving it after the page is open affects
  // only the change: the update stamp becomes 2026/06/02 08:15 while the creation stamp stays in
  // January.
  now_ = Serial(2026, 6, 2, 8, 15);
  ExpectDialog(IDOK, [](HWND d) {
    Type(d, dlg::kRealPaidAmount, "60000");
    Type(d, dlg::kRealPaidDate, "2026/6/2");
  });
  Press(ctl::kEdit);
  ASSERT_TRUE(script_.Satisfied()) << script_.Problems();
  EXPECT_EQ(captions_, (std::vector<std::string>{"编辑收款记录"}));
  // Filled from the row: amounts as currency texts, a NULL date empty.
  EXPECT_EQ(shown_, (std::vector<std::string>{"¥60,000.00", "2026/9/30", "$0.00", "", "王 明",
                                              "张伟", "尾款"}));
  const StoredRow item = Items(Record(1))[1];
  EXPECT_EQ(item.Text("PayItemGUID"), PayItem(2));
  EXPECT_EQ(item.Text("RealPaidAmount"), "60000");
  EXPECT_EQ(item.Text("RealPaidDate"), "2026/06/02");
  EXPECT_EQ(item.Text("RecCreateDate"), "2026/01/05 09:41:00");
  EXPECT_EQ(item.Text("RecCreateUID"), "张伟");
  EXPECT_EQ(item.Text("RecUpdDate"), "2026/06/02 08:15:00");
  EXPECT_EQ(item.Text("RecUpdUID"), "管理员");
  EXPECT_EQ(item.Text("Comment"), "尾款");
  EXPECT_EQ(Rows(), (std::vector<std::string>{
                        PayItem(1) + "|60000|2026/3/31|50000|2026/4/2|60000|2026/3/25",
                        PayItem(2) + "|60000|2026/9/30|60000|2026/6/2|0|",
                    }));
  // The changed row takes the place of the old one and stays current, so a second edit would act
  // on the same item.
  EXPECT_EQ(List().GetCurrentRow(), 1);
  EXPECT_EQ(Commands(), (std::vector<std::string>{"7:0"}));
}

TEST_F(PayItemPageTest, DeletingAsksNothingAndRemovesTheRowEvenOfAnItemGone) {
  OpenContract(1);
  List().SetIndex(0);
  Press(ctl::kDelete);
  EXPECT_EQ(Items(Record(1)).size(), 1u);
  EXPECT_EQ(Rows(), (std::vector<std::string>{PayItem(2) + "|60000|2026/9/30|0||0|"}));
  // Gone from the table meanwhile: the row goes all the same.
  Execute("DELETE FROM KVR_PayItem_Data WHERE PayItemGUID = " + PayItem(2));
  // Item 2 moved up to index 0 when item 1 was deleted. The row is made current explicitly, since
  // without a current row the delete button does nothing.
  List().SetIndex(0);
  Press(ctl::kDelete);
  EXPECT_TRUE(Rows().empty());
  EXPECT_TRUE(script_.log().empty());
  EXPECT_EQ(Commands(), (std::vector<std::string>{"7:0", "7:0"}));
  // Without a current row the commands do nothing.
  Press(ctl::kDelete);
  Press(ctl::kEdit);
  EXPECT_EQ(Commands().size(), 2u);
}

TEST_F(PayItemPageTest, ADoubleClickOrCommand6EditsTheCurrentRowInPlace) {
  OpenContract(1);
  HWND page = PayPage().GetSafeHwnd();
  // No current row: nothing to edit.
  SendMessage(page, WM_COMMAND, 6, 0);
  EXPECT_FALSE(List().GetEditInPlace());
  List().SetIndex(1);
  SendMessage(page, WM_COMMAND, 6, 0);
  EXPECT_TRUE(List().GetEditInPlace());
  // Switched off again so that the double-click below has to be what turns it on.
  List().EditInPlace(FALSE);
  // A double-click on a row, as the list reports it.
  const LPARAM row = MAKELPARAM(1, WORD(CQObjList::kHeaderHeight + CQObjList::kRowHeight / 2));
  // The point lies one header and half a row down, in the middle of the first row. Row 1 was
  // current until now, so the check for row 0 shows that the mouse moved the current row before
  // editing began.
  SendMessage(List().GetSafeHwnd(), WM_LBUTTONDOWN, 1, row);
  SendMessage(List().GetSafeHwnd(), WM_LBUTTONDBLCLK, 1, row);
  EXPECT_TRUE(List().GetEditInPlace());
  EXPECT_EQ(List().GetCurrentRow(), 0);
  // In-place editing writes nothing, and Enter (command 1) does nothing.
  SendMessage(page, WM_COMMAND, IDOK, 0);
  EXPECT_EQ(Items(Record(1))[0].Text("PlanPaidAmount"), "60000");
  EXPECT_TRUE(Commands().empty());
  EXPECT_TRUE(script_.log().empty());
}

TEST_F(PayItemPageTest, ThePickersSetTheCustomerAndTheSalesRepresentative) {
  // The display name holds the separator "~|~" between its two parts; the dialog and the stored
  // row must show it joined, as "王五".
  Execute("INSERT INTO Users (UserGUID, UserName, DisplayName, Level) VALUES "
          "({guid {A0000000-0000-4000-8000-000000000009}}, 'wang', '王~|~五', 2)");
  OpenContract(2);
  ExpectDialog(IDOK, [this](HWND d) {
    // A cancelled picker keeps what was there; then a contact and a user are picked.
    script_.ExpectPicker("");
    UserClick(GetDlgItem(d, int(dlg::kPickContact)));
    // Queued inside the callback because the pickers open while the payment dialog is still up.
    // This answer is a bare identifier and the user's below has the "{guid {...}}" form; both must
    // be stored in the latter.
    script_.ExpectPicker("C0000000-0000-4000-8000-000000000031");
    // Typed between the cancelled pick and the real ones, to prove that refreshing the names does
    // not reset the other boxes.
    Type(d, dlg::kPlanPaidAmount, "300");
    UserClick(GetDlgItem(d, int(dlg::kPickContact)));
    script_.ExpectPicker(User(9));
    UserClick(GetDlgItem(d, int(dlg::kPickEmployee)));
    EXPECT_EQ(GetWindowText(GetDlgItem(d, int(dlg::kContact))), "丽 赵");
    EXPECT_EQ(GetWindowText(GetDlgItem(d, int(dlg::kEmployee))), "王五");
    // What was typed before the pickers stays.
    EXPECT_EQ(GetWindowText(GetDlgItem(d, int(dlg::kPlanPaidAmount))), "300");
  });
  Press(ctl::kNew);
  ASSERT_TRUE(script_.Satisfied()) << script_.Problems();
  const StoredRow item = Items(Record(2))[0];
  EXPECT_EQ(item.Text("ContactGUID"), Contact(31));
  EXPECT_EQ(item.Text("Contact"), "丽 赵");
  EXPECT_EQ(item.Text("EmployeeGUID"), User(9));
  EXPECT_EQ(item.Text("Employee"), "王五");
  EXPECT_EQ(item.Text("PlanPaidAmount"), "300");
}

TEST_F(PayItemPageTest, TheDialogAnswersItsDispatchInterfaceWithoutMembers) {
  // The dialog is never shown; only its dispatch object is used. The pointer is declared after it
  // and so is released before the dialog is destroyed.
  CZDKvrPayItemDLG dialog;
  ComPtr<IDispatch> own;
  ASSERT_EQ(dialog.GetIDispatch()->QueryInterface(pages_id::kPayItemDialogIid, own.PutVoid()),
            S_OK);
  const char* name = "PlanPaidAmount";
  DISPID id = 0;
  EXPECT_EQ(own->GetIDsOfNames(GUID_NULL, &name, 1, 0, &id), DISP_E_UNKNOWNNAME);
  // The identifier started as 0, so this proves that the failed lookup wrote the "unknown" value
  // instead of leaving the variable alone.
  EXPECT_EQ(id, DISPID_UNKNOWN);
  EXPECT_EQ(own->Invoke(1, GUID_NULL, 0, 1, nullptr, nullptr, nullptr, nullptr),
            DISP_E_MEMBERNOTFOUND);
}

TEST_F(PayItemPageTest, RegistersThroughTheHostsObjectOrElseThePlatform) {
  const std::string key =
      std::string(kHostPageListKey) + "\\{A9929D61-64D4-11D1-9D98-006097CCE443}";
  ASSERT_EQ(DllRegisterServer(), S_OK);
  Registry& registry = Registry::Instance();
  EXPECT_EQ(registry.GetValue(key, "Caption").value_or("?"), "收款记录");
  EXPECT_EQ(registry.GetValue(key, "Frame").value_or("?"), "/PPages/ConPPCustomFieldFrame.asp");
  // The two ways of registering are told apart by their values: the host's object writes a frame
  // and no caption number, the platform writes a caption number and no frame. The caption text is
  // the same in both.
  EXPECT_FALSE(registry.GetValue(key, "CaptionId"));

  // A host without the object: the platform's registration with string 518.
  registry.Clear();
  // The registry is emptied first, as a frame left from the first registration would make the last
  // checks fail. Revoking the host's classes is what sends the second call down the other path.
  hostapp::RevokeHostClassObjects();
  ASSERT_EQ(DllRegisterServer(), S_OK);
  EXPECT_EQ(registry.GetValue(key, "CaptionId").value_or("?"), "518");
  EXPECT_EQ(registry.GetValue(key, "Caption").value_or("?"), "收款记录");
  EXPECT_FALSE(registry.GetValue(key, "Frame"));
  EXPECT_TRUE(registry.KeyExists(std::string(HKCR) + "\\CLSID\\{A9929D61-64D4-11D1-9D98-006097CCE443}"));
}

}  // namespace
}  // namespace pages_test
#endif
