// The framework's OLE property page: its objects, its modified flag and the
// page site, the data exchange helpers, and apply.
#include "platform/mfc/property_page.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/mfc/com_instance.h"
#include "platform/mfc/exceptions.h"
#include "platform/mfc/module_state.h"
#include "platform/win/controls.h"
#include "platform/win/resources.h"
#include "platform/win/scripted_responder.h"

namespace {

constexpr UINT kTemplate = 500;
constexpr UINT kCaption = 501;
constexpr UINT kEdit = 1001;
constexpr UINT kCheck = 1002;
constexpr UINT kDropDown = 1003;
constexpr UINT kDropList = 1004;
// The template holds no control with this id, which lets the tests exchange a value whose control
// is missing.
constexpr UINT kMissing = 1999;

// The two combo boxes differ in style: the CBS_DROPDOWN one has an edit part that can hold any
// text, while the CBS_DROPDOWNLIST one can show only its own items. In the first list one item is
// the beginning of the other, which tells a whole match from a prefix match.
ModuleResources TestResources() {
  ModuleResources r;
  DialogTemplate d{kTemplate, "", WS_CHILD, 120, 80, {}};
  d.controls = {
      {kEdit, "EDIT", "", WS_VISIBLE | WS_TABSTOP, 5, 5, 60, 12, {}},
      {kCheck, "BUTTON", "x", WS_VISIBLE | BS_AUTOCHECKBOX, 5, 20, 60, 10, {}},
      {kDropDown, "COMBOBOX", "", WS_VISIBLE | CBS_DROPDOWN, 5, 35, 60, 80, {"红色", "红色系"}},
      {kDropList, "COMBOBOX", "", WS_VISIBLE | CBS_DROPDOWNLIST, 5, 50, 60, 80, {"甲", "乙"}},
  };
  r.dialogs = {{kTemplate, d}};
  r.strings = {{kCaption, "页"}};
  return r;
}

struct Values {
  std::string edit;
  int check = 0;
  std::string dropDown;
  std::string dropList;
  std::string missing = "kept";
};

class ExchangePage : public COlePropertyPage {
 public:
  ExchangePage() : COlePropertyPage(ThisModuleInstance(), kTemplate, kCaption) {}
  using COlePropertyPage::UpdateData;
  Values values;
  int saves = 0;
  bool raise = false;

 protected:
  void DoDataExchange(CDataExchange* dx) override {
    // The error is raised before the pass is counted, so saves does not include a pass that failed
    // this way.
    if (raise) ThrowOleException(E_FAIL);
    if (dx->m_bSaveAndValidate) ++saves;
    DDX_Text(dx, int(kEdit), values.edit);
    DDX_Check(dx, int(kCheck), values.check);
    DDX_CBString(dx, int(kDropDown), values.dropDown);
    DDX_CBString(dx, int(kDropList), values.dropList);
    DDX_Text(dx, int(kMissing), values.missing);
    DDP_PostProcessing(dx);
  }
};

// Keeps every status flag the page reports, in order, so a test can check how often the site was
// told as well as what it was told.
class Site : public ComObject<IPropertyPageSite> {
 public:
  HRESULT OnStatusChange(DWORD flags) override {
    changes.push_back(flags);
    return S_OK;
  }
  std::vector<DWORD> changes;
};

// Serves only as an object with an identity of its own. The page needs an IDispatch to keep, and
// these tests make no use of its members.
class Dispatchable : public ComObject<IDispatch> {
 public:
  HRESULT GetTypeInfoCount(UINT* n) override { return *n = 0, S_OK; }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(REFIID, const char**, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    return E_NOTIMPL;
  }
};

class PropertyPageTest : public ::testing::Test {
 protected:
  // The page is created but not activated here, so a test can set its site or its objects first,
  // or do without a window altogether.
  void SetUp() override {
    RegisterModuleResources(ThisModuleInstance(), &resources_);
    frame_ = CreateWindowEx(0, "Sheet", "", WS_VISIBLE, 0, 0, 300, 200, nullptr, 0, {});
    page_ = new ComInstance<ExchangePage>();
  }
  void TearDown() override {
    // This also runs after tests that never activated the page, so Deactivate has to cope with a
    // page that has no window.
    page_->Deactivate();
    page_->Release();
    DestroyWindow(frame_);
    UnregisterModuleResources(ThisModuleInstance());
  }
  void Activate() {
    RECT rect{0, 0, 200, 150};
    ASSERT_EQ(page_->Activate(frame_, &rect, FALSE), S_OK);
  }
  HWND Item(UINT id) const { return GetDlgItem(page_->GetSafeHwnd(), int(id)); }

