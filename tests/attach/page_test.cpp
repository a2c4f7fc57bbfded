// The attach page over the stand-in host: what it shows after loading, the
// links it writes into the activity and the attached flag validation
// writes, and when validation asks whether to attach a new activity.
#include "tests/attach/attach_page_fixture.h"

#include <algorithm>
#include <fstream>

namespace attach_test {
namespace {

struct LoadCase {
  const char* name;
  // Rights of the record the activity follows; view type -1: no record.
  int viewType;
  const char* viewUser;
  int editType;
  const char* editUser;
  // The link the activity holds ("" none, "record": the record).
  const char* link;
  // "private": the edition's private texts; "none": no record attached.
  const char* shows;
  const char* buttons;
};

const LoadCase kLoadCases[] = {
    {"NoLink", -1, "", 0, "", "", "none", "SN"},
    {"EditableRecord", 2, " ", 2, " ", "record", "record", "SCN"},
    {"OwnRecordEditableByItsUser", 0, kAdmin, 0, kAdmin, "record", "record", "SCN"},
    {"ReadOnlyRecord", 2, " ", 0, kZhangWei, "record", "record", ""},
    {"PrivateRecord", 0, kZhangWei, 2, " ", "record", "private", ""},
    {"EmptyUserColumnGrantsNothing", 0, " ", 2, " ", "record", "private", ""},
    {"RecordNotFound", -1, "", 0, "", "{guid {B0000000-0000-4000-8000-000000000009}}", "none",
     "SN"},
    {"LinkThatIsNoLiteral", -1, "", 0, "", "x' OR '1'='1", "none", "SN"},
};

class LoadStateTest : public AttachPageTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadStateTest, ShowsTheLinkedRecordUnderTheUsersRights) {
  const LoadCase& c = GetParam();
  AddRecord(kOtherRecord, 2, " ", 2, " ");  // the table is never empty here
  if (c.viewType >= 0) AddRecord(kRecord, c.viewType, c.viewUser, c.editType, c.editUser);
  const std::string link = std::string(c.link) == "record" ? kRecord : c.link;
  document_ = hostapp::LoadDocument(&ctx_, kActivity);
  ASSERT_TRUE(document_);
  const Bstr put(link);
  document_->SetFollowUpGUID(put.Get());
  const std::string held = FollowUp();
  OpenOn(document_.Get());
  const std::string shows = c.shows;
  if (shows == "private") {
    EXPECT_EQ(Text(1027), test_edition::kContract ? "相关合同" : "The associated opportunity");
    EXPECT_EQ(Text(1031), test_edition::kContract ? "私有的。" : "is private.");
  } else if (shows == "record") {
    EXPECT_EQ(Text(1027), "明 王");
    EXPECT_EQ(Text(1031), "华北电子有限公司");
  } else {
    EXPECT_EQ(Text(1027), "");
    EXPECT_EQ(Text(1031), NoRecordAttached());
  }
  EXPECT_EQ(Buttons(), c.buttons);
  // Loading writes nothing: the document keeps its link.
  EXPECT_EQ(FollowUp(), held);
  EXPECT_TRUE(script_.Satisfied()) << script_.Problems();
  // A link that is no GUID literal never reaches SQL.
  for (const std::string& sql : Sql()) EXPECT_EQ(sql.find("OR '1'"), std::string::npos) << sql;
}

INSTANTIATE_TEST_SUITE_P(States, LoadStateTest, ::testing::ValuesIn(kLoadCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AttachPageTest, AnAttachedRecordShowsItsValues) {
  AddRecord(kRecord, 2, " ", 2, " ", "仓库项目");
  Link(kRecord);
  Open();
  EXPECT_EQ(Text(1028), "采购部");
  EXPECT_EQ(Text(1103), "仓库项目");
  EXPECT_EQ(Text(1045), "进行中");
  EXPECT_EQ(Text(1041), "方案");
  EXPECT_EQ(Text(1056), "中");
  EXPECT_EQ(Text(1039), "张伟");
  EXPECT_EQ(Text(1053), "¥1,500.00");
  // The contract table has neither a record type nor a close date.
  if (test_edition::kContract) {
    EXPECT_EQ(Text(1030), "");
    EXPECT_EQ(Text(1043), "");
  }
  const std::vector<std::string> sql = Sql();
  ASSERT_GE(sql.size(), 2u);
  EXPECT_EQ(sql[0], std::string("SELECT * FROM ") + Table());
  EXPECT_EQ(sql[1], std::string("SELECT * FROM ") + Table() +
                        " WHERE GUID = {guid {B0000000-0000-4000-8000-000000000001}}");
}

TEST_F(AttachPageTest, ARecordWhoseContactIsGoneShowsNothingAttached) {
  AddRecord(kOtherRecord, 2, " ", 2, " ");
  Execute(std::string("INSERT INTO ") + Table() +
          " (GUID, ContactGUID, ViewSecType, EditSecType, Description) VALUES ('" + kRecord +
          "', '{guid {C0000000-0000-4000-8000-000000000099}}', 2, 2, '无联系人')");
  Link(kRecord);
  Open();
  EXPECT_EQ(Text(1027), "");
  EXPECT_EQ(Text(1031), NoRecordAttached());
  EXPECT_EQ(Buttons(), "SN");
  EXPECT_EQ(FollowUp(), kRecord);
}

TEST_F(AttachPageTest, AnEmptyTableDisablesThePage) {
  Execute(std::string("DELETE FROM ") + Table());
  Open();
  EXPECT_EQ(Text(1031), NoRecordAttached());
  EXPECT_EQ(Buttons(), "");
}

TEST_F(AttachPageTest, WithoutADatabaseTheUserIsToldOnceAndThePageIsDisabled) {
  host_->database.Reset();  // the probe finds no database: "Error"
  const std::string message = test_edition::kContract
                                  ? "KVR设置丢失或不正确。请检查注册文件，做适当的改变。"
                                  : "PLX设置丢失或不正确。请检查注册文件，做适当的改变。";
  script_.ExpectMessageBox(message, IDOK, "Orvo");
  // A file named as the failed probe names its database does not help.
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(dir_);
  { std::ofstream("Error") << "x"; }
  Open();
  std::filesystem::current_path(before);
  EXPECT_TRUE(script_.Satisfied()) << script_.Problems();
  EXPECT_EQ(Text(1031), NoRecordAttached());
  EXPECT_EQ(Buttons(), "");
  EXPECT_FALSE(Page().IsUsable());
  // Validation leaves the flag alone.
  const LONG flags = Flags();
  EXPECT_TRUE(Validate());
  EXPECT_EQ(Flags(), flags);
}

TEST_F(AttachPageTest, ClearWritesTheEmptyLinkAndValidationClearsTheFlag) {
  AddRecord(kRecord, 2, " ", 2, " ");
  Link(kRecord);
  Open();
  document_->SetFlags(0x10);
  Press(1004);
  EXPECT_EQ(FollowUp(), "");
  EXPECT_EQ(Text(1031), NoRecordAttached());
  EXPECT_EQ(Buttons(), "SN");
  EXPECT_TRUE(Validate());
  EXPECT_EQ(Flags() & 0x10, 0);
}

TEST_F(AttachPageTest, CreateAttachesTheNewRecordOrChangesNothing) {
  AddRecord(kOtherRecord, 2, " ", 2, " ");
  Open();
  host_->newDocumentGuid = "";
  Press(1005);
  EXPECT_EQ(FollowUp(), "");
  AddRecord(kRecord, 2, " ", 2, " ", "新建的记录");
  host_->newDocumentGuid = kRecord;
  Press(1005);
  EXPECT_EQ(FollowUp(), kRecord);
  EXPECT_EQ(Text(1103), "新建的记录");
  EXPECT_TRUE(Validate());
  EXPECT_EQ(Flags() & 0x10, 0x10);
  // A host that does not know AddNewDocument: nothing changes, no message.
  host_->unknownNames.insert("AddNewDocument");
  host_->newDocumentGuid = kOtherRecord;
  Press(1005);
  EXPECT_EQ(FollowUp(), kRecord);
  EXPECT_TRUE(script_.Satisfied()) << script_.Problems();
}

TEST_F(AttachPageTest, AFailedLoadKeepsTheStoredLinkAndItsFlag) {
  AddRecord(kOtherRecord, 2, " ", 2, " ");
  Link("{guid {B0000000-0000-4000-8000-000000000009}}");
  Execute(std::string("UPDATE Doc SET DocFlags = 16 WHERE DocGUID = ") + kActivity);
  Open();
  EXPECT_TRUE(Validate());
  EXPECT_EQ(Flags() & 0x10, 0x10);
  EXPECT_EQ(FollowUp(), "{guid {B0000000-0000-4000-8000-000000000009}}");
}

// Select runs the selection dialog; `row` is the row to double-click (from
// 0), -1 for Cancel.
void ChooseInDialog(ScriptedResponder& script, int row) {
  script.ExpectDialog(129, row < 0 ? IDCANCEL : IDOK, [row](ModalDialogRequest& request) {
    if (row < 0) return;
    HWND list = GetDlgItem(request.dialog, 94031272);
    CQObjList* control = CQObjList::FromHandle(list);
    ASSERT_TRUE(control);
    control->SetIndex(row);
    SendMessage(request.dialog, WM_COMMAND, IDOK, LPARAM(GetDlgItem(request.dialog, IDOK)));
  });
}

TEST_F(AttachPageTest, SelectWritesAnotherRecordAtOnceAndTheSameOneNot) {
  AddRecord(kRecord, 2, " ", 2, " ", "甲");
  AddRecord(kOtherRecord, 2, " ", 2, " ", "乙");
  Link(kRecord);
  Open();
  // The rows come in table order: 王明's demo records first (none in this
  // edition's table but those added), then ours.
  ChooseInDialog(script_, -1);
  Press(1003);
  EXPECT_EQ(FollowUp(), kRecord);
  ChooseInDialog(script_, 1);
  Press(1003);
  EXPECT_TRUE(script_.Satisfied()) << script_.Problems();
  const std::string chosen = FollowUp();
  EXPECT_TRUE(chosen == kRecord || chosen == kOtherRecord);
  EXPECT_EQ(Text(1103), chosen == kRecord ? "甲" : "乙");
  EXPECT_TRUE(Validate());
  EXPECT_EQ(Flags() & 0x10, 0x10);
}

struct QuestionCase {
  const char* name;
  const char* preference;  // nullptr: none set; "withdrawn": no preference object
  bool asks;
};

const QuestionCase kQuestionCases[] = {
    {"PreferenceOne", "1", true},
    {"PreferenceZero", "0", false},
    {"PreferenceEmpty", nullptr, false},
    {"NoPreferenceObject", "withdrawn", true},
};

class AttachQuestionTest : public AttachPageTest,
                           public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(AttachQuestionTest, ANewActivityWithNothingAttachedAsksByThePreference) {
  const QuestionCase& c = GetParam();
  AddRecord(kRecord, 2, " ", 2, " ");
  if (c.preference && std::string(c.preference) == "withdrawn")
    ctx_.preferencesOffered = false;
  else if (c.preference)
    ctx_.preferences[{kAdmin, 125}] = c.preference;
  document_ = hostapp::CreateNewDocument(&ctx_, "{guid {F1000000-0000-4000-8000-000000000001}}",
                                         kWangMing);
  ASSERT_TRUE(document_);
  OpenOn(document_.Get());
  page_->Show(SW_HIDE);  // the page never brought to front
  const std::string question = test_edition::kContract
                                   ? "活动项没有附加在任何合同上。\n\n您希望附加这个活动项到任何商机吗?"
                                   : "活动项没有附加在任何项目上。\n\n您希望附加这个活动项到任何项目吗?";
  if (c.asks) script_.ExpectMessageBox(question, IDNO, "FernlakeTidewell");
  EXPECT_TRUE(Validate());
  EXPECT_TRUE(script_.Satisfied()) << script_.Problems();
  EXPECT_EQ(Flags() & 0x10, 0);
}

INSTANTIATE_TEST_SUITE_P(Preference, AttachQuestionTest, ::testing::ValuesIn(kQuestionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AttachPageTest, AStoredActivityIsNeverAsked) {
  AddRecord(kRecord, 2, " ", 2, " ");
  ctx_.preferences[{kAdmin, 125}] = "1";
  Open();
  page_->Show(SW_HIDE);
  EXPECT_TRUE(Validate());
  EXPECT_TRUE(script_.Satisfied()) << script_.Problems();
}

}  // namespace
}  // namespace attach_test
