// The criteria page in a property frame over the criteria object: what it
// shows, when it reads its lists, how dates and the sales rep come and go,
// and what OK puts to the object, in which order.
#include "criteria/criteria_resource_ids.h"
#include "platform/com/ole.h"
#include "platform/tlx/host_hooks.h"
#include "platform/win/controls.h"
#include "platform/win/scripted_responder.h"
#include "platform/win/user_input.h"
#include "tests/criteria/criteria_fixture.h"

namespace criteria_test {
namespace {

using namespace criteria_ctl;

// The site that the page is given before it is activated; it accepts status changes and does
// nothing with them.
class PageSite : public ComObject<IPropertyPageSite> {
 public:
  HRESULT OnStatusChange(DWORD) override { return S_OK; }
};

class PageTest : public CriteriaTest {
 protected:
  // Goes backwards through OpenPage: the page leaves its window and lets go of the object while
  // both still exist, then the frame goes, then the responder, and the base fixture last. The
  // checks allow for a test that stopped before the page or the frame was made.
  void TearDown() override {
    if (page_) {
      page_->Deactivate();
      page_->SetObjects(0, nullptr);
      page_.Reset();
    }
    if (frame_ && IsWindow(frame_)) DestroyWindow(frame_);
    responder_.reset();
    CriteriaTest::TearDown();
  }

  // The page over the object, activated and shown in a frame window.
  void OpenPage(bool withDatabase = true) {
    // A test that needs values in the object before the page opens calls Create itself; the object
    // is then kept and withDatabase has no effect.
    if (!literals_) Create(withDatabase);
    responder_ = std::make_unique<ScopedModalResponder>(&script_);
    frame_ = CreateWindowEx(0, "CriteriaFrame", "", WS_VISIBLE, 0, 0, 600, 400, nullptr, 0,
                            [](HWND w, UINT m, WPARAM wp, LPARAM lp) {
                              return DefWindowProc(w, m, wp, lp);
                            });
    // The class object is asked for directly, so the page needs no registration to be created.
    ComPtr<IClassFactory> factory;
    ASSERT_EQ(DllGetClassObject(criteria_id::kPageClsid, IClassFactory::iid, factory.PutVoid()),
              S_OK);
    ASSERT_EQ(factory->CreateInstance(nullptr, IPropertyPage::iid, page_.PutVoid()), S_OK);
    site_ = MakeCom<PageSite>();
    page_->SetPageSite(site_.Get());
    IUnknown* object = dual_.Get();
    // The order is that of a property frame: site, objects, Activate, Show. The object has to be
    // set before Activate for the page to have texts to show.
    ASSERT_EQ(page_->SetObjects(1, &object), S_OK);
    const RECT rect{0, 0, 560, 300};
    ASSERT_EQ(page_->Activate(frame_, &rect, FALSE), S_OK);
    ASSERT_EQ(page_->Show(SW_SHOW), S_OK);
    // What creating, filling and opening left behind is dropped, so a test's expectations start
    // with its own actions.
    trace_.clear();
    TakeChanges();
  }

  // Takes the frame's first child as the page and looks it up at each call, so no handle outlives
  // the page. Without a page the answer is null.
  HWND Control(UINT id) {
    const std::vector<HWND> children = GetChildWindows(frame_);
    HWND page = children.empty() ? nullptr : children.front();
    return page ? GetDlgItem(page, int(id)) : nullptr;
  }
  std::string TextOf(UINT id) { return GetWindowText(Control(id)); }
  // CB_GETLBTEXTLEN does not count the terminating null but CB_GETLBTEXT writes it. The buffer is
  // therefore one longer, and is cut back afterwards: a text of 9 bytes is read into 10.
  std::vector<std::string> Items(UINT id) {
    HWND box = Control(id);
    std::vector<std::string> items;
    const LRESULT count = SendMessage(box, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
      const LRESULT length = SendMessage(box, CB_GETLBTEXTLEN, WPARAM(i), 0);
      std::string text(size_t(length) + 1, '\0');
      SendMessage(box, CB_GETLBTEXT, WPARAM(i), reinterpret_cast<LPARAM>(text.data()));
      text.resize(size_t(length));
      items.push_back(text);
    }
    return items;
  }
  // CB_GETCURSEL answers -1 when no item is selected.
  LRESULT Selected(UINT id) { return SendMessage(Control(id), CB_GETCURSEL, 0, 0); }
  std::string Property(HRESULT (CRITERIA_DUAL::*get)(BSTR*)) {
    Bstr text;
    (dual_.Get()->*get)(text.Put());
    return text.Str();
  }

