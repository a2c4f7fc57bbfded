// The reload timer: contact changes, host updates and the hidden window.
#include <cctype>
#include <string_view>

#include "tests/zone/zone_fixture.h"

namespace zone_test {
namespace {

// Time moves only through AdvanceClock. PlantRow prepares the list so that Loaded() tells whether
// a load has happened since, which is why tests plant a row just before the step they examine.
class ReloadTimerTest : public ZoneTest {
 protected:
  void SetUp() override {
    ZoneTest::SetUp();
    PutWorkSpaceAndContactSet();
    ASSERT_EQ(CreateWindow(), S_OK);
  }
  void Hide() { ShowWindow(frame_, SW_HIDE); }
  void Show() { ShowWindow(frame_, SW_SHOW); }
};

// The puts come at 0, 100 and 200 ms and each restarts the wait, so the load is due at 450. The
// clock first stops at 449, then the last millisecond brings the load.
TEST_F(ReloadTimerTest, ThreeContactsInABurstLoadOnceForTheLast) {
  PlantRow();
  PutContact(1);
  AdvanceClock(100);
  PutContact(2);
  AdvanceClock(100);
  PutContact(3);
  AdvanceClock(249);
  EXPECT_FALSE(Loaded()) << "250 ms after the last put, not before";
  EXPECT_TRUE(Ctrl().ReloadPending());
  AdvanceClock(1);
  EXPECT_TRUE(Loaded());
  EXPECT_FALSE(Ctrl().ReloadPending());
  EXPECT_EQ(Ctrl().ContactGuid(), DemoContact(3));

  // Planted again, because Loaded() would otherwise still answer for the load above.
  PlantRow();
  AdvanceClock(1000);
  EXPECT_FALSE(Loaded()) << "one loading per burst";
  EXPECT_EQ(ActiveTimerCount(), 0u);
}

TEST_F(ReloadTimerTest, WithViewAllAChangeOfContactDoesNotReload) {
  PutContact(1);
  // The two waits let the reloads started by the first contact and by the switch run out, so a
  // load seen later could only come from the second contact.
  AdvanceClock(250);
  Ctrl().OnViewAll();
  AdvanceClock(250);
  PlantRow();
  PutContact(2);
  AdvanceClock(1000);
  EXPECT_FALSE(Loaded());
  EXPECT_FALSE(Ctrl().ReloadPending());
  EXPECT_EQ(Ctrl().ContactGuid(), DemoContact(2));
}

TEST_F(ReloadTimerTest, WithViewAllTheFirstContactReloads) {
  Ctrl().OnViewAll();
  AdvanceClock(250);
  PlantRow();
  PutContact(1);
  AdvanceClock(250);
  EXPECT_TRUE(Loaded());
}

// Hiding at 100 ms drops the reload due at 250. The put made while hidden starts no timer but
// still changes the contact, so the load after the update is for contact 2.
TEST_F(ReloadTimerTest, AHiddenZoneKillsAPendingReloadAndStartsNone) {
  PlantRow();
  PutContact(1);
  AdvanceClock(100);
  Hide();
  PutContact(2);
  AdvanceClock(1000);
  EXPECT_FALSE(Loaded());
  EXPECT_EQ(ActiveTimerCount(), 0u);

  Show();
  EXPECT_TRUE(Exec("[OnUpdate(4)]"));
  AdvanceClock(250);
  EXPECT_TRUE(Loaded());
  EXPECT_EQ(Ctrl().ContactGuid(), DemoContact(2));
}

TEST_F(ReloadTimerTest, AHiddenZoneOfOwnRecordsStillReloads) {
  // The fifth argument turns on own records, the state in which hiding does not hold back a
  // reload. The wait uses up the reload the command itself started.
  EXPECT_TRUE(Exec("[SetStates(0|0|0|0|1)]"));
  AdvanceClock(250);
  Hide();
  PlantRow();
  PutContact(1);
  AdvanceClock(250);
  EXPECT_TRUE(Loaded());
}

struct UpdateCase {
  const char* command;
  bool filterOn;
  bool visible;
  // The expected answer of Loaded() 250 ms after the command.
  bool reloads;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// UpdateCase.
void PrintTo(const UpdateCase& c, std::ostream* os) {
  *os << c.command << (c.filterOn ? " with the filter" : "") << (c.visible ? "" : " hidden");
}

// GoogleTest wants unique names of letters, digits and underscores. The command alone is not
// unique: the three cases of code 26 become OnUpdate_26, OnUpdate_26_FilterOn and
// OnUpdate_26_FilterOn_Hidden. Letter case is kept, which separates onupdate_4 from OnUpdate_4.
std::string CaseName(const ::testing::TestParamInfo<UpdateCase>& info) {
  const UpdateCase& c = info.param;
  // "[OnUpdate(4)]" is named "OnUpdate_4".
  std::string command;
  for (char ch : std::string_view(c.command)) {
    if (ch == '(') command += '_';
    if (std::isalnum(static_cast<unsigned char>(ch))) command += ch;
  }
  return command + (c.filterOn ? "_FilterOn" : "") + (c.visible ? "" : "_Hidden");
}

class OnUpdateTest : public ReloadTimerTest, public ::testing::WithParamInterface<UpdateCase> {};

TEST_P(OnUpdateTest, RestartsTheTimerForItsCodes) {
  const UpdateCase& c = GetParam();
  PutContact(1);
  if (c.filterOn) {
    // SetStates turns the filter on even when all its arguments are 0.
    EXPECT_TRUE(Exec("[SetStates(0|0|0|0|0)]"));
  }
  // Uses up the reloads started by the setup before the row is planted, so only the command under
  // test can cause the load.
  AdvanceClock(250);
  if (!c.visible) Hide();
  PlantRow();
  EXPECT_TRUE(Exec(c.command));
  AdvanceClock(250);
  EXPECT_EQ(Loaded(), c.reloads) << c.command;
}

// Codes 4, 5, 13 and 14 reload a visible zone with the filter off; 26 needs the filter in use as
// well. A missing or non-numeric argument reloads nothing, yet Exec still answers true for it.
INSTANTIATE_TEST_SUITE_P(Codes, OnUpdateTest,
                         ::testing::Values(UpdateCase{"[OnUpdate(4)]", false, true, true},
                                           UpdateCase{"[OnUpdate(5)]", false, true, true},
                                           UpdateCase{"[OnUpdate(13)]", false, true, true},
                                           UpdateCase{"[OnUpdate(14)]", false, true, true},
                                           UpdateCase{"[onupdate(4)]", false, true, true},
                                           UpdateCase{"[OnUpdate(4)]", false, false, false},
                                           UpdateCase{"[OnUpdate(3)]", false, true, false},
                                           UpdateCase{"[OnUpdate(6)]", false, true, false},
                                           UpdateCase{"[OnUpdate]", false, true, false},
                                           UpdateCase{"[OnUpdate(x)]", false, true, false},
                                           UpdateCase{"[OnUpdate(26)]", false, true, false},
                                           UpdateCase{"[OnUpdate(26)]", true, true, true},
                                           UpdateCase{"[OnUpdate(26)]", true, false, false}),
                         CaseName);

TEST_F(ReloadTimerTest, FilterUpdateReadsTheFilterTextAgain) {
  ctx_.filterText = "Contacts.Company Like \"A*\"";
  EXPECT_TRUE(Exec("[SetStates(0|0|0|0|0)]"));
  EXPECT_EQ(Ctrl().FilterText(), ctx_.filterText);
  ctx_.filterText = "Contacts.Company Like \"B*\"";
  EXPECT_TRUE(Exec("[OnUpdate(4)]"));
  EXPECT_EQ(Ctrl().FilterText(), "Contacts.Company Like \"A*\"") << "only 26 reads it";
  EXPECT_TRUE(Exec("[OnUpdate(26)]"));
  EXPECT_EQ(Ctrl().FilterText(), ctx_.filterText);
}

// The id starts at 1 and goes up by one each time: the put makes it 2, the restart 3, the firing
// 4. A message from an earlier timer can thus be told from the current one.
TEST_F(ReloadTimerTest, TheTimerIdMovesOnAtEveryRestartAndFiring) {
  EXPECT_EQ(Ctrl().ReloadTimerId(), 1u);
  PutContact(1);
  EXPECT_EQ(Ctrl().ReloadTimerId(), 2u);
  Ctrl().RestartReloadTimer();
  EXPECT_EQ(Ctrl().ReloadTimerId(), 3u);
  EXPECT_EQ(ActiveTimerCount(), 1u) << "the earlier timer was killed";
  AdvanceClock(250);
  EXPECT_EQ(Ctrl().ReloadTimerId(), 4u);
  EXPECT_EQ(ActiveTimerCount(), 0u);
}

TEST_F(ReloadTimerTest, AStaleTimerMessageIsNotTheReload) {
  PutContact(1);
  const UINT_PTR current = Ctrl().ReloadTimerId();
  PlantRow();
  // Sent directly without moving the clock, so the id alone decides. The one before the current is
  // ignored and leaves the pending timer's id as it was.
  SendMessage(ControlWindow(), WM_TIMER, current - 1, 0);
  EXPECT_FALSE(Loaded());
  EXPECT_EQ(Ctrl().ReloadTimerId(), current);
  SendMessage(ControlWindow(), WM_TIMER, current, 0);
  EXPECT_TRUE(Loaded());
}

// A work space is an object but not a contact. The put succeeds and the old GUID stays, but the
// reload pending from the first put is killed and none replaces it. An empty value leaves the GUID
// alone too.
TEST_F(ReloadTimerTest, AContactThatIsNoContactChangesNothingButTheTimer) {
  PutContact(1);
  ASSERT_EQ(PutObject("Contact", hostapp::CreateWorkSpace(&ctx_).Get()), S_OK);
  EXPECT_EQ(Ctrl().ContactGuid(), DemoContact(1));
  EXPECT_EQ(ActiveTimerCount(), 0u);
  ASSERT_EQ(Put("Contact", Variant()), S_OK);
  EXPECT_EQ(Ctrl().ContactGuid(), DemoContact(1));
}

}  // namespace
}  // namespace zone_test
