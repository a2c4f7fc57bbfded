// What the funnel calls on the chart, in order: the set-up after creation,
// the reset and titles of a build, the turn of a tick and the print.
#include "funnel/funnel_resource_ids.h"
#include "platform/mfc/dialog_bar.h"
#include "platform/win/controls.h"
#include "tests/funnel/funnel_fixture.h"

namespace funnel_test {
namespace {

// The log keeps one text per call and is compared whole, so an added, missing or reordered call
// fails. No contact is put here, so no build adds calls of its own to those of the creation.
TEST_F(FunnelTest, TheChartIsSetUpWithTwoHiddenSeriesAndItsTimerOff) {
  PutHostObjects();
  ASSERT_EQ(CreateWindow(), S_OK);
  ASSERT_TRUE(Chart());
  EXPECT_EQ(Chart()->CallLog(),
            (std::vector<std::string>{"chart 28(1)", "chart 28(5)", "series 0: 1 := FALSE",
                                      "series 1: 1 := FALSE", "chart 44 := 100",
                                      "chart 43 := FALSE", "chart 17: 6 := 0"}));
}

TEST_F(FunnelTest, ABuildResetsTheSeriesThenWritesTheTitlesAndTheHeader) {
  ShowDemoCompany();
  // Drops the calls of the creation and the first build. The states command builds inside Exec, so
  // the log can be read straight after it without moving the clock.
  Chart()->ClearCallLog();
  Exec(std::string("[") + edition::kStatesCommand + "(0|0|1|0|0)]");
  std::vector<std::string> log = Chart()->CallLog();
  // Checked first because resize would pad a shorter log with empty texts. Calls after the
  // eleventh are left unchecked.
  ASSERT_GE(log.size(), 11u);
  log.resize(11);
  const std::string amount = kContract ? "合同额" : "预测销售额";
  const std::string header = kContract ? "华北电子有限公司按阶段显示的金额"
                                       : "华北电子有限公司按阶段显示的销售额";
  EXPECT_EQ(log, (std::vector<std::string>{
                     "chart 17: 6 := 0", "series 0: 56()", "series 1: 56()",
                     "series 0: 1 := TRUE", "series 1: 1 := FALSE", "series 0: 21 := TRUE",
                     "series 1: 21 := TRUE", "chart 2: 1: 30: 2 := " + amount,
                     "chart 22: 6: 2(0) := " + header, "chart 2: 4: 30: 2 := 阶段",
                     "chart 1: 9 := 15"}));
}

TEST_F(FunnelTest, ThePrintButtonSetsThePrinterThenPrints) {
  ShowDemoCompany();
  Chart()->ClearCallLog();
  HWND print = Ctrl().SelectorBar()->GetDlgItem(int(funnel_res::kPrintButton));
  // A button notifies its parent, so the message goes to the parent and not to the funnel itself.
  // SendMessage returns once it is handled, so the log is complete on the next line.
  SendMessage(GetParent(print), WM_COMMAND, MAKEWPARAM(funnel_res::kPrintButton, BN_CLICKED),
              reinterpret_cast<LPARAM>(print));
  EXPECT_EQ(Chart()->CallLog(),
            (std::vector<std::string>{"chart 18: 3 := 5", "chart 18: 4 := 5", "chart 18: 5 := 5",
                                      "chart 18: 2 := 5", "chart 18: 24 := 90", "chart 18: 65()"}));
  ASSERT_EQ(Chart()->Prints().size(), 1u);
  EXPECT_EQ(Chart()->Prints()[0].series[0].points.size(), Points().size());
}

TEST_F(FunnelTest, ATickReadsTheDetailsAngleAndWritesItOneOn) {
  ShowDemoCompany();
  ASSERT_TRUE(Chart()->ClickPoint(0, kChartLeftButton));
  AdvanceClock(300);
  // Without rotate on, a tick leaves the angle alone. The log is cleared only after this command,
  // so that what remains is the tick's own read of 0 and write of 0 + 1 = 1.
  SendMessage(Ctrl().GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(funnel_res::kRotateCommand, 0), 0);
  Chart()->ClearCallLog();
  Chart()->Tick();
  EXPECT_EQ(Chart()->CallLog(),
            (std::vector<std::string>{"series 1: 14: 10 = 0", "series 1: 14: 10 := 1"}));
}

}  // namespace
}  // namespace funnel_test
