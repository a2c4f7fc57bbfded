// Popup menus: building them, and choosing from them through the responder.
#include "platform/win/menu.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/win/message_loop.h"
#include "platform/win/scripted_responder.h"

namespace {

constexpr UINT kOpen = 336;
// The number 340 is also spelled out in a problem text expected below, so the two must change
// together.
constexpr UINT kRollUp = 340;
constexpr UINT kViewAll = 343;
constexpr UINT kColumns = 334;

class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Counted before the fixture makes its own menu, so TearDown can compare against menus that
    // were already alive.
    menusAtStart_ = LiveMenuCount();
    ClearMessageQueue();
    owner_ = CreateWindowEx(0, "Zone", "", WS_VISIBLE, 0, 0, 100, 100, nullptr, 0,
                            [this](HWND w, UINT msg, WPARAM wp, LPARAM lp) -> LRESULT {
                              if (msg == WM_COMMAND) commands_.push_back(LOWORD(wp));
                              // The message carries the menu handle in wParam. A test that sets
                              // `onInitMenu_` gets to change the menu here, before it is shown.
                              if (msg == WM_INITMENUPOPUP && onInitMenu_) {
                                onInitMenu_(reinterpret_cast<HMENU>(wp));
                              }
                              return DefWindowProc(w, msg, wp, lp);
                            });
    // The tests rely on these positions: 0 is kOpen, 1 the separator, 2 the grayed kRollUp and 3
    // the checked kViewAll.
    menu_ = CreatePopupMenu();
    AppendMenu(menu_, MF_STRING, kOpen, "打开(&O)");
    AppendMenu(menu_, MF_SEPARATOR, 0, nullptr);
    AppendMenu(menu_, MF_STRING | MF_GRAYED, kRollUp, "上滚(&R)");
    AppendMenu(menu_, MF_STRING | MF_CHECKED, kViewAll, "全部(&A)\tCtrl+A");
  }
  void TearDown() override {
    DestroyMenu(menu_);
    DestroyWindow(owner_);
    ClearMessageQueue();
    // Holds only if destroying `menu_` also destroys its submenus: ItemsKeepTheirFlags attaches
    // one and never destroys it itself.
    EXPECT_EQ(LiveMenuCount(), menusAtStart_);
  }

  // The result is the chosen command with TPM_RETURNCMD, and otherwise just TRUE or FALSE. The
  // position 5, 6 is checked again in the responder's request.
  UINT Track(UINT flags) {
    return static_cast<UINT>(TrackPopupMenu(menu_, flags, 5, 6, 0, owner_, nullptr));
  }

  HWND owner_ = nullptr;
  HMENU menu_ = nullptr;
  std::vector<UINT> commands_;
  std::function<void(HMENU)> onInitMenu_;
  // Must be declared before `installed_`, which takes its address: members are destroyed in
  // reverse order, so the responder outlives its installation.
  ScriptedResponder responder_;
  ScopedModalResponder installed_{&responder_};
  size_t menusAtStart_ = 0;
};