  // Declared before the responder that points to it, so that it is destroyed after it.
  ScriptedResponder script_;
  std::unique_ptr<ScopedModalResponder> responder_;
  HWND frame_ = nullptr;
  ComPtr<IPropertyPage> page_;
  ComPtr<PageSite> site_;
};

TEST_F(PageTest, OpensWithTheCurrentTextsAndNoSqlUntilABoxDropsDown) {
  Create();
  ASSERT_EQ(dual_->put_Status(Bstr("执行中").Get()), S_OK);
  ASSERT_EQ(dual_->put_Description(Bstr("服务器").Get()), S_OK);
  OpenPage();
  // Before its list is read, a box holds two items: the current text, selected, and an empty one.
  // Without a current text both are empty, as the type box shows.
  EXPECT_EQ(Items(kStatus), (std::vector<std::string>{"执行中", ""}));
  EXPECT_EQ(Selected(kStatus), 0);
  EXPECT_EQ(Items(kType), (std::vector<std::string>{"", ""}));
  EXPECT_EQ(TextOf(kDescription), "服务器");
  EXPECT_EQ(TextOf(kFirstDate), "yyyy/M/d");
  EXPECT_EQ(TextOf(kSecondDate), "yyyy/M/d");
  EXPECT_TRUE(TakeSql().empty());

  // Sent to the parent by hand, as the box itself would do when dropped down; this notification is
  // what makes the page read the list.
  SendMessage(GetParent(Control(kStatus)), WM_COMMAND, MAKEWPARAM(kStatus, CBN_DROPDOWN),
              LPARAM(Control(kStatus)));
  const std::string quickPick = kKvr ? "KVR_QuickPick" : "PLX_QuickPick";
  EXPECT_EQ(TakeSql(), std::vector<std::string>{"SELECT DataField, Value FROM " + quickPick +
                                                " WHERE (DataField = '[Status]') ORDER BY Value"});
  ASSERT_GT(Items(kStatus).size(), 2u);
  // The loaded list replaces the two items, so its empty element is now in front, where the
  // current text stood.
  EXPECT_EQ(Items(kStatus).front(), "");
  // Filled once: another drop-down reads nothing.
  SendMessage(GetParent(Control(kStatus)), WM_COMMAND, MAKEWPARAM(kStatus, CBN_DROPDOWN),
              LPARAM(Control(kStatus)));
  EXPECT_TRUE(TakeSql().empty());
}

// With two empty items, the second is the one a key press can move to. Choosing it loads the list
// and keeps index 1, which then is the first real value, as index 0 is the empty element.
TEST_F(PageTest, AKeyboardChoiceOnTheTwoItemBoxReadsTheListAndSelectsItsFirstValue) {
  OpenPage();
  HWND box = Control(kType);
  // CB_SETCURSEL does not notify the parent, so CBN_SELCHANGE has to be sent separately.
  SendMessage(box, CB_SETCURSEL, 1, 0);
  SendMessage(GetParent(box), WM_COMMAND, MAKEWPARAM(kType, CBN_SELCHANGE), LPARAM(box));
  EXPECT_EQ(TakeSql().size(), 1u);
  const std::vector<std::string> items = Items(kType);
  ASSERT_GT(items.size(), 1u);
  EXPECT_EQ(Selected(kType), 1);
  ASSERT_EQ(page_->Apply(), S_OK);
  // Apply has to bring over both sides of the choice: the text and its index.
  EXPECT_EQ(Property(&CRITERIA_DUAL::get_Type), items[1]);
  SHORT index = 0;
  dual_->get_TypeNum(&index);
  EXPECT_EQ(index, 1);
}

TEST_F(PageTest, OkPutsEveryCriterionInTheExchangesOrder) {
  OpenPage();
  const char* status = kKvr ? "执行中" : "进行中";
  ASSERT_TRUE(UserChooseComboItem(Control(kStatus), status));
  ASSERT_TRUE(UserTypeText(Control(kRevenue), "50,000"));
  ASSERT_TRUE(UserTypeText(Control(kFirstDate), "2026/2/1"));
  ASSERT_TRUE(UserTypeText(Control(kDescription), "网络"));
  // Drops whatever the typing and choosing caused, so that the list below comes from Apply alone.
  TakeChanges();
  ASSERT_EQ(page_->Apply(), S_OK);
  // Revenue comes first, then type, status and phase, then the two dates, the description and the
  // sales rep. The three box fields appear twice because a text put and an index put are told
  // under the same dispid. Fields the user left alone, such as the phase, are put too.
  EXPECT_EQ(TakeChanges(), (std::vector<DISPID>{5, 1, 1, 2, 2, 3, 3, 7, 8, 4, 6}));
  EXPECT_EQ(Property(&CRITERIA_DUAL::get_Status), status);
  EXPECT_EQ(Property(&CRITERIA_DUAL::get_Revenue), "50,000");
  EXPECT_EQ(Property(&CRITERIA_DUAL::get_CreateDate1), "2026/2/1");
  // The second date still shows the template, which reaches the object as an empty text.
  EXPECT_EQ(Property(&CRITERIA_DUAL::get_CreateDate2), "");
  EXPECT_EQ(Property(&CRITERIA_DUAL::get_Description), "网络");
}

TEST_F(PageTest, TheDateTemplateComesAndGoesAndIsNeverSaved) {
  OpenPage();
  HWND date = Control(kSecondDate);
  // Focus takes the template away so that the user types into an empty box; leaving the box empty
  // brings it back.
  SetFocus(date);
  EXPECT_EQ(TextOf(kSecondDate), "");
  SetFocus(Control(kDescription));
  EXPECT_EQ(TextOf(kSecondDate), "yyyy/M/d");
  EXPECT_EQ(page_->IsPageDirty(), S_FALSE) << "the template is no change of the user's";
  // The template in another case is still the template.
  SetWindowText(Control(kFirstDate), " YYYY/m/D ");
  // Gives the page a real change before Apply. The first date, " YYYY/m/D ", equals "yyyy/M/d"
  // once blanks and case are ignored, so it counts as no date.
  ASSERT_TRUE(UserTypeText(Control(kDescription), "x"));
  ASSERT_EQ(page_->Apply(), S_OK);
  EXPECT_EQ(Property(&CRITERIA_DUAL::get_CreateDate1), "");
  EXPECT_EQ(Property(&CRITERIA_DUAL::get_CreateDate2), "");
}

TEST_F(PageTest, ATypeLongerThanSixtyFourCharactersIsRefused) {
  Create();
  // One more than the 64 allowed. The object itself takes the long text; the limit is the page's.
  const std::string longType(65, 'x');
  ASSERT_EQ(dual_->put_Type(Bstr(longType).Get()), S_OK);
  OpenPage();
  // Has to be queued before Apply, which shows the message. The "64" is looked for in it.
  script_.ExpectMessageBox("64", IDOK);
  ASSERT_TRUE(UserTypeText(Control(kDescription), "x"));
  EXPECT_EQ(page_->Apply(), E_FAIL);
  EXPECT_TRUE(script_.Satisfied()) << script_.Problems();
  // The refused Apply leaves the object's type as it was.
  EXPECT_EQ(Property(&CRITERIA_DUAL::get_Type), longType);
}

TEST_F(PageTest, TheSalesRepComesFromTheUserPicker) {
  OpenPage();
  struct Case {
    const char* pick;  // empty: the picker is cancelled
    const char* shown;
  };
  // The order matters: the cancelled pick comes after a successful one, to show that cancelling
  // keeps the name already there.
  const Case cases[] = {{"李娜", "李娜"}, {"", "李娜"}, {"张伟", "张伟"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pick);
    script_.ExpectPicker(c.pick);
    ASSERT_TRUE(UserClick(Control(kPickSalesRep)));
    EXPECT_EQ(TextOf(kSalesRep), c.shown);
  }
  EXPECT_TRUE(script_.Satisfied()) << script_.Problems();
  // The picks change just the page's text until Apply, which puts the last one.
  ASSERT_EQ(page_->Apply(), S_OK);
  EXPECT_EQ(Property(&CRITERIA_DUAL::get_SalesRep), "张伟");
}

TEST_F(PageTest, WithoutADatabaseTheBoxesKeepTheCurrentTextAndOneEmptyItem) {
  Create(false);
  ASSERT_EQ(dual_->put_Phase(Bstr("洽谈").Get()), S_OK);
  OpenPage(false);
  // Choosing an item does not grow the box here: with no database to read, the same two items
  // remain.
  ASSERT_TRUE(UserChooseComboItem(Control(kPhase), "洽谈"));
  EXPECT_EQ(Items(kPhase), (std::vector<std::string>{"洽谈", ""}));
  EXPECT_EQ(Property(&CRITERIA_DUAL::get_Phase), "洽谈");
  // The picker has nothing to offer without the database's users.
  ASSERT_TRUE(UserClick(Control(kPickSalesRep)));
  // An empty log means that the click brought up nothing for the script to answer.
  EXPECT_EQ(script_.log().size(), 0u);
  EXPECT_EQ(TextOf(kSalesRep), "");
}

}  // namespace
}  // namespace criteria_test

