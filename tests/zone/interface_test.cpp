// The control's COM face: its interfaces, the zone sizes, the workspace, its
// OLE settings and property exchange, the About box and the property page.
#include "platform/mfc/prop_exchange.h"
#include "platform/tlx/resource_links.h"
#include "platform/win/scripted_responder.h"
#include "tests/common/zone_texts.h"
#include "tests/zone/zone_fixture.h"

namespace zone_test {
namespace {

// Calls the control as a container would, through dispatch, QueryInterface and the class factory,
// and compares the answers with the values of the edition under test. Where COM shows too little,
// the tests look at the control object itself through Ctrl(), for instance at the user taken from
// the workspace. Of these tests, the About box one creates the control's window and answers its
// modal dialog with a scripted responder. The property page is created on its own and is shown in
// the test's frame.
class InterfaceTest : public ZoneTest {
 protected:
  // A size method called with both out values preset to 7.
  std::tuple<bool, SHORT, SHORT> CallSize(const char* name) {
    SHORT width = 7;
    SHORT height = 7;
    Variant answer;
    // Both sizes go by reference, so the method writes straight into the two locals, while the
    // returned variant tells whether it gave a size.
    EXPECT_EQ(DispatchDriver(control_.Get())
                  .CallMethod(Id(name), {Variant::ByRef(&width), Variant::ByRef(&height)}, &answer),
              S_OK);
    bool value = false;
    // Checked apart from the value, so that an answer that cannot be read as a Boolean is not
    // mistaken for false.
    EXPECT_TRUE(answer.ToBool(&value));
    return {value, width, height};
  }
};

TEST_F(InterfaceTest, TheMembersHaveTheirDispatchIds) {
  // Clients bound at compile time call by number, so a changed id breaks them even if the name
  // stays. AboutBox has the standard DISPID_ABOUTBOX, which is -552.
  const std::pair<const char*, DISPID> members[] = {
      {"WorkSpace", 1},        {"ContactSet", 2},      {"Contact", 3},    {"InitString", 4},
      {"DescriptiveName", 5},  {"ResizeToPix", 6},     {"ExecuteCmd", 7}, {"GetMinimumSize", 8},
      {"GetPreferredSize", 9}, {"GetMaximumSize", 10}, {"AboutBox", -552}};
  for (const auto& [name, id] : members) EXPECT_EQ(Id(name), id) << name;
}

TEST_F(InterfaceTest, ZoneSizes) {
  EXPECT_EQ(CallSize("GetMinimumSize"), std::make_tuple(true, SHORT(300), SHORT(200)));
  EXPECT_EQ(CallSize("GetPreferredSize"), std::make_tuple(true, SHORT(800), SHORT(400)));
  // False means no maximum is given: the presets of 7 come back untouched, so a caller must test
  // the result before using the sizes.
  EXPECT_EQ(CallSize("GetMaximumSize"), std::make_tuple(false, SHORT(7), SHORT(7)));
}

TEST_F(InterfaceTest, EveryInterfaceGivesTheSameIdentity) {
  // COM requires that asking any interface of an object for IUnknown gives one and the same
  // pointer; clients compare objects by it.
  ComPtr<IUnknown> identity = QueryAs<IUnknown>(control_.Get());
  for (const IID& iid : {IDispatch::iid, zone_texts::kUnderTest.dispatchIid, IOleObject::iid,
                         IOleInPlaceObject::iid, ISpecifyPropertyPages::iid}) {
    ComPtr<IUnknown> through;
    ASSERT_EQ(identity->QueryInterface(iid, through.PutVoid()), S_OK) << GuidToString(iid);
    // The interface pointers themselves may differ within one object, so each is asked for
    // IUnknown again before comparing.
    EXPECT_EQ(QueryAs<IUnknown>(through.Get()).Get(), identity.Get()) << GuidToString(iid);
  }
  ComPtr<IUnknown> none;
  // The events interface is outgoing: the control calls it on its listeners and does not implement
  // it.
  EXPECT_EQ(identity->QueryInterface(zone_texts::kUnderTest.eventsIid, none.PutVoid()),
            E_NOINTERFACE);
}

TEST_F(InterfaceTest, OleSettings) {
  DWORD status = 0;
  ASSERT_EQ(QueryAs<IOleObject>(control_.Get())->GetMiscStatus(1, &status), S_OK);
  EXPECT_EQ(status, 0x20191u);
  EXPECT_EQ(Ctrl().GetControlFlags(), DWORD(COleControl::clipPaintDC | 0x28));

  CAUUID pages{};
  ASSERT_EQ(QueryAs<ISpecifyPropertyPages>(control_.Get())->GetPages(&pages), S_OK);
  // Stops the test here if the count is wrong, before the first element is read.
  ASSERT_EQ(pages.cElems, 1u);
  EXPECT_EQ(pages.pElems[0], zone_texts::kPageClsid);
  // GetPages allocates the array with the COM task allocator and leaves it to the caller to free.
  CoTaskMemFree(pages.pElems);

  CLSID clsid{};
  EXPECT_EQ(Ctrl().GetClassID(&clsid), S_OK);
  EXPECT_EQ(clsid, zone_texts::kUnderTest.controlClsid);
}

TEST_F(InterfaceTest, ThePropertyExchangeKeepsOnlyTheVersion) {
  PropertyStore saved;
  Ctrl().SaveState(&saved);
  // The whole store is compared, so any further property written would fail the test. 65536 is
  // 0x10000, a 1 in the high word and 0 in the low.
  EXPECT_EQ(saved, (PropertyStore{{"_Version", "65536"}}));

  // An older stored version is read, and saved as the current one.
  PropertyStore older{{"_Version", "0"}};
  Ctrl().LoadState(&older);
  EXPECT_EQ(Ctrl().LoadedVersion(), 0u);
  PropertyStore resaved;
  Ctrl().SaveState(&resaved);
  EXPECT_EQ(resaved.at("_Version"), "65536");
}

TEST_F(InterfaceTest, TheWorkSpaceBringsItsUser) {
  EXPECT_FALSE(Get("WorkSpace").Unknown()) << "none before a put";
  ComPtr<IWorkSpace> workSpace = hostapp::CreateWorkSpace(&ctx_);
  ASSERT_EQ(PutObject("WorkSpace", workSpace.Get()), S_OK);
  // Compared through IUnknown, because the property may hand out another interface of the same
  // object.
  EXPECT_EQ(QueryAs<IUnknown>(Get("WorkSpace").Unknown()).Get(),
            QueryAs<IUnknown>(workSpace.Get()).Get());
  EXPECT_EQ(Ctrl().UserGuid(), db_->DefaultUserGuid());
  EXPECT_EQ(Ctrl().UserLevel(), 0);
  // Putting the property marks the control as changed, which is how a container learns that there
  // is something to save.
  EXPECT_TRUE(Ctrl().IsModified());

  // An object without the workspace interface: no workspace, no user.
  ASSERT_EQ(PutObject("WorkSpace", hostapp::CreateContactSet(&ctx_).Get()), S_OK);
  // The put of the unsuitable object succeeds, yet it clears the former workspace and its user
  // instead of keeping them.
  EXPECT_FALSE(Get("WorkSpace").Unknown());
  EXPECT_EQ(Ctrl().UserGuid(), "");
}

TEST_F(InterfaceTest, ContactSetAndContactReadBackAsNoObject) {
  PutWorkSpaceAndContactSet();
  PutContact(1);
  for (const char* name : {"ContactSet", "Contact"}) {
    Variant value = Get(name);
    // The variant keeps its object type but holds a null pointer, even though both properties have
    // just been put.
    EXPECT_EQ(value.vt, VT_DISPATCH) << name;
    EXPECT_FALSE(value.Unknown()) << name;
  }
}

TEST_F(InterfaceTest, AnObjectPropertyRefusesAText) {
  // A text is refused outright, unlike an object of the wrong kind, which is accepted and counts
  // as none.
  EXPECT_EQ(Put("WorkSpace", Variant("not an object")), DISP_E_TYPEMISMATCH);
}

TEST_F(InterfaceTest, TheAboutBoxShowsTheEditionsCaptionAndLine) {
  ASSERT_EQ(CreateWindow(), S_OK);
  ScriptedResponder responder;
  std::string line;
  // The line is read in the callback, while the dialog is up; once IDOK has closed it there is no
  // window left to ask.
  responder.ExpectDialogCaption(
      zone_texts::kUnderTest.aboutCaption, IDOK,
      [&line](ModalDialogRequest& r) { line = GetWindowText(GetDlgItem(r.dialog, 1001)); });
  ScopedModalResponder installed(&responder);
  // Counted after the control's window exists, so that a difference at the end can only come from
  // the dialog.
  const size_t windows = LiveWindowCount();
  EXPECT_EQ(DispatchDriver(control_.Get()).CallMethod(DISPID_ABOUTBOX, {}), S_OK);
  EXPECT_TRUE(responder.Satisfied()) << responder.Problems();
  ASSERT_EQ(responder.dialogs().size(), 1u);
  EXPECT_EQ(responder.dialogs()[0].templateId, 100u);
  EXPECT_EQ(line, zone_texts::kUnderTest.aboutLine);
  EXPECT_EQ(LiveWindowCount(), windows) << "the dialog is gone afterwards";
}

TEST_F(InterfaceTest, ThePropertyPageIsAnEmptyGeneralPage) {
  ComPtr<IClassFactory> factory;
  ASSERT_EQ(DllGetClassObject(zone_texts::kPageClsid, IClassFactory::iid, factory.PutVoid()), S_OK);
  ComPtr<IPropertyPage> page;
  // Created through the class factory, without an outer object, as a property frame would do it.
  ASSERT_EQ(factory->CreateInstance(nullptr, IPropertyPage::iid, page.PutVoid()), S_OK);

  PROPPAGEINFO info;
  ASSERT_EQ(page->GetPageInfo(&info), S_OK);
  EXPECT_EQ(info.title, "General");

  IUnknown* objects[] = {control_.Get()};
  // A page gets its objects before it is activated, and the call with none at the end makes it let
  // go of the control.
  ASSERT_EQ(page->SetObjects(1, objects), S_OK);
  RECT rect{0, 0, 250, 62};
  ASSERT_EQ(page->Activate(frame_, &rect, FALSE), S_OK);
  const std::vector<HWND> pages = GetChildWindows(frame_);
  ASSERT_FALSE(pages.empty());
  // The last child of the frame is taken to be the page just activated.
  EXPECT_TRUE(GetChildWindows(pages.back()).empty()) << "the page has no controls";
  // S_FALSE is a success code, so the exact value is compared; a SUCCEEDED test would not tell a
  // changed page from an unchanged one.
  EXPECT_EQ(page->IsPageDirty(), S_FALSE);
  EXPECT_EQ(page->Apply(), S_OK);
  EXPECT_EQ(page->Deactivate(), S_OK);
  EXPECT_EQ(page->SetObjects(0, nullptr), S_OK);
}

TEST_F(InterfaceTest, TheModuleStartLinksTheResourceLibrariesInOrder) {
  EXPECT_EQ(LinkedResourceLibraries(), (std::vector<std::string>{"tlxvis", "tlxressv"}));
}

TEST_F(InterfaceTest, UnknownClassesAreNotServed) {
  ComPtr<IClassFactory> factory;
  // The type library's id is a real id of this module but names no class, so the request must fail
  // and leave the pointer null.
  EXPECT_EQ(
      DllGetClassObject(zone_texts::kUnderTest.typeLib, IClassFactory::iid, factory.PutVoid()),
      CLASS_E_CLASSNOTAVAILABLE);
  EXPECT_FALSE(factory);
}

}  // namespace
}  // namespace zone_test