TEST_F(MenuTest, ItemsKeepTheirFlags) {
  EXPECT_EQ(GetMenuItemCount(menu_), 4);
  // MF_STRING leaves no trace in the state, so a grayed text item reads as MF_GRAYED alone.
  EXPECT_EQ(GetMenuState(menu_, kRollUp, MF_BYCOMMAND), MF_GRAYED);
  EXPECT_EQ(GetMenuState(menu_, 1, MF_BYPOSITION), MF_SEPARATOR);
  EXPECT_EQ(GetMenuItemID(menu_, 0), kOpen);
  EXPECT_EQ(GetMenuItemID(menu_, 1), 0u);
  EXPECT_EQ(GetMenuItemID(menu_, 9), kNoMenuItem);
  EXPECT_EQ(GetMenuString(menu_, kViewAll, MF_BYCOMMAND), "全部(&A)\tCtrl+A");

  // EnableMenuItem and CheckMenuItem answer with the state before the change. That is why checking
  // position 3 below reports MF_UNCHECKED: the call by command kViewAll has just cleared the same
  // item.
  EXPECT_EQ(EnableMenuItem(menu_, kRollUp, MF_BYCOMMAND | MF_ENABLED), MF_GRAYED);
  EXPECT_EQ(EnableMenuItem(menu_, kOpen, MF_BYCOMMAND | MF_DISABLED), MF_ENABLED);
  EXPECT_EQ(EnableMenuItem(menu_, 999, MF_BYCOMMAND | MF_GRAYED), kNoMenuItem);
  EXPECT_EQ(CheckMenuItem(menu_, kViewAll, MF_BYCOMMAND | MF_UNCHECKED), MF_CHECKED);
  EXPECT_EQ(CheckMenuItem(menu_, 3, MF_BYPOSITION | MF_CHECKED), MF_UNCHECKED);
  EXPECT_EQ(CheckMenuItem(menu_, 9, MF_BYPOSITION | MF_CHECKED), kNoMenuItem);

  // Inserting before a command or a position; deleting by either.
  EXPECT_TRUE(InsertMenu(menu_, kRollUp, MF_BYCOMMAND | MF_STRING, 345, "显示联系人"));
  // Command 345 went in at position 2, before kRollUp. This insertion at the front pushes it to 3.
  EXPECT_TRUE(InsertMenu(menu_, 0, MF_BYPOSITION | MF_STRING, 338, "新建"));
  EXPECT_FALSE(InsertMenu(menu_, 999, MF_BYCOMMAND | MF_STRING, 1, "x"));
  EXPECT_EQ(GetMenuItemID(menu_, 0), 338u);
  EXPECT_EQ(GetMenuItemID(menu_, 3), 345u);
  // Both deletions are needed to get back to four items, because the submenu is expected at
  // position 4 below.
  EXPECT_TRUE(DeleteMenu(menu_, 345, MF_BYCOMMAND));
  EXPECT_TRUE(DeleteMenu(menu_, 0, MF_BYPOSITION));
  EXPECT_FALSE(DeleteMenu(menu_, 345, MF_BYCOMMAND));
  EXPECT_EQ(GetMenuItemCount(menu_), 4);

  // A submenu belongs to its menu; commands are found inside it.
  HMENU sub = CreatePopupMenu();
  AppendMenu(sub, MF_STRING, kColumns, "列");
  EXPECT_TRUE(AppendMenu(menu_, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), "更多"));
  EXPECT_EQ(GetSubMenu(menu_, 4), sub);
  // For a submenu the item count sits above the low byte of the state: one item gives 1 << 8,
  // joined with MF_POPUP.
  EXPECT_EQ(GetMenuState(menu_, 4, MF_BYPOSITION), (1u << 8) | MF_POPUP);
  // The search by command starts at `menu_` and goes down into `sub`, where kColumns was still
  // enabled.
  EXPECT_EQ(EnableMenuItem(menu_, kColumns, MF_BYCOMMAND | MF_GRAYED), MF_ENABLED);
  // With MF_POPUP the id has to be the handle of a menu; a number that isn't one is refused.
  EXPECT_FALSE(AppendMenu(menu_, MF_POPUP, 12345, "bad"));

  // A count of -1 keeps a null menu apart from an empty one.
  EXPECT_EQ(GetMenuItemCount(nullptr), -1);
  EXPECT_FALSE(DestroyMenu(nullptr));
}

TEST_F(MenuTest, ResponderSeesTheItemsAndItsChoiceIsReturned) {
  responder_.ExpectPopupMenu(kViewAll);
  EXPECT_EQ(Track(TPM_RIGHTBUTTON | TPM_RETURNCMD), kViewAll);
  ASSERT_EQ(responder_.popupMenus().size(), 1u);
  const PopupMenuRequest& asked = responder_.popupMenus()[0].request;
  EXPECT_EQ(asked.owner, owner_);
  EXPECT_EQ(asked.position.x, 5);
  EXPECT_EQ(asked.position.y, 6);
  ASSERT_EQ(asked.items.size(), 4u);
  EXPECT_EQ(asked.items[0].id, kOpen);
  EXPECT_TRUE(asked.items[1].separator);
  EXPECT_FALSE(asked.items[2].enabled);
  EXPECT_TRUE(asked.items[3].checked);
  // The log shows a separator as "-", marks a disabled item after its text and a checked one
  // before it, and keeps the ampersand and the tab.
  EXPECT_EQ(responder_.log(),
            (std::vector<std::string>{
                "popup menu: 打开(&O) | - | 上滚(&R) (disabled) | [x] 全部(&A)\tCtrl+A"}));
  EXPECT_TRUE(commands_.empty());  // returned, not sent
  EXPECT_TRUE(responder_.Satisfied());
}

