// The report module as the host meets it: loaded by path, registered, asked
// for each report object by ProgID, which answers its dispinterface and the
// report-builder interface as one object and holds the module while it
// lives; and the criteria and picker dialogs it carries.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/com/creation.h"
#include "platform/com/dispatch.h"
#include "platform/com/registry.h"
#include "platform/host/report_builder.h"
#include "platform/win/common_controls.h"
#include "platform/win/controls.h"
#include "platform/win/resources.h"
#include "tests/conformance/module_under_test.h"

namespace {

// Follows each class in kReports from its ProgID to a living object, and checks that the dispatch
// and builder interfaces lead to each other, share one reference count and hold the module until
// the last release. Registration must come before a lookup by ProgID, since the fixture empties
// the shared registry around each test. The dialogs are compared with kDialogs straight from the
// module's resources, which needs no registration.
constexpr const char* kFile = "PlxReports.so";
constexpr const char* kTypeLib = "{CC044761-84F9-11D0-B48C-0000C05E020D}";

struct ReportClass {
  const char* progId;
  const char* clsid;
  const char* dispatchIid;
};

// In each row the class id is one above the dispinterface id, as with CC044765 and CC044764, so
// the two columns are easily swapped.
const std::vector<ReportClass> kReports{
    {"PlxReports.ACTIONREPORT.10", "{CC044765-84F9-11D0-B48C-0000C05E020D}",
     "{CC044764-84F9-11D0-B48C-0000C05E020D}"},
    {"PlxReports.GENREPORT.10", "{CC044769-84F9-11D0-B48C-0000C05E020D}",
     "{CC044768-84F9-11D0-B48C-0000C05E020D}"},
    {"PlxReports.WEEKLYAPPOINTMENTS.10", "{CC044777-84F9-11D0-B48C-0000C05E020D}",
     "{CC044776-84F9-11D0-B48C-0000C05E020D}"},
};

using conformance::Key;

class ReportModuleTest : public ::testing::Test {
 protected:
  void SetUp() override { Registry::Instance().Clear(); }
  void TearDown() override { Registry::Instance().Clear(); }
};

// CLSIDFromString serves here because an IID and a CLSID are both GUIDs. The check is not an
// ASSERT, as a fatal assertion cannot stand in a function that returns a value.
IID Iid(const char* text) {
  IID iid{};
  EXPECT_EQ(CLSIDFromString(text, &iid), S_OK) << text;
  return iid;
}

TEST_F(ReportModuleTest, ExportsThreeEntryPointsAndNoUnregistration) {
  conformance::ModuleUnderTest module(kFile);
  EXPECT_TRUE(module.Entry<DllGetClassObjectFn>("DllGetClassObject"));
  EXPECT_TRUE(module.Entry<DllCanUnloadNowFn>("DllCanUnloadNow"));
  EXPECT_TRUE(module.Entry<DllRegisterServerFn>("DllRegisterServer"));
  EXPECT_FALSE(module.Entry<DllUnregisterServerFn>("DllUnregisterServer"));
}

TEST_F(ReportModuleTest, RegistersTheTypeLibraryAndThreeClasses) {
  conformance::ModuleUnderTest module(kFile);
  auto registerServer = module.Entry<DllRegisterServerFn>("DllRegisterServer");
  ASSERT_TRUE(registerServer);
  ASSERT_EQ(registerServer(), S_OK);
  Registry& r = Registry::Instance();
  const std::string path = conformance::ModulePath(kFile);
  // This library is registered as version 1.0, unlike the 4.0 of the criteria and page modules.
  EXPECT_EQ(r.GetValue(Key(std::string("TypeLib\\") + kTypeLib + "\\1.0\\0\\win32")), path);
  for (const ReportClass& c : kReports) {
    SCOPED_TRACE(c.progId);
    EXPECT_EQ(r.GetValue(Key(std::string(c.progId) + "\\CLSID")), c.clsid);
    EXPECT_EQ(r.GetValue(Key(std::string("CLSID\\") + c.clsid + "\\InprocServer32")), path);
    EXPECT_EQ(r.GetValue(Key(std::string("CLSID\\") + c.clsid + "\\ProgID")), c.progId);
  }
}

TEST_F(ReportModuleTest, EachObjectAnswersItsInterfacesAsOneAndHoldsTheModule) {
  conformance::ModuleUnderTest module(kFile);
  auto registerServer = module.Entry<DllRegisterServerFn>("DllRegisterServer");
  auto canUnloadNow = module.Entry<DllCanUnloadNowFn>("DllCanUnloadNow");
  ASSERT_TRUE(registerServer && canUnloadNow);
  ASSERT_EQ(registerServer(), S_OK);
  for (const ReportClass& c : kReports) {
    SCOPED_TRACE(c.progId);
    // From the second round on, S_OK here also shows that the previous round's object has let the
    // module go.
    EXPECT_EQ(canUnloadNow(), S_OK);
    CLSID clsid;
    ASSERT_EQ(CLSIDFromProgID(c.progId, &clsid), S_OK);
    ComPtr<IReportBuilder> builder;
    ASSERT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IReportBuilder::iid,
                               builder.PutVoid()),
              S_OK);
    EXPECT_EQ(canUnloadNow(), S_FALSE);