  ModuleResources resources_ = TestResources();
  ModuleStateScope scope_{ThisModuleInstance()};
  ScriptedResponder responder_;
  ScopedModalResponder installed_{&responder_};
  HWND frame_ = nullptr;
  ComInstance<ExchangePage>* page_ = nullptr;
};

TEST_F(PropertyPageTest, TheExchangeFillsTheControlsAndTakesThemBack) {
  struct Case {
    const char* name;
    Values shown;
    Values read;  // what a saving pass takes back
    LRESULT dropDownSelection;
  };
  // Selections count from 0, so 1 is the second item. In the second case the text begins both
  // items but equals neither: nothing is selected, yet the edit part keeps it and it reads back
  // unchanged. In the third case the list has nothing to show, so an empty text comes back.
  const Case cases[] = {
      {"values in the lists", {"文本", 1, "红色系", "乙"}, {"文本", 1, "红色系", "乙"}, 1},
      // Only the whole text selects an item: "红色" is not "红色系".
      {"a prefix of an item", {"", 0, "红", "甲"}, {"", 0, "红", "甲"}, CB_ERR},
      // A drop-down list cannot show a value it does not hold.
      {"a value the list lacks", {"", 0, "", "丙"}, {"", 0, "", ""}, CB_ERR},
  };
  Activate();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    page_->values = c.shown;
    ASSERT_TRUE(page_->UpdateData(FALSE));
    EXPECT_EQ(SendMessage(Item(kDropDown), CB_GETCURSEL, 0, 0), c.dropDownSelection);
    // The members are overwritten with values that no control holds, so whatever matches
    // afterwards must have come from the controls. The last one stays "kept" because the saving
    // pass has no control to read it from.
    page_->values = Values{"?", 2, "?", "?", "kept"};
    ASSERT_TRUE(page_->UpdateData(TRUE));
    EXPECT_EQ(page_->values.edit, c.read.edit);
    EXPECT_EQ(page_->values.check, c.read.check);
    EXPECT_EQ(page_->values.dropDown, c.read.dropDown);
    EXPECT_EQ(page_->values.dropList, c.read.dropList);
    EXPECT_EQ(page_->values.missing, "kept") << "a missing control leaves its value alone";
  }
}

TEST_F(PropertyPageTest, ObjectsAreKeptAsAnArray) {
  ComPtr<Dispatchable> a = MakeCom<Dispatchable>();
  ComPtr<Dispatchable> b = MakeCom<Dispatchable>();
  // The array order is part of the check: the page must hand the objects back in the order in
  // which they were given.
  IUnknown* objects[] = {static_cast<IDispatch*>(a.Get()), static_cast<IDispatch*>(b.Get())};
  ASSERT_EQ(page_->SetObjects(2, objects), S_OK);
  ULONG count = 0;
  IDispatch** array = page_->GetObjectArray(&count);
  ASSERT_EQ(count, 2u);
  EXPECT_EQ(array[0], a.Get());
  EXPECT_EQ(array[1], b.Get());
  ASSERT_EQ(page_->SetObjects(0, nullptr), S_OK);
  // Setting zero objects gives a null array as well as a count of 0, so the count of 2 from the
  // earlier call must be overwritten.
  EXPECT_EQ(page_->GetObjectArray(&count), nullptr);
  EXPECT_EQ(count, 0u);
}

TEST_F(PropertyPageTest, ApplySavesOnlyAModifiedPageAndTellsTheSite) {
  ComPtr<Site> site = MakeCom<Site>();
  page_->SetPageSite(site.Get());
  Activate();
  ASSERT_EQ(page_->Apply(), S_OK);
  // Apply on an unmodified page succeeds without a saving pass. Once the flag is set, the next
  // Apply saves exactly once and clears it, so IsPageDirty goes from S_OK to S_FALSE.
  EXPECT_EQ(page_->saves, 0);
  page_->SetModifiedFlag(TRUE);
  // The second call changes nothing, so the site must still have heard of just one change.
  page_->SetModifiedFlag(TRUE);
  EXPECT_EQ(site->changes, std::vector<DWORD>{PROPPAGESTATUS_DIRTY})
      << "once, when it becomes dirty";
  EXPECT_EQ(page_->IsPageDirty(), S_OK);
  ASSERT_EQ(page_->Apply(), S_OK);
  EXPECT_EQ(page_->saves, 1);
  EXPECT_EQ(page_->IsPageDirty(), S_FALSE);
  // The page lives on until TearDown while the site's local reference ends here, so the two are
  // parted first.
  page_->SetPageSite(nullptr);
}

TEST_F(PropertyPageTest, AFrameworkErrorInTheExchangeIsReportedAndFailsTheApply) {
  Activate();
  page_->SetModifiedFlag(TRUE);
  page_->raise = true;
  // The text expected in the box is E_FAIL written in hexadecimal, the code raised by the
  // exchange. Apply returns the same code, and the flag stays set so that the changes can be
  // applied again.
  responder_.ExpectMessageBox("0x80004005", IDOK);
  EXPECT_EQ(page_->Apply(), E_FAIL);
  EXPECT_TRUE(responder_.Satisfied()) << responder_.Problems();
  EXPECT_EQ(page_->IsPageDirty(), S_OK) << "the page stays modified";
}

}  // namespace
