// The record selection dialog: the rows it lists by view right, the row it
// preselects, how OK, a double click and Cancel end it, and the contact
// picker.
#include "tests/attach/attach_page_fixture.h"

#include "attach/select_record_dialog.h"
#include "platform/mfc/module_state.h"

namespace attach_test {
namespace {

// Prepare names this group as the user's own, so a record that gives it the view right is listed,
// and one that gives kGroupOut the right is not.
constexpr const char* kGroupIn = "{guid {A1000000-0000-4000-8000-000000000001}}";
constexpr const char* kGroupOut = "{guid {A1000000-0000-4000-8000-000000000002}}";
constexpr const char* kChenGang = "{guid {C0000000-0000-4000-8000-000000000021}}";

class SelectDialogTest : public AttachPageTest {
 protected:
  void SetUp() override {
    AttachPageTest::SetUp();
    CoCreateInstance(CLSID_HostRecordset, nullptr, CLSCTX_INPROC_SERVER, IHostRecordset::iid,
                     records_.PutVoid());
    ASSERT_TRUE(records_);
    const Bstr name((dir_ / "contacts.db").string());
    records_->SetODBC(VARIANT_FALSE);
    records_->SetDatabase(name.Get());
    records_->SetReadOnly(VARIANT_TRUE);
    database_ = hostapp::CreateContactDatabase(&ctx_);
    // zhangwei is in group 1.
    ctx_.currentUserGuid = kZhangWei;
    document_ = hostapp::LoadDocument(&ctx_, kActivity);
  }
  void TearDown() override {
    // Released by hand before the base tears down, since as members they would otherwise last
    // until the fixture object is destroyed.
    records_.Reset();
    database_.Reset();
    AttachPageTest::TearDown();
  }
  // The dialog gets plain pointers, so the fixture's ComPtrs must hold the objects for as long as
  // it runs. An empty `selected` means no row is preselected.
  void Prepare(CSelectRecordDlg& dialog, const std::string& selected = "") {
    dialog.m_document = document_.Get();
    dialog.m_records = records_.Get();
    dialog.m_database = database_.Get();
    dialog.m_contactGuid = kWangMing;
    dialog.m_selectedGuid = selected;
    dialog.m_user = {kZhangWei, kGroupIn};
  }
  // A record of 王明 whose view right is of `type` with the user or group.
  void AddViewable(const std::string& guid, int type, const std::string& user,
                   const std::string& group, const std::string& description) {
    Execute(std::string("INSERT INTO ") + Table() +
            " (GUID, ContactGUID, ViewSecType, EditSecType, ViewUserGUID, ViewGroupGUID, "
            "Description, Status, Revenue) VALUES ('" + guid + "', '" + kWangMing + "', " +
            std::to_string(type) + ", 2, '" + user + "', '" + group + "', '" + description +
            "', '进行中', 100)");
  }
  static std::string Guid(int n) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "{guid {B0000000-0000-4000-8000-%012d}}", n);
    return buf;
  }
  // With the user and group from Prepare, 1 (type 2, everybody), 2 (type 0, the user's own) and 4
  // (type 1, the user's group) are viewable; 3 belongs to another user and 5 to another group, so
  // both stay out of the list.
  void AddFive() {
    AddViewable(Guid(1), 2, " ", " ", "丙 everybody");
    AddViewable(Guid(2), 0, kZhangWei, " ", "甲 own");
    AddViewable(Guid(3), 0, kAdmin, " ", "另一用户的");
    AddViewable(Guid(4), 1, " ", kGroupIn, "乙 group in");
    AddViewable(Guid(5), 1, " ", kGroupOut, "group out");
  }
  // Runs the dialog; `drive` acts on it while it is open.
  // `picked`: the contact the picker chooses while the dialog is open.
  INT_PTR Run(CSelectRecordDlg& dialog, INT_PTR answer,
              std::function<void(CSelectRecordDlg&, HWND)> drive, const char* picked = nullptr) {
    // `answer` ends the dialog only if `drive` has not ended it already, which is why tests pass
    // IDCANCEL and then expect IDOK.
    script_.ExpectDialog(129, answer, [&](ModalDialogRequest& request) {
      drive(dialog, request.dialog);
    });
    if (picked) script_.ExpectPicker(picked);
    // The template comes from the module current when the dialog is made.
    ModuleStateScope scope(TheAttachApp().GetInstanceHandle());
    return dialog.DoModal();
  }
  std::vector<std::string> Data(CSelectRecordDlg& dialog) {
    std::vector<std::string> out;
    for (int row = 0; row < dialog.List()->GetRowCount(); ++row)
      out.push_back(dialog.List()->GetData(row));
    return out;
  }