    // IUnknown, IDispatch and the dispinterface are the dispatch part; the
    // builder part leads back to it.
    void* identity = nullptr;
    // Takes a second reference, held in a raw pointer and given back by dispatch->Release() below.
    ASSERT_EQ(builder->QueryInterface(IUnknown::iid, &identity), S_OK);
    for (const IID& iid : {IDispatch::iid, Iid(c.dispatchIid)}) {
      void* part = nullptr;
      ASSERT_EQ(builder->QueryInterface(iid, &part), S_OK);
      EXPECT_EQ(part, identity);
      void* back = nullptr;
      ASSERT_EQ(static_cast<IUnknown*>(part)->QueryInterface(IReportBuilder::iid, &back), S_OK);
      EXPECT_EQ(back, static_cast<void*>(builder.Get()));
      // Each successful QueryInterface added a reference; dropping both keeps the count at two for
      // the figures checked below.
      static_cast<IUnknown*>(back)->Release();
      static_cast<IUnknown*>(part)->Release();
    }
    // Another report's dispinterface is not this object's.
    for (const ReportClass& other : kReports) {
      // c and other refer to elements of the same vector, so equal addresses mean the object's own
      // row.
      if (&other == &c) continue;
      void* none = nullptr;
      EXPECT_EQ(builder->QueryInterface(Iid(other.dispatchIid), &none), E_NOINTERFACE);
      EXPECT_EQ(none, nullptr);
    }
    // The dispinterface has no members.
    auto* dispatch = static_cast<IDispatch*>(identity);
    const char* name = "BuildReport";
    // Starts at 0, so DISPID_UNKNOWN, which is -1, can only have been written by the call.
    DISPID id = 0;
    EXPECT_EQ(dispatch->GetIDsOfNames(IID{}, &name, 1, 0, &id), DISP_E_UNKNOWNNAME);
    EXPECT_EQ(id, DISPID_UNKNOWN);

    // Counting: the interfaces handed out share one count.
    EXPECT_EQ(builder->AddRef(), 3u);
    // builder and identity made two references and AddRef a third. The two releases leave the one
    // that builder owns, and Reset drops it. dispatch must not be used after this line.
    EXPECT_EQ(dispatch->Release(), 2u);
    EXPECT_EQ(builder->Release(), 1u);
    builder.Reset();
    EXPECT_EQ(canUnloadNow(), S_OK);
  }
}

// The dialogs' controls: id, window class and style bits each must carry.
struct ControlShape {
  UINT id;
  const char* className;
  DWORD style;
};
struct DialogShape {
  UINT id;
  int cx, cy;
  std::vector<ControlShape> controls;
};

// UDS_NOTHOUSANDS keeps a value such as 1998 from being shown as 1,998.
constexpr DWORD kSpin = UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_NOTHOUSANDS;

const std::vector<DialogShape> kDialogs{
    {129, 236, 86,
     {{1, "BUTTON", BS_DEFPUSHBUTTON},
      {2, "BUTTON", 0},
      {1000, "COMBOBOX", CBS_DROPDOWNLIST},
      {1002, "EDIT", ES_NUMBER},
      {1006, "msctls_updown32", kSpin},
      {1020, "BUTTON", 0},
      {1022, "STATIC", 0}}},
    {132, 224, 92,
     {{1, "BUTTON", BS_DEFPUSHBUTTON},
      {2, "BUTTON", 0},
      {1015, "COMBOBOX", CBS_DROPDOWNLIST},
      {1003, "EDIT", ES_NUMBER},
      {1017, "msctls_updown32", kSpin},
      {1016, "EDIT", ES_NUMBER},
      {1007, "msctls_updown32", kSpin},
      {1024, "BUTTON", 0},
      {1023, "STATIC", 0}}},
    {134, 171, 164,
     {{1, "BUTTON", BS_DEFPUSHBUTTON},
      {2, "BUTTON", 0},
      {1019, "LISTBOX", LBS_SORT | LBS_MULTIPLESEL | WS_VSCROLL | LBS_NOINTEGRALHEIGHT}}},
};

TEST_F(ReportModuleTest, CarriesTheCriteriaAndPickerDialogs) {
  conformance::ModuleUnderTest module(kFile);
  const ModuleResources* r = module.Resources();
  ASSERT_TRUE(r);
  const std::vector<std::string> months{"1", "2", "3", "4",  "5",  "6",
                                        "7", "8", "9", "10", "11", "12"};
  for (const DialogShape& shape : kDialogs) {
    SCOPED_TRACE(shape.id);
    ASSERT_EQ(r->dialogs.count(shape.id), 1u);
    const DialogTemplate& d = r->dialogs.at(shape.id);
    EXPECT_EQ(d.cx, shape.cx);
    EXPECT_EQ(d.cy, shape.cy);
    std::map<UINT, const DialogControlTemplate*> byId;
    for (const DialogControlTemplate& c : d.controls) byId[c.id] = &c;
    for (const ControlShape& c : shape.controls) {
      SCOPED_TRACE(c.id);
      ASSERT_EQ(byId.count(c.id), 1u);
      const DialogControlTemplate& t = *byId.at(c.id);
      EXPECT_EQ(t.className, c.className);
      // The listed bits must be present and others are free. CBS_DROPDOWNLIST is 3, so a plain
      // CBS_DROPDOWN, 2, gives 2 & 3 = 2 and fails, while a listed style of 0 accepts any style.
      EXPECT_EQ(t.style & c.style, c.style);
      if (t.className == "COMBOBOX") {
        EXPECT_EQ(t.items, months);
      }
    }
  }
  // The multiple selection takes clicks, not the extended keys.
  const DialogControlTemplate* list = nullptr;
  // at(134) finds its dialog, because the loop above has asserted that each one in kDialogs
  // exists.
  for (const DialogControlTemplate& c : r->dialogs.at(134).controls)
    if (c.id == 1019) list = &c;
  ASSERT_TRUE(list);
  // Needs a check of its own, because the loop asks only for bits that are set and cannot catch
  // one that must be clear. Without LBS_NOTIFY a list box does not tell its parent of clicks and
  // selection changes.
  EXPECT_FALSE(list->style & LBS_NOTIFY);
}

}  // namespace
