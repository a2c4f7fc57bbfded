// The states the control answers for its commands when the framework asks,
// and the framework questions it leaves to the base routing.
#include "hostapp/objects/host_objects.h"
#include "platform/mfc/cmd_ui.h"
#include "tests/zone/record_actions_fixture.h"

namespace zone_test {
namespace {

// How the control answered: "enabled", "disabled" or "not handled".
std::string Answer(ZoneCtrl& ctrl, UINT id) {
  // The result starts out as "not handled" for a command the control does not answer; the state
  // object is read only when OnCmdMsg returns true, since otherwise nothing has set it.
  CCmdUI state(id);
  if (!ctrl.OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &state, nullptr)) return "not handled";
  return state.Enabled() ? "enabled" : "disabled";
}

// The demo's users by level: the administrator 0, zhangwei 2.
const std::string kAdmin = "{guid {A0000000-0000-4000-8000-000000000001}}";
const std::string kLevel2User = "{guid {A0000000-0000-4000-8000-000000000002}}";

TEST_F(RecordActionsTest, TheCommandStatesFollowTheRowTheModesAndTheUser) {
  // The cases run in order on one control. Each changes only what it needs, and the end of the
  // loop puts the shared state back for the next one.
  struct Case {
    const char* setting;
    std::function<void()> set;
    std::vector<std::pair<UINT, const char*>> answers;
  };
  // An index of -1 leaves the list filled but without a current row.
  auto noRow = [this] { List().SetIndex(-1); };
  auto ownRow = [this] { SelectRecord(kRecordOf51); };
  const Case cases[] = {
      {"no current row", noRow,
       {{333, "disabled"}, {335, "disabled"}, {336, "disabled"}, {345, "disabled"},
        {334, "enabled"}, {338, "enabled"}, {341, "enabled"}, {343, "enabled"},
        {344, "enabled"}, {346, "enabled"}, {337, "not handled"}, {339, "not handled"},
        {332, "not handled"}, {347, "not handled"}}},
      // The row's contact is the current one: nothing to go to.
      {"a row of the current contact", ownRow,
       {{333, "enabled"}, {335, "enabled"}, {336, "enabled"}, {345, "disabled"}}},
      {"a row of another contact",
       [this] {
         // The order counts: the row is selected first and the contact changed after it, so row
         // and current contact differ and command 345 has somewhere to go.
         SelectRecord(kRecordOf51);
         PutContact(11);  // the list still shows 051's row until it reloads
       },
       {{345, "enabled"}}},
      {"a row without a contact",
       [this] {
         List().ClearList();
         // The row has a GUID and an empty contact field. AddString gives its index, which makes
         // it the current row: enough for 335, but not for 345.
         List().SetIndex(List().AddString("{guid {D9000000-0000-4000-8000-000000000001}}||"));
       },
       {{335, "enabled"}, {345, "disabled"}}},
      {"view all", [this] { Ctrl().OnViewAll(); }, {{340, "disabled"}}},
      {"own records", [this] { ASSERT_TRUE(Exec("[SetStates(0|0|0|0|1)]")); },
       {{340, "disabled"}}},
      {"roll-up", [this] { Ctrl().OnRollUp(); }, {{340, "enabled"}}},
      {"a user of level 0", [] {}, {{342, "enabled"}}},
      {"a user of level 2",
       [this] {
         ctx_.currentUserGuid = kLevel2User;
         // Changing the user in the context is not relied on by itself; a new workspace is put so
         // that the control takes up the user's level.
         ASSERT_TRUE(SUCCEEDED(PutObject("WorkSpace", hostapp::CreateWorkSpace(&ctx_).Get())));
       },
       {{342, "disabled"}}},
      // A workspace that gives no user leaves the level unknown.
      {"no user",
       [this] {
         ctx_.currentUserGuid = "{guid {A0000000-0000-4000-8000-0000000000FF}}";
         ASSERT_TRUE(SUCCEEDED(PutObject("WorkSpace", hostapp::CreateWorkSpace(&ctx_).Get())));
       },
       {{342, "disabled"}}},
  };
  for (const Case& c : cases) {
    c.set();
    for (const auto& [id, answer] : c.answers)
      EXPECT_EQ(Answer(Ctrl(), id), answer) << c.setting << ", command " << id;
    // Back to the plain list of 051 with the administrator.
    if (Ctrl().ViewAll()) Ctrl().OnViewAll();
    // The mode commands switch back and forth, so each is run only while its mode is on. Run
    // without the check, it would turn the mode on for the next case.
    if (Ctrl().RollUp()) Ctrl().OnRollUp();
    if (Ctrl().OwnRecords()) {
      ASSERT_TRUE(Exec("[SetStates(0|0|0|0|0)]"));
    }
    // The administrator must be back before the next case, or command 342 would still answer for
    // the user of this one.
    ctx_.currentUserGuid = kAdmin;
    ASSERT_TRUE(SUCCEEDED(PutObject("WorkSpace", hostapp::CreateWorkSpace(&ctx_).Get())));
    // Listing 051 again undoes a changed contact, a cleared list and a lost current row in one
    // step.
    ListContact(kContact51);
  }
}

TEST_F(RecordActionsTest, ACodeEditorLevelBeforeAnyWorkspaceIsRefused) {
  ComPtr<IDispatch> fresh = CreateControl();
  // Neither cast is checked at run time; they rely on CreateControl giving a ZoneCtrl behind the
  // interface.
  auto& ctrl = *static_cast<ZoneCtrl*>(static_cast<COleControl*>(fresh.Get()));
  EXPECT_EQ(Answer(ctrl, 342), "disabled");
  // The entry is called directly, past its disabled state, to show that it checks the level itself
  // and sends no query.
  ctrl.OnEditCodes();
  EXPECT_TRUE(TakeTrace("sql:  SELECT * FROM").empty());
}

TEST_F(RecordActionsTest, QuestionsOtherThanAStateQueryGoToTheBaseRouting) {
  // With a row selected, 335 would be answered as enabled, so the refusals below cannot come from
  // a missing row.
  SelectRecord(kRecordOf51);
  CCmdUI state(335);
  AFX_CMDHANDLERINFO info;
  // A handler structure turns the question into one about who handles the command. The next two
  // lines leave out the state object and then ask to run the command.
  EXPECT_FALSE(Ctrl().OnCmdMsg(335, CN_UPDATE_COMMAND_UI, &state, &info));
  EXPECT_FALSE(Ctrl().OnCmdMsg(335, CN_UPDATE_COMMAND_UI, nullptr, nullptr));
  EXPECT_FALSE(Ctrl().OnCmdMsg(335, CN_COMMAND, nullptr, nullptr));
  EXPECT_TRUE(host_->calls.empty());
}

TEST_F(RecordActionsTest, AfterAFailedListQueryNoStateIsAnswered) {
  std::string error;
  // Without its table the next list query must fail, which is the state this test needs.
  ASSERT_TRUE(db_->Execute(std::string("DROP TABLE ") + test_edition::kRecordTable, &error));
  Responder().ExpectMessageBox("", IDOK);
  ListContact(11);
  ASSERT_TRUE(Ctrl().QueryFailed());
  EXPECT_EQ(Answer(Ctrl(), 335), "not handled");
  // 335 depends on the row but 340 on the modes, so the failed query silences both kinds and does
  // not merely disable them.
  EXPECT_EQ(Answer(Ctrl(), 340), "not handled");
}

TEST_F(RecordActionsTest, TheCodeEntryOpensTheCodeTableForAUserBelowLevel2) {
  // Takes away what the set-up traced, so that the comparison below sees only the queries of the
  // entry.
  TakeTrace("");
  Ctrl().OnEditCodes();
  // The entry's query, then the Type page's as the sheet opens on it.
  const std::string typeQuery = std::string("sql:  SELECT * FROM ") +
                                zone_texts::kUnderTest.quickPickTable +
                                " WHERE DataField = '[Type]'";
  EXPECT_EQ(TakeTrace("sql: "), (std::vector<std::string>{typeQuery, typeQuery}));
  ctx_.currentUserGuid = kLevel2User;
  ASSERT_TRUE(SUCCEEDED(PutObject("WorkSpace", hostapp::CreateWorkSpace(&ctx_).Get())));
  Ctrl().OnEditCodes();
  // At level 2 not even the entry's own query is sent, so the refusal comes before the table is
  // read.
  EXPECT_TRUE(TakeTrace("sql: ").empty());
}

}  // namespace
}  // namespace zone_test
