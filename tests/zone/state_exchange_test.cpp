// SetStates, the switches and the states sent to the funnel chart.
#include <cctype>

#include "tests/common/zone_texts.h"
#include "tests/zone/zone_fixture.h"

namespace zone_test {
namespace {

// The two TagExecuteCmd calls of one sending of the states.
std::vector<std::string> Sent(const std::string& states) {
  // Both calls carry the same text, the graph tag's first. The order counts, because the tests
  // compare whole vectors.
  return {std::string(zone_texts::kUnderTest.graphTag) + " " + states,
          std::string(zone_texts::kUnderTest.funnelProgId) + " " + states};
}

// States(1, 0, 1) gives the states name followed by (1|0|1|0|0), all in square brackets. The last
// two arguments are 0 in each text expected here.
std::string States(int rollUp, int viewAll, int useFilter) {
  return std::string("[") + zone_texts::kUnderTest.statesName + "(" + std::to_string(rollUp) + "|" +
         std::to_string(viewAll) + "|" + std::to_string(useFilter) + "|0|0)]";
}

std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class StateExchangeTest : public ZoneTest {
 protected:
  void SetUp() override {
    ZoneTest::SetUp();
    PutWorkSpaceAndContactSet();
    ASSERT_EQ(CreateWindow(), S_OK);
  }
};

TEST_F(StateExchangeTest, SetStatesTogglesRollUpOnItsFirstArgument) {
  struct Step {
    const char* command;
    bool rollUp;
    std::vector<std::string> sent;
  };
  // The steps build on each other, as roll-up carries over. A first argument other than 0 flips
  // it: 1 turns it on, the next 1 turns it off, 0 leaves it, 2 turns it on again. The filter
  // already shows as 1 in the toggle's own sending, so it is turned on before roll-up is flipped.
  const Step steps[] = {
      // The toggle sends once, SetStates once more.
      {"[SetStates(1|0|0|0|0)]", true, Concat(Sent(States(1, 0, 1)), Sent(States(1, 0, 1)))},
      {"[SetStates(1|1|1|1|0)]", false, Concat(Sent(States(0, 0, 1)), Sent(States(0, 0, 1)))},
      {"[SetStates(0|0|0|0|0)]", false, Sent(States(0, 0, 1))},
      {"[SetStates(2)]", true, Concat(Sent(States(1, 0, 1)), Sent(States(1, 0, 1)))},
      {"[SetStates(0)]", true, Sent(States(1, 0, 1))},
  };
  for (const Step& step : steps) {
    host_->calls.clear();
    EXPECT_TRUE(Exec(step.command));
    EXPECT_EQ(Ctrl().RollUp(), step.rollUp) << step.command;
    EXPECT_TRUE(Ctrl().UseFilter()) << step.command;
    EXPECT_FALSE(Ctrl().ViewAll()) << step.command;
    EXPECT_FALSE(Ctrl().OwnRecords()) << step.command;
    EXPECT_EQ(host_->TagCommands(), step.sent) << step.command;
  }
}

TEST_F(StateExchangeTest, SetStatesTurnsViewAllOff) {
  Ctrl().OnViewAll();
  ASSERT_TRUE(Ctrl().ViewAll());
  EXPECT_TRUE(Exec("[SetStates(0|1|0|0|0)]"));
  EXPECT_FALSE(Ctrl().ViewAll());
}

TEST_F(StateExchangeTest, SetStatesReadsTheFilterItTurnsOn) {
  ctx_.filterText = "Contacts.Company Like \"A*\"";
  EXPECT_TRUE(Exec("[SetStates(0|0|0|0|0)]"));
  EXPECT_EQ(Ctrl().FilterText(), "Contacts.Company Like \"A*\"");
}

// With own records on, neither SetStates, nor a request for the states, nor a switch sends
// anything, though the first argument still flips roll-up.
TEST_F(StateExchangeTest, OwnRecordsSendNothing) {
  EXPECT_TRUE(Exec("[SetStates(1|0|0|0|1)]"));
  EXPECT_TRUE(Ctrl().OwnRecords());
  EXPECT_TRUE(Ctrl().RollUp());
  EXPECT_TRUE(Exec(std::string("[") + zone_texts::kUnderTest.statesCommand + "]"));
  Ctrl().OnViewAll();
  EXPECT_TRUE(host_->TagCommands().empty());
}

TEST_F(StateExchangeTest, TheFunnelAsksForTheStates) {
  EXPECT_TRUE(Exec("[SetStates(1|0|0|0|0)]"));
  host_->calls.clear();
  std::string ask = zone_texts::kUnderTest.statesCommand;
  // Asks in lower case to show that the command name is matched regardless of case. The cast
  // matters because tolower is undefined for negative char values.
  for (char& c : ask) c = char(std::tolower(static_cast<unsigned char>(c)));
  EXPECT_TRUE(Exec("[" + ask + "]"));
  // One sending only, since asking flips no switch.
  EXPECT_EQ(host_->TagCommands(), Sent(States(1, 0, 1)));
}

TEST_F(StateExchangeTest, EachSwitchReloadsWithTheTimerAndSendsTheStates) {
  struct Step {
    void (ZoneCtrl::*toggle)();
    std::string states;
  };
  // Each step starts from the states the last one left, beginning with all three off, so the order
  // of the rows matters.
  const Step steps[] = {{&ZoneCtrl::OnRollUp, States(1, 0, 0)},
                        {&ZoneCtrl::OnViewAll, States(1, 1, 0)},
                        {&ZoneCtrl::OnUseFilter, States(1, 1, 1)},
                        {&ZoneCtrl::OnUseFilter, States(1, 1, 0)},
                        {&ZoneCtrl::OnRollUp, States(0, 1, 0)}};
  for (const Step& step : steps) {
    host_->calls.clear();
    // Planted before the switch, so that a load made at once would be noticed as well as the one
    // after 250 ms.
    PlantRow();
    (Ctrl().*step.toggle)();
    EXPECT_EQ(host_->TagCommands(), Sent(step.states));
    EXPECT_FALSE(Loaded()) << "not at once";
    AdvanceClock(250);
    EXPECT_TRUE(Loaded()) << "with the timer";
  }
}

TEST_F(StateExchangeTest, TheFilterSwitchReadsOrEmptiesTheFilterText) {
  ctx_.filterText = "Contacts.Company Like \"A*\"";
  Ctrl().OnUseFilter();
  EXPECT_EQ(Ctrl().FilterText(), ctx_.filterText);
  Ctrl().OnUseFilter();
  EXPECT_EQ(Ctrl().FilterText(), "");
}

TEST_F(StateExchangeTest, AContactSetPutReadsTheFilterOnlyWhileItIsInUse) {
  ctx_.filterText = "Contacts.Company Like \"A*\"";
  ASSERT_EQ(PutObject("ContactSet", hostapp::CreateContactSet(&ctx_).Get()), S_OK);
  EXPECT_EQ(Ctrl().FilterText(), "");
  Ctrl().OnUseFilter();
  // Changed after the switch has read the text, so the new value can only have come from the put
  // that follows.
  ctx_.filterText = "Contacts.Company Like \"B*\"";
  ASSERT_EQ(PutObject("ContactSet", hostapp::CreateContactSet(&ctx_).Get()), S_OK);
  EXPECT_EQ(Ctrl().FilterText(), ctx_.filterText);
  // A missing contact set changes nothing.
  ctx_.filterText = "Contacts.Company Like \"C*\"";
  ASSERT_EQ(Put("ContactSet", Variant()), S_OK);
  EXPECT_EQ(Ctrl().FilterText(), "Contacts.Company Like \"B*\"");
}

TEST_F(StateExchangeTest, WithoutABoundHostNothingIsSent) {
  // SetUp created the window while the host could be found. It is closed and created again after
  // the host is revoked, so that binding is tried anew.
  ASSERT_EQ(CloseWindow(), S_OK);
  running_->Revoke();
  ASSERT_EQ(CreateWindow(), S_OK);
  EXPECT_FALSE(Ctrl().HostApplication().IsBound());
  EXPECT_TRUE(Exec("[SetStates(1|0|0|0|0)]"));
  EXPECT_TRUE(host_->calls.empty());
}

TEST_F(StateExchangeTest, AHostMissingOneMethodIsNotBound) {
  ASSERT_EQ(CloseWindow(), S_OK);
  // A single name the host does not know is enough to leave the driver unbound.
  host_->unknownNames = {"SelectContact"};
  ASSERT_EQ(CreateWindow(), S_OK);
  const HostApplicationDriver& bound = Ctrl().HostApplication();
  EXPECT_FALSE(bound.IsBound());
  // Binding is all or nothing: even the methods whose names the host knows must read as unknown.
  for (int m = 0; m < HostApplicationDriver::kMethodCount; ++m)
    EXPECT_EQ(bound.Id(HostApplicationDriver::Method(m)), DISPID_UNKNOWN);
  // The command is still accepted without a bound host; only the sending is left out.
  EXPECT_TRUE(Exec("[SetStates(1|0|0|0|0)]"));
  EXPECT_TRUE(host_->calls.empty());
}

}  // namespace
}  // namespace zone_test