  ComPtr<IHostRecordset> records_;
  ComPtr<IContactDatabase> database_;
};

TEST_F(SelectDialogTest, ListsOnlyTheRecordsTheUserMayViewEachWithItsGuid) {
  AddFive();
  CSelectRecordDlg dialog;
  Prepare(dialog);
  Run(dialog, IDCANCEL, [&](CSelectRecordDlg& d, HWND) {
    // 王明's demo records come first when they are of this edition's table.
    std::vector<std::string> data = Data(d);
    // The table may hold demo records too, so only rows with the B0000000 mark from Guid are
    // compared, still in list order.
    std::vector<std::string> ours;
    for (const std::string& g : data)
      if (g.find("B0000000") != std::string::npos) ours.push_back(g);
    EXPECT_EQ(ours, (std::vector<std::string>{Guid(1), Guid(2), Guid(4)}));
    // rfind from position 0 can match only at the start, so 0 means the row text begins with the
    // row's own GUID and a bar.
    for (int row = 0; row < d.List()->GetRowCount(); ++row)
      EXPECT_EQ(d.List()->GetRowText(row).rfind(d.List()->GetData(row) + "|", 0), 0u);
    EXPECT_EQ(d.List()->GetCurrentRow(), -1);
    EXPECT_EQ(GetWindowText(GetDlgItem(d.GetSafeHwnd(), 1014)), "明 王");
  });
  // Without this, a dialog that never opened would pass, since the checks above run only inside
  // it.
  EXPECT_TRUE(script_.Satisfied()) << script_.Problems();
}

TEST_F(SelectDialogTest, PreselectsTheSelectedRecordByItsGuidAfterSorting) {
  AddFive();
  CSelectRecordDlg dialog;
  Prepare(dialog, Guid(4));
  Run(dialog, IDCANCEL, [&](CSelectRecordDlg& d, HWND) {
    // ASSERT leaves only the lambda; it keeps -1 from reaching GetData.
    ASSERT_GE(d.List()->GetCurrentRow(), 0);
    EXPECT_EQ(d.List()->GetData(d.List()->GetCurrentRow()), Guid(4));
    // Sorted by description, the list is filled again (as after Create or
    // a contact change): the same record stays selected.
    d.List()->Sortby("Description", 1);
    // The fill has to look the record up by GUID again, because its row number may have changed
    // with the sort order.
    d.FillRecordList();
    ASSERT_GE(d.List()->GetCurrentRow(), 0);
    EXPECT_EQ(d.List()->GetData(d.List()->GetCurrentRow()), Guid(4));
  });
}

TEST_F(SelectDialogTest, OkTakesTheCurrentRowAndWithoutOneKeepsTheRecord) {
  AddFive();
  CSelectRecordDlg none;
  Prepare(none, Guid(1));
  const INT_PTR kept = Run(none, IDCANCEL, [](CSelectRecordDlg& d, HWND w) {
    // Takes away the preselection of Guid(1), so OK finds no current row and m_selectedGuid has to
    // keep its value.
    d.List()->SetIndex(-1);
    SendMessage(w, WM_COMMAND, IDOK, LPARAM(GetDlgItem(w, IDOK)));
  });
  EXPECT_EQ(kept, IDOK);
  EXPECT_EQ(none.m_selectedGuid, Guid(1));

  CSelectRecordDlg chosen;
  Prepare(chosen);
  Run(chosen, IDCANCEL, [&](CSelectRecordDlg& d, HWND w) {
    for (int row = 0; row < d.List()->GetRowCount(); ++row)
      if (d.List()->GetData(row) == Guid(2)) d.List()->SetIndex(row);
    SendMessage(w, WM_COMMAND, IDOK, LPARAM(GetDlgItem(w, IDOK)));
  });
  EXPECT_EQ(chosen.m_selectedGuid, Guid(2));
}

