// The edit boxes' character filters, the date box's right click and the
// quick-pick combo box's filling from the code table.
#include <memory>

#include "pages/edit_boxes.h"
#include "common/database_probe.h"
#include "pages/quick_pick_combo.h"
#include "tests/pages/pages_fixture.h"

namespace pages_test {
namespace {

// Gives each test a real edit window with the box class attached, so that messages sent to it pass
// through the box's own handlers.
class EditBoxTest : public PageTest {
 protected:
  // A box of the kind on an edit control of the host window.
  template <class Box>
  std::unique_ptr<CEdit> Make() {
    // The plain control is created first and then taken over by its id. Every box uses id 1041, so
    // a test that makes several must destroy each before the next, or the id would stand for two
    // windows.
    CreateWindowEx(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 0, 0, 100, 20, frame_, 1041);
    auto box = std::make_unique<Box>();
    EXPECT_TRUE(box->SubclassDlgItem(1041, frame_));
    return box;
  }
};

// The order is that of the columns in Case::takes, and kKinds is their number. A new kind goes
// before kKinds and needs a column in every case and a branch in the switch.
enum Kind { kNumeric, kDecimal, kCash, kDate, kKinds };

TEST_F(EditBoxTest, EachKindTakesItsCharactersAndBeepsAtTheRest) {
  // The character typed, then per kind (numeric, decimal, cash, date with
  // "/"): true when the box takes it, false when it beeps.
  struct Case {
    char32_t ch;
    bool takes[kKinds];
  };
  const Case cases[] = {
      {U'7', {true, true, true, true}},     {U'0', {true, true, true, true}},
      {U' ', {true, true, true, true}},     {U'.', {false, true, true, false}},
      {U'$', {false, false, true, false}},  {U',', {false, false, true, false}},
      {U'/', {false, false, false, true}},  {U'-', {false, false, false, false}},
      {U'a', {false, false, false, false}}, {U'¥', {false, false, false, false}},
      {U'٣', {false, false, false, false}},  // another script's digit
      {U'７', {false, false, false, false}},  // a full-width digit
  };
  // Each character gets a new, empty box of every kind, so text in the box afterwards can only be
  // the character just typed.
  for (const Case& c : cases) {
    for (int kind = 0; kind < kKinds; ++kind) {
      std::unique_ptr<CEdit> box;
      switch (kind) {
        case kNumeric:
          box = Make<CNumericEditBox>();
          break;
        case kDecimal:
          box = Make<CDecimalEditBox>();
          break;
        case kCash:
          box = Make<CCashEditBox>();
          break;
        default:
          box = Make<CDateEditBox>();
          break;
      }
      // Drops the beeps of earlier rounds, so the count below belongs to this one character.
      script_.Reset();
      box->SendMessage(WM_CHAR, WPARAM(c.ch), 1);
      const bool took = !box->GetWindowText().empty();
      EXPECT_EQ(took, c.takes[kind]) << "kind " << kind << " char " << uint32_t(c.ch);
      EXPECT_EQ(script_.beeps().size(), c.takes[kind] ? 0u : 1u) << "kind " << kind;
      // The count check above does not stop the test, so the list is tested for being empty before
      // its first entry is read.
      if (!c.takes[kind] && !script_.beeps().empty()) {
        EXPECT_EQ(script_.beeps()[0], 0xFFFFFFFFu);
      }
      box->DestroyWindow();
    }
  }
}

TEST_F(EditBoxTest, ControlCharactersPassInEveryBox) {
  std::unique_ptr<CEdit> box = Make<CCashEditBox>();
  // The "a" could not be typed into this box. With the caret behind all three characters,
  // Backspace removes just that letter and leaves "12", without a beep.
  box->SetWindowText("12a");  // program-set text is not checked
  box->SetSel(3, 3);
  box->SendMessage(WM_CHAR, WPARAM(8), 1);  // Backspace at the end
  EXPECT_EQ(box->GetWindowText(), "12");
  EXPECT_TRUE(script_.beeps().empty());
  EXPECT_TRUE(box->IsKindOf(RUNTIME_CLASS(CCashEditBox)));
  EXPECT_TRUE(box->IsKindOf(RUNTIME_CLASS(CEdit)));
  EXPECT_FALSE(box->IsKindOf(RUNTIME_CLASS(CDateEditBox)));
  EXPECT_STREQ(box->GetRuntimeClass()->m_lpszClassName, "CCashEditBox");
}

TEST_F(EditBoxTest, TheDateBoxsRightClickPutsItsDateOrTodayInto) {
  std::unique_ptr<CEdit> box = Make<CDateEditBox>();
  // A text that reads as a date is rewritten with slashes, without leading zeros and without its
  // time. Anything else is replaced by today, so these cases rely on the box seeing 2026/6/1 as
  // the current day.
  const struct {
    const char* text;
    const char* after;
  } cases[] = {
      {"2026-3-05", "2026/3/5"},
      {"2026/3/5 14:30", "2026/3/5"},
      {"", "2026/6/1"},
      {"不是日期", "2026/6/1"},
  };
  for (const auto& c : cases) {
    box->SetWindowText(c.text);
    box->SendMessage(WM_CONTEXTMENU, WPARAM(box->GetSafeHwnd()), 0);
    EXPECT_EQ(box->GetWindowText(), c.after) << c.text;
  }
}

class QuickPickComboTest : public PageTest {
 protected:
  // The base set-up must come first, because the combo box is created as a child of its frame_
  // window.
  void SetUp() override {
    PageTest::SetUp();
    // The style leaves out CBS_SORT, so the control keeps the order in which the items are added
    // and Items() shows the order of the query.
    combo_ = CreateWindowEx(0, "COMBOBOX", "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, 0, 0,
                            100, 100, frame_, 1027);
    ASSERT_TRUE(box_.SubclassWindow(combo_));
    FindContactDatabase();
  }
  std::vector<std::string> Items() {
    std::vector<std::string> items;
    for (int i = 0; i < box_.GetCount(); ++i) items.push_back(box_.GetLBText(i));
    return items;
  }
  std::string Table() const { return test_edition::kContract ? "KVR_QuickPick" : "PLX_QuickPick"; }

