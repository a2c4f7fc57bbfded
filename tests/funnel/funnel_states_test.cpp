// The funnel as a zone control: its starting states and InitString, its
// commands, the contact puts and the rebuild timer, and a funnel without
// the chart control.
#include "funnel/funnel_resource_ids.h"
#include "platform/mfc/dialog_bar.h"
#include "platform/win/controls.h"
#include "platform/win/scripted_responder.h"
#include "tests/funnel/funnel_fixture.h"

namespace funnel_test {
namespace {

TEST_F(FunnelTest, ACreatedWindowStartsWithItsTextsAndAsksTheListZoneForItsStates) {
  PutHostObjects();
  ASSERT_EQ(CreateWindow(), S_OK);
  EXPECT_EQ(Get("InitString").Str(), kContract ? "[SetStates(0|阶段|联系人|1|0|1|0|0)]"
                                               : "[SetStates(0|阶段|评级|1|0|1|0|0)]");
  // Creation sends one command through the host to the list zone, tagged for the edition, asking
  // for the states.
  EXPECT_EQ(host_->TagCommands(), std::vector<std::string>{kContract ? "KVR2 [KvrSendStates]"
                                                                     : "PLX2 [PlxSendStates]"});
  EXPECT_EQ(Get("DescriptiveName").Str(), kContract ? "Fernlake合同漏斗" : "Fernlake项目漏斗");
  ASSERT_TRUE(Chart());
  // Two hidden series, the timer off until a build shows one.
  EXPECT_EQ(Chart()->State().series.size(), 2u);
  EXPECT_FALSE(Chart()->State().series[0].shown);
  EXPECT_FALSE(Chart()->State().series[1].shown);
  EXPECT_FALSE(Chart()->State().timerOn);
}

TEST_F(FunnelTest, SetStatesOnlySetsAndTheListZonesStatesBuildAtOnce) {
  ShowDemoCompany();
  TakeSql();
  // The words that are checked here and below are, in order: first rotate, second the view, third
  // the detail field, fourth the filter, fifth all contacts, seventh force and eighth mine.
  // Setting them runs no query.
  EXPECT_TRUE(Exec("[SetStates(1|月份|销售代表|0|1|0|0|1)]"));
  EXPECT_TRUE(TakeSql().empty());
  EXPECT_EQ(Ctrl().View(), "月份");
  EXPECT_EQ(Ctrl().DetailField(), "销售代表");
  EXPECT_TRUE(Ctrl().Rotate());
  EXPECT_TRUE(Ctrl().AllContacts());
  EXPECT_TRUE(Ctrl().Mine());
  EXPECT_FALSE(Ctrl().UseFilter());
  // The list's entry follows, where one matches.
  HWND view = Ctrl().SelectorBar()->GetDlgItem(int(funnel_res::kViewList));
  // Compares the selected index with the index of the text, so the test does not depend on the
  // order of the list.
  EXPECT_EQ(SendMessage(view, CB_GETCURSEL, 0, 0),
            SendMessage(view, CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM("月份")));
  // Words no list has are kept and chart nothing.
  EXPECT_TRUE(Exec("[SetStates(0|季度|||||||)]"));
  EXPECT_EQ(Ctrl().View(), "季度");

  // Unlike SetStates this builds before Exec returns: queries are there without moving the clock,
  // and nothing is left pending.
  EXPECT_TRUE(Exec(std::string("[") + edition::kStatesCommand + "(1|0|1|0|0)]"));
  EXPECT_FALSE(TakeSql().empty());
  EXPECT_FALSE(Ctrl().Pending());
}

// Numbers 4, 14 and 26 lead to a rebuild and 7 does not. The rows also show that 4 needs a visible
// window and 26 needs the filter in use.
TEST_F(FunnelTest, OnUpdateSchedulesARebuildOnlyWhereItShould) {
  ShowDemoCompany();
  struct Case {
    const char* command;
    bool visible;
    bool useFilter;
    bool rebuilds;
  } cases[] = {
      {"[OnUpdate(4)]", true, true, true},   {"[OnUpdate(14)]", true, true, true},
      {"[OnUpdate(4)]", false, true, false}, {"[OnUpdate(26)]", true, true, true},
      {"[OnUpdate(26)]", true, false, false}, {"[OnUpdate(7)]", true, true, false},
  };
  for (const Case& c : cases) {
    Exec(std::string("[SetStates(0|||") + (c.useFilter ? "1" : "0") + "|0|1|0|0)]");
    ShowWindow(frame_, c.visible ? SW_SHOW : SW_HIDE);
    // Clears what the set-up of this row may have asked, so that the check counts only queries
    // following the command.
    TakeSql();
    Exec(c.command);
    AdvanceClock(300);
    EXPECT_EQ(!TakeSql().empty(), c.rebuilds) << c.command << " visible " << c.visible;
  }
}

// With all contacts or mine on, the chart does not depend on the contact, so a further put
// rebuilds nothing unless forced. The new contact is remembered either way.
TEST_F(FunnelTest, AContactPutRebuildsUnlessAllOrMineHoldsAContactAlready) {
  struct Case {
    const char* states;
    bool rebuilds;
    bool forceAfter;
  } cases[] = {
      {"[SetStates(0|||1|0|1|0|0)]", true, false},   // the contact's records
      {"[SetStates(0|||1|1|1|0|0)]", false, false},  // all contacts, a contact held
      {"[SetStates(0|||1|0|1|0|1)]", false, false},  // mine, a contact held
      {"[SetStates(0|||1|1|1|1|0)]", true, false},   // all contacts, forced: once
  };
  ShowDemoCompany();
  // The demo company is contact 1, so the puts alternate between 2 and 1 and each row changes the
  // contact held.
  int next = 2;
  for (const Case& c : cases) {
    Exec(c.states);
    TakeSql();
    PutContact(next);
    EXPECT_EQ(Ctrl().Pending(), c.rebuilds) << c.states;
    AdvanceClock(300);
    EXPECT_EQ(!TakeSql().empty(), c.rebuilds) << c.states;
    // Force works for a single put: the last row sets it and finds it cleared after the rebuild.
    EXPECT_EQ(Ctrl().Force(), c.forceAfter) << c.states;
    EXPECT_EQ(Ctrl().ContactGuid(), Contact(next));
    next = next == 2 ? 1 : 2;
  }
}

TEST_F(FunnelTest, AContactPutThatStartsNoTimerLeavesNoRebuildPendingAndClicksCount) {
  ShowDemoCompany();
  Exec("[SetStates(0|||1|1|1|0|0)]");
  Exec("[OnUpdate(4)]");
  ASSERT_TRUE(Ctrl().Pending());
  // OnUpdate has started the delay. This put needs no rebuild and also cancels the waiting one; if
  // the pending mark stayed without a timer, later clicks would go on being ignored.
  PutContact(2);
  EXPECT_FALSE(Ctrl().Pending());
  AdvanceClock(300);
  TakeSql();
  // A click is taken again.
  ASSERT_TRUE(Chart()->ClickPoint(0, kChartLeftButton));
  EXPECT_TRUE(Ctrl().Detail());
}

// Each put restarts the 250 ms delay. The last comes at 200 ms, so nothing is asked at 449 and the
// one build runs at 450, for contact 1. A delay counted from the first put would have ended at
// 250.
TEST_F(FunnelTest, ThreeContactsWithinTheDelayBuildOnceForTheLast) {
  ShowDemoCompany();
  TakeSql();
  PutContact(2);
  AdvanceClock(100);
  PutContact(3);
  AdvanceClock(100);
  PutContact(1);
  AdvanceClock(249);
  EXPECT_TRUE(TakeSql().empty());
  AdvanceClock(1);
  const std::vector<std::string> sql = TakeSql();
  ASSERT_FALSE(sql.empty());
  EXPECT_NE(sql[0].find("Contacts.ConGUID = " + Contact(1)), std::string::npos);
}

TEST_F(FunnelTest, AContactBeforeTheWindowWaitsForItsCreation) {
  PutHostObjects();
  PutContact(1);
  // Without a window the rebuild is only marked as pending and no time makes it run. Creating the
  // window starts the delay, and the build follows.
  EXPECT_TRUE(Ctrl().Pending());
  AdvanceClock(300);
  EXPECT_TRUE(TakeSql().empty());
  ASSERT_EQ(CreateWindow(), S_OK);
  AdvanceClock(300);
  EXPECT_FALSE(TakeSql().empty());
  EXPECT_FALSE(Ctrl().Pending());
}

TEST_F(FunnelTest, TheWorkSpaceGetGivesAReferenceOfItsOwn) {
  ComPtr<IWorkSpace> space = hostapp::CreateWorkSpace(&ctx_);
  ASSERT_EQ(PutObject("WorkSpace", space.Get()), S_OK);
  for (int i = 0; i < 3; ++i) {
    // The Variant releases its reference at the end of each round. A getter that handed out the
    // control's own reference would lose one count per round, and reading the user afterwards
    // would touch a freed object.
    Variant got = Get("WorkSpace");
    EXPECT_EQ(got.Unknown() != nullptr, true);
  }
  // The caller's releases above freed nothing the control holds.
  ComPtr<IUser> user;
  EXPECT_EQ(Ctrl().GetWorkSpace().Get() != nullptr, true);
  EXPECT_FALSE(Ctrl().UserGuid().empty());
}

TEST_F(FunnelTest, WithoutTheChartControlTheFunnelStillAnswersButPrintsNothing) {
  // Must come before the window is created, as the chart is made along with it. The funnel then
  // reports failure, disables printing and accepts the states command without running a query.
  ServeChartControl(false);
  ShowDemoCompany();
  EXPECT_EQ(Chart(), nullptr);
  EXPECT_TRUE(Ctrl().Failure());
  EXPECT_TRUE(host_->TagCommands().empty());
  HWND print = Ctrl().SelectorBar()->GetDlgItem(int(funnel_res::kPrintButton));
  EXPECT_FALSE(IsWindowEnabled(print));
  EXPECT_TRUE(Exec(std::string("[") + edition::kStatesCommand + "(1|0|1|0|0)]"));
  EXPECT_FALSE(Ctrl().Pending());
  EXPECT_TRUE(TakeSql().empty());
}

TEST_F(FunnelTest, ClicksDrillDownAndPressesComeBack) {
  ShowDemoCompany();
  ChartControl* chart = Chart();
  // Copied as a string, because the click and the rebuild change the chart's state that it comes
  // from.
  const std::string first = chart->State().series[0].points.at(0).label;
  // A right click changes nothing.
  ASSERT_TRUE(chart->ClickPoint(0, kChartRightButton));
  EXPECT_FALSE(Ctrl().Detail());
  ASSERT_TRUE(chart->ClickPoint(0, kChartLeftButton));
  EXPECT_TRUE(Ctrl().Detail());
  EXPECT_EQ(Ctrl().DrillDownKey(), first);
  // A click while the rebuild is pending is ignored.
  chart->MouseDown(kChartLeftButton, 10, 10);
  EXPECT_TRUE(Ctrl().Detail());
  AdvanceClock(300);
  // The delayed build swaps the series: the detail shows series 1 with view setting 5, the summary
  // series 0 with 15.
  EXPECT_EQ(chart->ShownSeries(), 1);
  EXPECT_EQ(chart->State().viewSetting, 5);
  chart->MouseDown(kChartLeftButton, 10, 10);
  // The state changes with the press itself, while the chart follows only after the delay.
  EXPECT_FALSE(Ctrl().Detail());
  AdvanceClock(300);
  EXPECT_EQ(chart->ShownSeries(), 0);
  EXPECT_EQ(chart->State().viewSetting, 15);
}

TEST_F(FunnelTest, TicksTurnTheDetailOnlyWhileRotateIsOn) {
  ShowDemoCompany();
  ChartControl* chart = Chart();
  ASSERT_TRUE(chart->ClickPoint(0, kChartLeftButton));
  AdvanceClock(300);
  chart->Tick();
  // Rotate is still off, so the tick arrives but turns nothing.
  EXPECT_EQ(chart->State().series[1].rotation, 0);
  // The popup's command 346, as the menu posts it.
  SendMessage(Ctrl().GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(funnel_res::kRotateCommand, 0), 0);
  EXPECT_TRUE(Ctrl().Rotate());
  EXPECT_TRUE(chart->State().timerOn);
  chart->Tick();
  chart->Tick();
  EXPECT_EQ(chart->State().series[1].rotation, 2);
  // The chart's own timer ticks every 100 ms of the clock.
  AdvanceClock(300);
  // 300 ms bring three ticks of the chart's own timer, added to the two made by hand: 2 + 3 = 5.
  EXPECT_EQ(chart->State().series[1].rotation, 5);
}

}  // namespace
}  // namespace funnel_test

