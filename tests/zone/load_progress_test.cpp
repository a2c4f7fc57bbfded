// A long loading: the progress dialog once it runs past five seconds, and
// the Esc key that ends it. Reading a row takes clock time only when the
// test lets the clock move from the loading's peek at the keyboard.
#include "platform/win/common_controls.h"
#include "platform/win/dialog.h"
#include "tests/zone/loading_fixture.h"

namespace zone_test {
namespace {

class LoadProgressTest : public LoadingTest {
 protected:
  void SetUp() override {
    LoadingTest::SetUp();
    AddContact({.n = 10, .company = "华北电子", .entityType = 1});
    ShowColumns({"0||   FH |GUID"});
    // Its reload runs before the clock moves from inside a loading.
    LoadContact(10);
  }

  void AddRecords(int count) {
    for (int n = 1; n <= count; ++n) AddRecord(n, 10, {{"Revenue", "100"}});
  }

  // What the loading showed, seen from its peek before each row.
  struct Seen {
    int peeks = 0;
    int firstPeekWithDialog = 0;  // 0: never
    std::string caption;
    UINT templateId = 0;
    HWND parent = nullptr;
    bool visible = false;
    std::string text;
    int lastPosition = 0;
    PBRANGE range{};
  };

  // Each row takes `msPerRow` of clock time.
  void ReadRowsTaking(DWORD msPerRow) {
    SetPeekMessageHook([this, msPerRow] {
      ++seen_.peeks;
      if (const CReadProgressDlg* dialog = Ctrl().ProgressDialog()) {
        HWND w = dialog->GetSafeHwnd();
        if (!seen_.firstPeekWithDialog) {
          seen_.firstPeekWithDialog = seen_.peeks;
          seen_.caption = GetWindowText(w);
          seen_.templateId = GetDialogTemplateId(w);
          seen_.parent = GetParent(w);
          seen_.visible = IsWindowVisible(w);
          seen_.text = GetDlgItemText(w, 1001);
          SendDlgItemMessage(w, 1000, PBM_GETRANGE, TRUE, reinterpret_cast<LPARAM>(&seen_.range));
        }
        seen_.lastPosition = dialog->Position();
      }
      // Time passes while the row is read; no message is fetched meanwhile.
      ElapseClock(msPerRow);
    });
  }

  Seen seen_;
};

TEST_F(LoadProgressTest, TheDialogOpensOnlyOnceTheLoadingRunsPastFiveSeconds) {
  struct Case {
    int rows;
    int firstPeekWithDialog;
  };
  // A row of 1001 ms: six rows take six seconds, the sixth starts after five.
  const Case cases[] = {{4, 0}, {5, 0}, {6, 6}, {8, 6}};
  for (const Case& c : cases) {
    Sql("DELETE FROM " + Table());
    AddRecords(c.rows);
    seen_ = Seen{};
    ReadRowsTaking(1001);
    Ctrl().LoadList();
    EXPECT_EQ(seen_.firstPeekWithDialog, c.firstPeekWithDialog) << c.rows << " rows";
    EXPECT_EQ(Ctrl().List()->GetRowCount(), c.rows);
    EXPECT_EQ(Ctrl().ProgressDialog(), nullptr) << "closed at the end";
  }
}

TEST_F(LoadProgressTest, TheDialogStandsOverTheControlAndAdvancesPerRow) {
  AddRecords(8);
  ReadRowsTaking(1001);
  const size_t windowsBefore = LiveWindowCount();
  Ctrl().LoadList();
  EXPECT_EQ(seen_.templateId, 129u);
  EXPECT_EQ(seen_.parent, ControlWindow());
  EXPECT_TRUE(seen_.visible);
  EXPECT_EQ(seen_.text, "读取数据...\n\n 按<Esc>取消该过程。");
  EXPECT_EQ(seen_.range.iLow, 0);
  EXPECT_EQ(seen_.range.iHigh, 500);
  // Opened at the sixth row: position 1, advanced once for each of the rows
  // six, seven and eight.
  EXPECT_EQ(seen_.lastPosition, 4);
  EXPECT_EQ(LiveWindowCount(), windowsBefore) << "the dialog is destroyed";
}

TEST_F(LoadProgressTest, TheCaptionNamesTheMode) {
  AddRecords(6);
  struct Case {
    bool rollUp, viewAll;
    std::string caption;
  };
  const std::string own = zone_texts::kUnderTest.progressCaption;
  const Case cases[] = {
      {false, false, own},
      {false, true, zone_texts::kUnderTest.viewAllCaption},
      {true, false, zone_texts::kUnderTest.rollUpCaption},
      {true, true, zone_texts::kUnderTest.rollUpCaption},
  };
  for (const Case& c : cases) {
    if (Ctrl().RollUp() != c.rollUp) Ctrl().OnRollUp();
    if (Ctrl().ViewAll() != c.viewAll) Ctrl().OnViewAll();
    seen_ = Seen{};
    ReadRowsTaking(1001);
    Ctrl().LoadList();
    EXPECT_EQ(seen_.caption, c.caption) << c.rollUp << c.viewAll;
  }
}

TEST_F(LoadProgressTest, EscEndsTheLoadingWithTheRowsReadSoFar) {
  AddRecords(5);
  SetPeekMessageHook([this] {
    // Esc is pressed while the third row is due.
    if (++seen_.peeks == 3) PostKeyDown(nullptr, VK_ESCAPE);
  });
  Ctrl().LoadList();
  EXPECT_TRUE(Ctrl().Cancelled());
  EXPECT_EQ(Ctrl().List()->GetRowCount(), 2);
  EXPECT_EQ(Ctrl().Total("Revenue").int64, 200 * 10000) << "and summed";
  EXPECT_FALSE(Ctrl().ReloadPending());

  // The next loading starts uncancelled and reads every row.
  SetPeekMessageHook({});
  Ctrl().LoadList();
  EXPECT_FALSE(Ctrl().Cancelled());
  EXPECT_EQ(Ctrl().List()->GetRowCount(), 5);
}

TEST_F(LoadProgressTest, OtherKeysAreTakenOffTheQueueAndTheLoadingGoesOn) {
  AddRecords(3);
  PostKeyDown(nullptr, 'A');
  PostMessage(nullptr, WM_TIMER, 99, 0);
  Ctrl().LoadList();
  EXPECT_FALSE(Ctrl().Cancelled());
  EXPECT_EQ(Ctrl().List()->GetRowCount(), 3);
  // The key was taken and dropped, the other message left where it was.
  EXPECT_EQ(PostedMessageCount(), 1u);
  ClearMessageQueue();
}

}  // namespace
}  // namespace zone_test