namespace criteria_test {
namespace {

// A user database whose picker offers one key that its look-up does not
// find; its display text of that key is "王五" unless it fails too.
class UnknownUsers : public DispatchObject<UnknownUsers, IUserDatabase, IPickChoices> {
 public:
  static const DispatchTable<UnknownUsers>& Dispatch() {
    static const DispatchTable<UnknownUsers> table{};
    return table;
  }
  // Public so that a test can switch it between two picks.
  bool displayFails = false;
  HRESULT GetDisplayText(BSTR, BSTR* text) override {
    if (displayFails) return E_FAIL;
    *text = SysAllocString("王五");
    return S_OK;
  }
  // The failing look-up that forces the page to choose between the former rep and the display
  // text.
  HRESULT FindUser(BSTR, IUser** user) override {
    *user = nullptr;
    return E_INVALIDARG;
  }
  HRESULT GetPickChoiceCount(LONG* count) override { return *count = 1, S_OK; }
  // The key differs from the text, so a page that showed the bare key would be noticed. Both
  // strings are new at each call and belong to the caller.
  HRESULT GetPickChoice(LONG, BSTR* key, BSTR* text) override {
    *key = SysAllocString("wangwu");
    *text = SysAllocString("王五");
    return S_OK;
  }
};

// Leads from the contact database to the users; its other getters set their result to null and
// fail.
class UsersWorkSpace : public DispatchObject<UsersWorkSpace, IWorkSpace> {
 public:
  static const DispatchTable<UsersWorkSpace>& Dispatch() {
    static const DispatchTable<UsersWorkSpace> table{};
    return table;
  }
  ComPtr<UnknownUsers> users = MakeCom<UnknownUsers>();
  HRESULT GetCurrentUser(IUser** user) override { return *user = nullptr, E_NOTIMPL; }
  HRESULT GetContactDatabase(IContactDatabase** db) override { return *db = nullptr, E_NOTIMPL; }
  HRESULT GetUserDatabase(IUserDatabase** out) override {
    *out = users.Get();
    // The caller gets its own reference. Without this, its release would take away the one held by
    // users.
    users->AddRef();
    return S_OK;
  }
};

// A contact database that only leads to that workspace.
class UsersDatabase : public DispatchObject<UsersDatabase, IContactDatabase> {
 public:
  static const DispatchTable<UsersDatabase>& Dispatch() {
    static const DispatchTable<UsersDatabase> table{};
    return table;
  }
  ComPtr<UsersWorkSpace> workSpace = MakeCom<UsersWorkSpace>();
  HRESULT GetDatabase(IHostDatabase** db) override { return *db = nullptr, E_NOTIMPL; }
  HRESULT OpenResult(VARIANT, VARIANT, VARIANT, IHostContactResult** r) override {
    return *r = nullptr, E_NOTIMPL;
  }
  HRESULT FindDocument(IHostQuery*, VARIANT, VARIANT, IHostContactResult** r) override {
    return *r = nullptr, E_NOTIMPL;
  }
  HRESULT GetWorkSpace(IWorkSpace** out) override {
    *out = workSpace.Get();
    // Counted for the caller, as in the workspace's getter.
    workSpace->AddRef();
    return S_OK;
  }
  // Refuses, so the users can be reached through the workspace alone.
  HRESULT GetUserDatabase(IUserDatabase** out) override { return *out = nullptr, E_NOTIMPL; }
};

TEST_F(PageTest, AUserTheLookUpDoesNotFindKeepsTheFormerRepOrTakesTheDisplayText) {
  Create();
  ComPtr<UsersDatabase> database = MakeCom<UsersDatabase>();
  // Put before OpenPage, which keeps an object that exists and so leaves this database in place.
  ASSERT_EQ(literals_->PutContactDatabase(database.Get()), S_OK);
  OpenPage();
  // None before: the user database's display text of the key.
  script_.ExpectPicker("王五");
  // The rep is still empty, the look-up of "wangwu" fails, and so the display text "王五" is taken.
  ASSERT_TRUE(UserClick(Control(kPickSalesRep)));
  EXPECT_EQ(TextOf(kSalesRep), "王五");
  // Now one is kept: it stays.
  database->workSpace->users->displayFails = true;
  // The display text now fails as well, so the name still shown afterwards can only be the former
  // one.
  script_.ExpectPicker("王五");
  ASSERT_TRUE(UserClick(Control(kPickSalesRep)));
  EXPECT_EQ(TextOf(kSalesRep), "王五");
  EXPECT_TRUE(script_.Satisfied()) << script_.Problems();
}

TEST_F(PageTest, AFailingDisplayTextLeavesAnEmptyRepEmpty) {
  Create();
  ComPtr<UsersDatabase> database = MakeCom<UsersDatabase>();
  database->workSpace->users->displayFails = true;
  ASSERT_EQ(literals_->PutContactDatabase(database.Get()), S_OK);
  OpenPage();
  script_.ExpectPicker("王五");
  ASSERT_TRUE(UserClick(Control(kPickSalesRep)));
  EXPECT_EQ(TextOf(kSalesRep), "");
  // A pick that yields no name must not count as a change by the user.
  EXPECT_EQ(page_->IsPageDirty(), S_FALSE);
}

}  // namespace
}  // namespace criteria_test