namespace funnel_test {
namespace {

// The bar's lists as a user changes them: the selection change goes to the
// bar, which hands it to the funnel.
void Choose(FunnelCtrl& ctrl, UINT listId, const char* text) {
  HWND list = ctrl.SelectorBar()->GetDlgItem(int(listId));
  ASSERT_TRUE(list);
  // Searching from -1 covers the whole list. A missing text gives CB_ERR, which is caught here
  // because selecting it would clear the selection.
  const LRESULT at = SendMessage(list, CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(text));
  ASSERT_NE(at, CB_ERR) << text;
  // CB_SETCURSEL sends no notification of its own, so the selection change is sent to the parent
  // as a separate step.
  SendMessage(list, CB_SETCURSEL, WPARAM(at), 0);
  SendMessage(GetParent(list), WM_COMMAND, MAKEWPARAM(WORD(listId), CBN_SELCHANGE),
              reinterpret_cast<LPARAM>(list));
}

TEST_F(FunnelTest, TheViewAndAmountReturnToTheSummaryTheDetailFieldOnlyRebuildsTheDetail) {
  ShowDemoCompany();
  // In the summary the detail field is only remembered.
  Choose(Ctrl(), funnel_res::kDetailList, "销售代表");
  EXPECT_EQ(Ctrl().DetailField(), "销售代表");
  // The summary does not show the detail field, so there is nothing to rebuild yet.
  EXPECT_FALSE(Ctrl().Pending());
  ASSERT_TRUE(Chart()->ClickPoint(0, kChartLeftButton));
  AdvanceClock(300);
  ASSERT_TRUE(Ctrl().Detail());
  Choose(Ctrl(), funnel_res::kDetailList, "联系人");
  EXPECT_TRUE(Ctrl().Pending());
  AdvanceClock(300);
  // A new detail field regroups the same drill-down, so the funnel stays in the detail after the
  // rebuild.
  EXPECT_TRUE(Ctrl().Detail());
  Choose(Ctrl(), funnel_res::kViewList, "月份");
  // Another view makes the clicked key meaningless, so the drill-down ends at once, before the
  // delayed build.
  EXPECT_FALSE(Ctrl().Detail());
  AdvanceClock(300);
  EXPECT_EQ(Chart()->State().categoryTitle, "月份");
  // The purchase cost is chosen in the contract edition only. The funnel is back in the summary
  // here, so it drills down again before trying the amount list.
  if (kContract) {
    ASSERT_TRUE(Chart()->ClickPoint(0, kChartLeftButton));
    AdvanceClock(300);
    Choose(Ctrl(), funnel_res::kAmountList, "采购成本");
    EXPECT_FALSE(Ctrl().Detail());
    AdvanceClock(300);
    EXPECT_EQ(Chart()->State().amountTitle, "采购成本");
  }
}

TEST_F(FunnelTest, TheRotateMenuOpensOnARightPressInTheDetailOnly) {
  ShowDemoCompany();
  ScriptedResponder responder;
  ScopedModalResponder scope(&responder);
  Chart()->MouseDown(kChartRightButton, 20, 30);
  EXPECT_TRUE(responder.popupMenus().empty());
  ASSERT_TRUE(Chart()->ClickPoint(0, kChartLeftButton));
  AdvanceClock(300);
  // Scripts the menu's answer in advance; the earlier press in the summary had none and opened no
  // menu.
  responder.ExpectPopupMenu(funnel_res::kRotateCommand);
  Chart()->MouseDown(kChartRightButton, 20, 30);
  ASSERT_EQ(responder.popupMenus().size(), 1u);
  // The chosen command is posted, not sent, so rotate changes only once the queue is pumped.
  PumpPostedMessages();
  EXPECT_TRUE(Ctrl().Rotate());
  EXPECT_TRUE(Chart()->State().timerOn);
  // Checked while rotate is on.
  responder.ExpectPopupMenu(funnel_res::kRotateCommand);
  Chart()->MouseDown(kChartRightButton, 20, 30);
  ASSERT_EQ(responder.popupMenus().size(), 2u);
  EXPECT_TRUE(responder.popupMenus()[1].request.items.at(0).checked);
  EXPECT_EQ(responder.popupMenus()[1].request.items.at(0).text, "旋转图表");
  PumpPostedMessages();
  // The same command switches rotate off again when it was on.
  EXPECT_FALSE(Ctrl().Rotate());
}

}  // namespace
}  // namespace funnel_test