  HWND combo_ = nullptr;
  CQuickPickComboBox box_;
};

TEST_F(QuickPickComboTest, FillsTheListsValuesInOrderOnceEachTime) {
  // The table is emptied first so that only the rows inserted here can show up. They go in with 谈判
  // before 接洽 and must come out the other way round, ordered by Value.
  Execute("DELETE FROM " + Table());
  Execute("INSERT INTO " + Table() +
          " (DataField, Value) VALUES ('[Phase]', '谈判'), ('[Phase]', '接洽'), ('[Type]', '软件')");
  // Forgets the statements of the set-up, so that the first one traced below is that of the fill.
  trace_.clear();
  // The second round proves that a fill replaces the list: if it only added, there would be four
  // items.
  for (int fill = 0; fill < 2; ++fill) {
    EXPECT_TRUE(box_.FillFromQuickPick("[Phase]", GetDatabaseName(), 0));
    EXPECT_EQ(Items(), (std::vector<std::string>{"接洽", "谈判"}));
  }
  ASSERT_FALSE(Sql().empty());
  EXPECT_EQ(Sql().front(), "SELECT DataField, Value FROM " + Table() +
                               " WHERE (DataField = '[Phase]') ORDER BY Value");
  // A list without rows still answers true, and the two items of the fill before must be gone.
  EXPECT_TRUE(box_.FillFromQuickPick("[Rating]", GetDatabaseName(), 0));
  EXPECT_TRUE(Items().empty());
}

TEST_F(QuickPickComboTest, AFailedQueryLeavesTheListEmptyAndStillAnswersTrue) {
  // Put in so that a fill that fails before emptying the list would be noticed.
  box_.AddString("old");
  // A list text with a stray quote makes a statement the host refuses.
  trace_.clear();
  // The text lands between quotes, giving '[Type]''. The doubled quote counts as a character of
  // the literal, which therefore never closes.
  EXPECT_TRUE(box_.FillFromQuickPick("[Type]'", GetDatabaseName(), 0));
  EXPECT_TRUE(Items().empty());
  EXPECT_TRUE(Sql().empty() || Sql().size() == 1u);
}

}  // namespace
}  // namespace pages_test
