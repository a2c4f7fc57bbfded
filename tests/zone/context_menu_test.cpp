// The context menu of the list: its items in order for each mode, with
// their checks and greyed states; where it shows; what choosing does.
#include "tests/zone/record_actions_fixture.h"

namespace zone_test {
namespace {

constexpr bool kKvr = test_edition::kContract;

// An item as the menu holds it: "-" for a separator, else "ID TEXT" with
// " checked" and " grayed" (grayed and disabled) where so.
std::vector<std::string> Items(HMENU menu) {
  std::vector<std::string> items;
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    const UINT state = GetMenuState(menu, UINT(i), MF_BYPOSITION);
    if (state & MF_SEPARATOR) {
      items.push_back("-");
      continue;
    }
    const UINT id = GetMenuItemID(menu, i);
    std::string item = std::to_string(id) + " " + GetMenuString(menu, UINT(i), MF_BYPOSITION);
    if (state & MF_CHECKED) item += " checked";
    if ((state & (MF_GRAYED | MF_DISABLED)) == (MF_GRAYED | MF_DISABLED)) {
      item += " grayed";
    } else if (state & (MF_GRAYED | MF_DISABLED)) {
      item += " half-disabled";
    }
    items.push_back(item);
  }
  return items;
}

const std::string kGoTo = "345 到联系人(&G)";
const std::string kCreate = std::string("338 ") + (kKvr ? "创建合同(&N)..." : "创建项目(&N)...");
const std::string kDelete = "336 删除(&D)";
const std::string kMine = std::string("346 ") + (kKvr ? "查看我的合同(&V)" : "查看我的项目(&V)");
const std::string kRollUp = std::string("340 ") + (kKvr ? "上滚合同(&R)" : "上滚项目(&R)");
const std::string kViewAll = std::string("343 ") + (kKvr ? "查看所有合同(&V)" : "查看所有项目(&V)");
const std::string kFilter = "344 使用过滤标准(&U)";
const std::vector<std::string> kTail = {
    "-", "334 设置列表列...", "342 编辑代码(&E)...", "-", "335 属性(&P)", "-",
    std::string("341 ") + (kKvr ? "关于合同管理模块(&A)" : "关于项目管理模块(&A)")};

std::vector<std::string> With(std::vector<std::string> head) {
  head.insert(head.end(), kTail.begin(), kTail.end());
  return head;
}

TEST_F(RecordActionsTest, TheMenuHoldsTheItemsOfEachModeInOrder) {
  struct Mode {
    const char* name;
    const char* setStates;  // null: no SetStates (filter off)
    bool rollUp, viewAll;
    std::vector<std::string> items;
  };
  const Mode modes[] = {
      {"plain", nullptr, false, false,
       With({kCreate, kDelete, "-", kMine, kRollUp, kViewAll, kFilter})},
      {"roll-up", nullptr, true, false,
       With({kGoTo, "-", kCreate, kDelete, "-", kMine, kRollUp + " checked", kViewAll, kFilter})},
      {"view all", nullptr, false, true,
       With({kGoTo, "-", kCreate, kDelete, "-", kMine, kRollUp + " grayed", kViewAll + " checked",
             kFilter})},
      // Roll-up is kept while view all greys it, but shows no check.
      {"roll-up and view all", nullptr, true, true,
       With({kGoTo, "-", kCreate, kDelete, "-", kMine, kRollUp + " grayed", kViewAll + " checked",
             kFilter})},
      {"filter", "[SetStates(0|0|0|0|0)]", false, false,
       With({kCreate, kDelete, "-", kMine, kRollUp, kViewAll, kFilter + " checked"})},
      {"own records", "[SetStates(0|0|0|0|1)]", false, false,
       With({kGoTo, "-", kCreate, kDelete})},
  };
  for (const Mode& mode : modes) {
    if (mode.setStates) {
      ASSERT_TRUE(Exec(mode.setStates));
    }
    if (mode.rollUp) Ctrl().OnRollUp();
    if (mode.viewAll) Ctrl().OnViewAll();
    HMENU menu = Ctrl().BuildContextMenu();
    EXPECT_EQ(Items(menu), mode.items) << mode.name;
    DestroyMenu(menu);
    // Back to plain for the next mode.
    if (mode.rollUp) Ctrl().OnRollUp();
    if (mode.viewAll) Ctrl().OnViewAll();
    if (mode.setStates) {
      ASSERT_TRUE(Exec("[SetStates(0|0|0|0|0)]"));
      Ctrl().OnUseFilter();
    }
  }
}

TEST_F(RecordActionsTest, ARightClickOnTheListShowsTheMenuAtThePointOnTheScreen) {
  Responder().ExpectPopupMenu(0);
  RightClick(RowPoint(0));
  ASSERT_EQ(responder_.popupMenus().size(), 1u) << responder_.Problems();
  const PopupMenuRequest& shown = responder_.popupMenus()[0].request;
  EXPECT_EQ(shown.owner, ControlWindow());
  EXPECT_EQ(shown.flags & TPM_RIGHTBUTTON, TPM_RIGHTBUTTON);
  // The list lies at the top left of the control, the control of the frame.
  EXPECT_EQ(shown.position.x, RowPoint(0).x);
  EXPECT_EQ(shown.position.y, RowPoint(0).y);
  // The row clicked became current first.
  EXPECT_EQ(List().GetCurrentRow(), 0);
  // The menu is destroyed once it closed.
  EXPECT_EQ(LiveMenuCount(), 0u);
}

TEST_F(RecordActionsTest, AMenuAskedForOffTheListShowsNothing) {
  Responder();
  RECT list{0, 0, 0, 0};
  GetClientRect(List().GetSafeHwnd(), &list);
  // From the keyboard (-1, -1), and below the list (on the totals box).
  for (POINT p : {POINT{-1, -1}, POINT{10, list.bottom + 5}}) {
    SendMessage(ControlWindow(), WM_CONTEXTMENU, WPARAM(ControlWindow()), MakeLParam(p.x, p.y));
  }
  EXPECT_TRUE(responder_.popupMenus().empty());
  // A left click does not open it either.
  const POINT p = RowPoint(0);
  SendMessage(List().GetSafeHwnd(), WM_LBUTTONDOWN, 1, MakeLParam(p.x, p.y));
  PumpPostedMessages();
  EXPECT_TRUE(responder_.popupMenus().empty());
}

TEST_F(RecordActionsTest, EachSwitchChosenFromTheMenuTellsTheFunnelAndReloadsWithTheTimer) {
  struct Choice {
    UINT command;
    bool rollUp, viewAll, useFilter;
  };
  const Choice choices[] = {
      {340, true, false, false}, {343, true, true, false}, {344, true, true, true},
      {343, true, false, true},  {340, false, false, true}, {344, false, false, false},
  };
  for (const Choice& c : choices) {
    host_->calls.clear();
    Loadings();
    ChooseFromMenu(0, c.command);
    EXPECT_EQ(Ctrl().RollUp(), c.rollUp) << c.command;
    EXPECT_EQ(Ctrl().ViewAll(), c.viewAll) << c.command;
    EXPECT_EQ(Ctrl().UseFilter(), c.useFilter) << c.command;
    EXPECT_EQ(host_->TagCommands(), StatesSent(c.rollUp, c.viewAll, c.useFilter)) << c.command;
    // Nothing is loaded at once; the timer brings the loading.
    EXPECT_EQ(Loadings(), 0u) << c.command;
    EXPECT_TRUE(Ctrl().ReloadPending());
    AdvanceClock(ZoneCtrl::kReloadDelayMs);
    EXPECT_EQ(Loadings(), 1u) << c.command;
  }
  EXPECT_TRUE(responder_.Satisfied()) << responder_.Problems();
}

TEST_F(RecordActionsTest, RollUpGreyedWhileViewAllCannotBeChosen) {
  Ctrl().OnViewAll();
  ChooseFromMenu(0, 340);
  EXPECT_FALSE(Ctrl().RollUp());
  EXPECT_FALSE(responder_.Satisfied());  // the responder's choice was refused
}

}  // namespace
}  // namespace zone_test