TEST_F(MenuTest, ChoiceWithoutReturnCommandIsPostedToTheOwner) {
  // The item is found by its text without the ampersand, so "打开(O)" picks "打开(&O)". The second
  // expectation, 0, dismisses the menu.
  responder_.ExpectPopupMenuItem("打开(O)").ExpectPopupMenu(0);
  // TRUE says only that the menu was shown; the dismissed menu below returns it as well.
  EXPECT_EQ(Track(TPM_RIGHTBUTTON), static_cast<UINT>(TRUE));
  EXPECT_TRUE(commands_.empty());  // it comes once the menu has closed
  PumpPostedMessages();
  EXPECT_EQ(commands_, (std::vector<UINT>{kOpen}));
  // Dismissed: nothing is posted.
  EXPECT_EQ(Track(TPM_RIGHTBUTTON), static_cast<UINT>(TRUE));
  EXPECT_EQ(PostedMessageCount(), 0u);
  EXPECT_TRUE(responder_.Satisfied());
}

TEST_F(MenuTest, DisabledOrMissingItemCannotBeChosen) {
  // The expectations are used up in order, one per Track call. Each returns 0 and leaves its own
  // line in Problems().
  responder_.ExpectPopupMenu(kRollUp).ExpectPopupMenuItem("没有").ExpectPopupMenu(999);
  EXPECT_EQ(Track(TPM_RETURNCMD), 0u);
  EXPECT_EQ(Track(TPM_RETURNCMD), 0u);
  EXPECT_EQ(Track(TPM_RETURNCMD), 0u);
  EXPECT_EQ(responder_.Problems(),
            "popup menu command 340 is not enabled\n"
            "popup menu has no item \"没有\"\n"
            "popup menu has no command 999\n");
  // A menu nobody expected chooses nothing either.
  EXPECT_EQ(Track(TPM_RETURNCMD), 0u);
  // Three answers that could not be given plus one menu without an expectation make 4.
  EXPECT_EQ(responder_.UnexpectedCount(), 4u);
}

TEST_F(MenuTest, OwnerSetsItemStatesBeforeTheMenuShows) {
  // SetUp left kRollUp grayed, so the choice succeeds only if the owner is told, and enables the
  // item, before the responder is asked.
  onInitMenu_ = [](HMENU m) { EnableMenuItem(m, kRollUp, MF_BYCOMMAND | MF_ENABLED); };
  responder_.ExpectPopupMenu(kRollUp);
  EXPECT_EQ(Track(TPM_RETURNCMD), kRollUp);
  EXPECT_TRUE(responder_.Satisfied());
}

// A responder that answers a command the menu does not offer gets nothing.
TEST_F(MenuTest, AnswerOutsideTheMenuIsIgnored) {
  struct Stubborn : ModalResponder {
    int OnMessageBox(const MessageBoxRequest&) override { return IDOK; }
    void OnModalDialog(ModalDialogRequest&) override {}
    // The command is in the menu but grayed. This responder doesn't check that, so the refusal has
    // to come from TrackPopupMenu itself.
    UINT OnPopupMenu(const PopupMenuRequest&) override { return kRollUp; }
  } stubborn;
  // Takes the place of the fixture's responder until the end of the test.
  ScopedModalResponder installed(&stubborn);
  EXPECT_EQ(Track(TPM_RETURNCMD), 0u);
  EXPECT_EQ(Track(0), static_cast<UINT>(TRUE));
  EXPECT_EQ(PostedMessageCount(), 0u);
  // A null menu or a null owner gives 0 even though the responder is ready with an answer.
  EXPECT_EQ(TrackPopupMenu(nullptr, TPM_RETURNCMD, 0, 0, 0, owner_, nullptr), 0);
  EXPECT_EQ(TrackPopupMenu(menu_, TPM_RETURNCMD, 0, 0, 0, nullptr, nullptr), 0);
}

}  // namespace
