// The control's window: host binding, probe, child windows, layout, puts
// made before the window, destruction, drawing.
#include "common/database_probe.h"
#include "platform/mfc/gdi.h"
#include "tests/zone/zone_fixture.h"

namespace zone_test {
namespace {

RECT RectOf(HWND w) {
  // Starts from -1 so that a call which writes nothing can be told from a window that really lies
  // at (0,0,0,0).
  RECT r{-1, -1, -1, -1};
  GetWindowRect(w, &r);
  return r;
}

// Rectangles are compared as text because RECT has no operator==, and a failed check then prints
// the coordinates, such as "(0,352,800,400)".
std::string Text(const RECT& r) {
  return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
         std::to_string(r.right) + "," + std::to_string(r.bottom) + ")";
}

class WindowsTest : public ZoneTest {};

TEST_F(WindowsTest, CreationBindsTheHostProbesAndMakesTheChildren) {
  PutWorkSpaceAndContactSet();
  ASSERT_EQ(CreateWindow(), S_OK);
  HWND window = ControlWindow();
  ASSERT_TRUE(IsWindow(window));
  EXPECT_EQ(GetParent(window), frame_);
  EXPECT_TRUE(GetWindowLong(window, GWL_STYLE) & WS_CLIPCHILDREN);
  EXPECT_TRUE(Ctrl().HostApplication().IsBound());
  EXPECT_EQ(Ctrl().DatabaseNameAtCreation(), db_->Path());
  EXPECT_EQ(Ctrl().IsOdbc(), GetDatabaseType() == "ODBC");

  const std::vector<HWND> children = GetChildWindows(window);
  // An ASSERT, since the checks below index both children; the list is expected first and the
  // totals box second.
  ASSERT_EQ(children.size(), 2u);
  EXPECT_EQ(GetClassName(children[0]), "QObjList");
  EXPECT_EQ(GetDlgCtrlID(children[0]), 0);
  CQObjList* list = CQObjList::FromHandle(children[0]);
  // The handle must map back to the very object the control returns from List(), not just to a
  // window of the right class.
  ASSERT_EQ(list, Ctrl().List());
  EXPECT_TRUE(list->GetBasicRowColoring());
  EXPECT_TRUE(list->RowBitmapsEnabled());

  HWND totals = GetDlgItem(window, 339);
  ASSERT_EQ(totals, children[1]);
  EXPECT_EQ(GetClassName(totals), "EDIT");
  const DWORD style = DWORD(GetWindowLong(totals, GWL_STYLE));
  for (DWORD bit : {WS_VISIBLE, ES_MULTILINE, ES_READONLY, ES_WANTRETURN}) EXPECT_TRUE(style & bit);
  auto font = reinterpret_cast<HFONT>(SendMessage(totals, WM_GETFONT, 0, 0));
  const LOGFONT* info = GetFontInfo(font);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->lfFaceName, "MS Sans Serif");
  EXPECT_EQ(info->lfHeight, -10);
  EXPECT_EQ(info->lfWeight, FW_NORMAL);
  EXPECT_EQ(info->lfCharSet, DEFAULT_CHARSET);
  EXPECT_EQ(info->lfPitchAndFamily, FF_SWISS);
}

// The list is created with an empty rectangle and gets its place only when columns arrive. Its
// bottom, 353, lies one pixel below the top of the totals box, 352, so the two overlap by that
// pixel.
TEST_F(WindowsTest, TheListHasNoSizeUntilItHasColumns) {
  ASSERT_EQ(CreateWindow(), S_OK);
  EXPECT_EQ(Text(RectOf(Ctrl().List()->GetSafeHwnd())), "(0,0,0,0)");
  ASSERT_TRUE(Exec("[SetListColumns(\"10|a|LaZ   |A\")]"));
  EXPECT_EQ(Text(RectOf(Ctrl().List()->GetSafeHwnd())), "(0,0,800,353)");
  EXPECT_EQ(Text(RectOf(Ctrl().TotalsBox())), "(0,352,800,400)");
}

TEST_F(WindowsTest, LayoutFollowsTheSize) {
  struct Case {
    SHORT width, height;
    const char* list;
    const char* totals;
  };
  // The totals box takes the bottom 48 pixels, and the list ends one pixel below the top of the
  // box. For height 200 that gives a top of 152 and a list bottom of 153. At 48 the top reaches 0
  // and the list is one pixel high; at 47 and at 10 both stop at 0 instead of going negative, and
  // the box keeps its 48 pixels.
  const Case cases[] = {
      {800, 400, "(0,0,800,353)", "(0,352,800,400)"},
      {300, 200, "(0,0,300,153)", "(0,152,300,200)"},
      {300, 48, "(0,0,300,1)", "(0,0,300,48)"},
      {300, 47, "(0,0,300,0)", "(0,0,300,48)"},
      {120, 10, "(0,0,120,0)", "(0,0,120,48)"},
  };
  ASSERT_EQ(CreateWindow(), S_OK);
  // Without columns the list would keep its empty rectangle and each case would fail on it.
  ASSERT_TRUE(Exec("[SetListColumns(\"10|a|LaZ   |A\")]"));
  for (const Case& c : cases) {
    DispatchDriver(control_.Get())
        .CallMethod(Id("ResizeToPix"), {Variant(c.width), Variant(c.height)});
    RECT place{};
    Ctrl().GetRectInContainer(&place);
    // The place in the container stays the size asked for, even at height 10 where the totals box
    // is taller than the control.
    EXPECT_EQ(Text(place), Text(RECT{0, 0, c.width, c.height}));
    EXPECT_EQ(Text(RectOf(Ctrl().List()->GetSafeHwnd())), c.list) << c.width << "x" << c.height;
    EXPECT_EQ(Text(RectOf(Ctrl().TotalsBox())), c.totals) << c.width << "x" << c.height;
  }
}

TEST_F(WindowsTest, PutsBeforeTheWindowAreAppliedWhenItIsMade) {
  PutWorkSpaceAndContactSet();
  ASSERT_EQ(Put("InitString", Variant("[SetStates(1|0|0|0|1)][SetListColumns(\"10|a|LaZ   |A\")]")),
            S_OK);
  PutContact(1);
  // The flags set by the commands can already be read, while the reload is only remembered as
  // pending until there is a window to carry a timer.
  EXPECT_TRUE(Ctrl().RollUp());
  EXPECT_TRUE(Ctrl().OwnRecords());
  EXPECT_TRUE(Ctrl().ReloadPending());
  EXPECT_EQ(ActiveTimerCount(), 0u) << "no window, no timer";
  EXPECT_EQ(Ctrl().List(), nullptr);

  ASSERT_EQ(CreateWindow(), S_OK);
  ASSERT_EQ(Ctrl().List()->Columns().size(), 1u);
  EXPECT_EQ(Ctrl().List()->Columns()[0].field, "A");
  EXPECT_EQ(Text(RectOf(Ctrl().List()->GetSafeHwnd())), "(0,0,800,353)");
  // The row goes in after the window is made and before the clock moves. A load clears the list,
  // so the row's disappearance within 250 ms proves that the pending reload ran.
  PlantRow();
  AdvanceClock(250);
  EXPECT_TRUE(Loaded()) << "the reload asked for before the window";
}

TEST_F(WindowsTest, ResizingBeforeTheWindowKeepsThePlace) {
  DispatchDriver(control_.Get())
      .CallMethod(Id("ResizeToPix"), {Variant(SHORT(640)), Variant(SHORT(300))});
  RECT place{};
  Ctrl().GetRectInContainer(&place);
  EXPECT_EQ(Text(place), "(0,0,640,300)");
}

TEST_F(WindowsTest, ASecondWindowReleasesTheEarlierBinding) {
  ASSERT_EQ(CreateWindow(), S_OK);
  ASSERT_EQ(CloseWindow(), S_OK);
  // Closing destroys the window but not the control, which can therefore be activated again below.
  EXPECT_FALSE(IsWindow(ControlWindow()));

  // Another host application runs now.
  ComPtr<FakeHostApplication> second = MakeCom<FakeHostApplication>();
  // Both hosts register under the same display name, so the first is revoked before the second
  // takes its place in the table.
  running_->Revoke();
  ScopedRunningObject secondRunning(kHostApplicationDisplayName, second.Get());
  ASSERT_EQ(CreateWindow(), S_OK);
  // The one reference left is the fixture's own host_.
  EXPECT_EQ(host_->RefCount(), 1) << "the first host is let go";
  EXPECT_TRUE(Exec("[SetStates(0|0|0|0|0)]"));
  // The command goes through the new binding only: the first host has recorded no call at all, the
  // second has two tag commands.
  EXPECT_TRUE(host_->calls.empty());
  EXPECT_EQ(second->TagCommands().size(), 2u);
}

TEST_F(WindowsTest, TheBindingTriesOnceMoreWhileTheHostIsStarting) {
  struct Case {
    int failures;
    bool withObject;
    bool bound;
  };
  // One failed bind is made good by the second try, while two failures use up both tries. In the
  // last case a single failure with withObject set is enough to leave the control unbound.
  const Case cases[] = {{1, false, true}, {2, false, false}, {1, true, false}};
  for (const Case& c : cases) {
    RunningObjectTable::Instance().FailNextBinds(MK_E_INTERMEDIATEINTERFACENOTSUPPORTED, c.failures,
                                                 c.withObject);
    ASSERT_EQ(CreateWindow(), S_OK);
    EXPECT_EQ(Ctrl().HostApplication().IsBound(), c.bound) << c.failures << c.withObject;
    ASSERT_EQ(CloseWindow(), S_OK);
    // Clears failures a case did not use, so that they cannot leak into the next one.
    RunningObjectTable::Instance().FailNextBinds(S_OK, 0, false);
  }
}

TEST_F(WindowsTest, DestructionReleasesTheHostObjectsAndTheChildren) {
  ComPtr<IWorkSpace> workSpace = hostapp::CreateWorkSpace(&ctx_);
  ComPtr<IContactSet> contactSet = hostapp::CreateContactSet(&ctx_);
  ComPtr<IContact> contact = hostapp::LoadContact(&ctx_, DemoContact(1));
  // Counted before the control's window exists, so the fixture's frame is in both counts and only
  // what the control leaves behind would make a difference.
  const size_t windows = LiveWindowCount();
  const size_t fonts = LiveFontCount();
  ASSERT_EQ(CreateWindow(), S_OK);
  ASSERT_EQ(PutObject("WorkSpace", workSpace.Get()), S_OK);
  ASSERT_EQ(PutObject("ContactSet", contactSet.Get()), S_OK);
  ASSERT_EQ(PutObject("Contact", contact.Get()), S_OK);

  ASSERT_EQ(CloseWindow(), S_OK);
  EXPECT_EQ(LiveWindowCount(), windows);
  EXPECT_EQ(LiveFontCount(), fonts);
  EXPECT_EQ(Ctrl().List(), nullptr);
  EXPECT_FALSE(Get("WorkSpace").Unknown());
  // Only the test holds them now.
  for (IUnknown* object :
       {static_cast<IUnknown*>(workSpace.Get()), static_cast<IUnknown*>(contactSet.Get()),
        static_cast<IUnknown*>(contact.Get())}) {
    // Release returns the count that remains, so the AddRef and Release pair reads it without
    // changing it; 1 is the test's own ComPtr.
    object->AddRef();
    EXPECT_EQ(object->Release(), 1u);
  }
}

TEST_F(WindowsTest, ReleasingTheControlWithItsWindowUpDestroysTheWindow) {
  ASSERT_EQ(CreateWindow(), S_OK);
  HWND window = ControlWindow();
  // Counted with the window up, so the drop of exactly one below comes from the control itself.
  const long objects = ModuleObjectCount().load();
  // TearDown tests control_ before closing it, so dropping the last reference here does not
  // disturb it.
  control_.Reset();
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(ModuleObjectCount().load(), objects - 1);
}

TEST_F(WindowsTest, DrawingFillsWithTheButtonFace) {
  CDC dc;
  const RECT bounds{0, 0, 80, 40};
  // Called directly with no window made, so the drawing may depend only on the device context and
  // the bounds.
  Ctrl().OnDraw(&dc, bounds, bounds);
  ASSERT_EQ(dc.Fills().size(), 1u);
  EXPECT_EQ(Text(dc.Fills()[0].rect), Text(bounds));
  EXPECT_EQ(dc.Fills()[0].color, GetSysColor(COLOR_BTNFACE));
}

}  // namespace
}  // namespace zone_test