TEST_F(SelectDialogTest, ADoubleClickFromTheListActsAsOkAndFromAnotherControlDoesNothing) {
  AddFive();
  CSelectRecordDlg dialog;
  Prepare(dialog);
  const INT_PTR result = Run(dialog, IDCANCEL, [](CSelectRecordDlg& d, HWND w) {
    d.List()->SetIndex(0);
    // Both notifications carry the code -3 and differ only in the control that sends them; the
    // first must leave the window open.
    NMHDR other{GetDlgItem(w, 1014), 1014, UINT(-3)};
    SendMessage(w, WM_NOTIFY, 1014, LPARAM(&other));
    EXPECT_TRUE(IsWindow(w));
    NMHDR list{d.List()->GetSafeHwnd(), 94031272, UINT(-3)};
    SendMessage(w, WM_NOTIFY, 94031272, LPARAM(&list));
  });
  EXPECT_EQ(result, IDOK);
  // Row 0 may be a demo record, so just its having a GUID is checked.
  EXPECT_FALSE(dialog.m_selectedGuid.empty());
}

TEST_F(SelectDialogTest, AnotherContactListsItsRecordsAndOkWritesItIntoTheActivity) {
  AddFive();
  // View type 2 lets everybody see this record; only its contact keeps it off the list until the
  // picker changes that.
  Execute(std::string("INSERT INTO ") + Table() +
          " (GUID, ContactGUID, ViewSecType, EditSecType, Description) VALUES ('" + Guid(9) +
          "', '" + kChenGang + "', 2, 2, '陈刚的记录')");
  CSelectRecordDlg dialog;
  Prepare(dialog, Guid(1));
  Run(
      dialog, IDCANCEL,
      [&](CSelectRecordDlg& d, HWND w) {
    // SendMessage returns after the command is handled, so by the next line the picker has
    // answered and the list is filled for 陈刚.
    SendMessage(w, WM_COMMAND, 1011, LPARAM(GetDlgItem(w, 1011)));
    EXPECT_EQ(d.m_contactGuid, kChenGang);
    const std::vector<std::string> data = Data(d);
    EXPECT_NE(std::find(data.begin(), data.end(), Guid(9)), data.end());
    EXPECT_EQ(std::find(data.begin(), data.end(), Guid(1)), data.end());
    for (int row = 0; row < d.List()->GetRowCount(); ++row)
      if (d.List()->GetData(row) == Guid(9)) d.List()->SetIndex(row);
    SendMessage(w, WM_COMMAND, IDOK, LPARAM(GetDlgItem(w, IDOK)));
      },
      kChenGang);
  EXPECT_TRUE(script_.Satisfied()) << script_.Problems();
  EXPECT_EQ(dialog.m_selectedGuid, Guid(9));
  // The new contact reaches the document with OK; CancelWritesNothing makes the same change and
  // finds the old one.
  Bstr contact;
  document_->GetContactGUID(contact.Put());
  EXPECT_EQ(contact.Str(), kChenGang);
}

TEST_F(SelectDialogTest, CancelWritesNothing) {
  AddFive();
  CSelectRecordDlg dialog;
  Prepare(dialog, Guid(1));
  // The picker does change the contact inside the dialog, so the check below shows that the change
  // stays there when IDCANCEL ends it.
  const INT_PTR result = Run(
      dialog, IDCANCEL,
      [](CSelectRecordDlg&, HWND w) { SendMessage(w, WM_COMMAND, 1011, LPARAM(GetDlgItem(w, 1011))); },
      kChenGang);
  EXPECT_EQ(result, IDCANCEL);
  Bstr contact;
  document_->GetContactGUID(contact.Put());
  EXPECT_EQ(contact.Str(), kWangMing);
}

TEST_F(SelectDialogTest, WithoutItsStringArrayTheDialogEndsAsCancelTouchingNoList) {
  // SetUp has already made the recordset, so this affects only what is created from here on.
  hostapp::RevokeHostClassObjects();  // no string array can be made
  CSelectRecordDlg dialog;
  Prepare(dialog, Guid(1));
  // No drive function, as there is no list to act on; Run is not used, so the module scope is set
  // here by hand.
  script_.ExpectDialog(129, IDCANCEL);
  ModuleStateScope scope(TheAttachApp().GetInstanceHandle());
  const INT_PTR result = dialog.DoModal();
  // Any result but OK will do, including a failed DoModal.
  EXPECT_NE(result, IDOK);
  EXPECT_EQ(dialog.m_selectedGuid, Guid(1));
  hostapp::RegisterHostClassObjects(&ctx_);
}

}  // namespace
}  // namespace attach_test
