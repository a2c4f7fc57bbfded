// Property exchange with a page's objects: loading reads the first object's
// property into the control, saving puts the control's value to every
// object at once, in the order of the calls; a refused put or a text too
// long fails the pass.
#include "platform/mfc/property_exchange.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/mfc/com_instance.h"
#include "platform/mfc/module_state.h"
#include "platform/mfc/property_page.h"
#include "platform/win/controls.h"
#include "platform/win/resources.h"
#include "platform/win/scripted_responder.h"

namespace {

constexpr UINT kTemplate = 510;
constexpr UINT kCaption = 511;
constexpr UINT kEdit = 1001;
constexpr UINT kList = 1002;

// An object with two properties, "Name" (1, a text) and "Index" (2, a
// short), that records each put by name and may refuse them.
class Bound : public DispatchObject<Bound, IDispatch> {
 public:
  std::string name = "甲";
  // The starting index is 1 rather than 0, so a page that had merely kept its own default of 0
  // would fail the loading test.
  SHORT index = 1;
  std::vector<std::string> puts;
  bool refuse = false;

  static const DispatchTable<Bound>& Dispatch() {
    static const DispatchTable<Bound> table{
        {1, "Name", nullptr,
         [](Bound& b, const DispArgs&, Variant* r) { return *r = Variant(b.name), S_OK; },
         [](Bound& b, const DispArgs& a, Variant*) {
           // The put is recorded before it can be refused, so puts lists attempts, not successes.
           b.puts.push_back("Name");
           if (b.refuse) return E_FAIL;
           if (!a.Value()) return E_INVALIDARG;
           b.name = Variant(*a.Value()).Str();
           return S_OK;
         },
         nullptr},
        {2, "Index", nullptr,
         [](Bound& b, const DispArgs&, Variant* r) { return *r = Variant(b.index), S_OK; },
         [](Bound& b, const DispArgs& a, Variant*) {
           b.puts.push_back("Index");
           Variant n;
           // The value is converted to a short before it is stored, so a caller may pass another
           // numeric type. A missing or unconvertible value is refused and index stays as it was.
           if (!a.Value() || FAILED(VariantChangeType(&n, a.Value(), 0, VT_I2))) return E_INVALIDARG;
           b.index = n.iVal;
           return S_OK;
         },
         nullptr},
    };
    return table;
  }
};

class BoundPage : public COlePropertyPage {
 public:
  BoundPage() : COlePropertyPage(ThisModuleInstance(), kTemplate, kCaption) {}
  using COlePropertyPage::UpdateData;
  std::string name;
  int index = 0;
  // The character limit is a member so that a test can tighten it between passes.
  int most = 10;

 protected:
  // The order of these calls can be observed: Index is exchanged before Name, and the saving test
  // checks the puts in that order. DDV_MaxChars follows DDP_Text because it checks the text which
  // that call has just stored in name.
  void DoDataExchange(CDataExchange* dx) override {
    DDP_CBIndex(dx, int(kList), index, "Index");
    DDP_Text(dx, int(kEdit), name, "Name");
    DDV_MaxChars(dx, name, most, int(kEdit));
    DDP_PostProcessing(dx);
  }
};

class PropertyExchangeTest : public ::testing::Test {
 protected:
  // The order matters. The resources are registered before the page needs its template, and the
  // objects are set before Activate, so that the first loading pass has properties to read.
  void SetUp() override {
    DialogTemplate d{kTemplate, "", WS_CHILD, 120, 80, {}};
    d.controls = {
        {kEdit, "EDIT", "", WS_VISIBLE | WS_TABSTOP, 5, 5, 60, 12, {}},
        {kList, "COMBOBOX", "", WS_VISIBLE | CBS_DROPDOWNLIST, 5, 20, 60, 80, {"零", "一", "二"}},
    };
    resources_.dialogs = {{kTemplate, d}};
    RegisterModuleResources(ThisModuleInstance(), &resources_);
    frame_ = CreateWindowEx(0, "Sheet", "", WS_VISIBLE, 0, 0, 300, 200, nullptr, 0, {});
    page_ = new ComInstance<BoundPage>();
    first_ = MakeCom<Bound>();
    second_ = MakeCom<Bound>();
    // Each object is passed through its IDispatch base, the interface its properties are reached
    // by.
    IUnknown* objects[] = {static_cast<IDispatch*>(first_.Get()),
                           static_cast<IDispatch*>(second_.Get())};
    ASSERT_EQ(page_->SetObjects(2, objects), S_OK);
    RECT rect{0, 0, 200, 150};
    ASSERT_EQ(page_->Activate(frame_, &rect, FALSE), S_OK);
  }
  // The page is taken down first: its window goes, its objects are let go and the test's reference
  // is released. Only then are the parent frame and the registered template removed.
  void TearDown() override {
    page_->Deactivate();
    page_->SetObjects(0, nullptr);
    page_->Release();
    DestroyWindow(frame_);
    UnregisterModuleResources(ThisModuleInstance());
  }
  HWND Item(UINT id) const { return GetDlgItem(page_->GetSafeHwnd(), int(id)); }

  ModuleResources resources_;
  ModuleStateScope scope_{ThisModuleInstance()};
  ScriptedResponder responder_;
  ScopedModalResponder installed_{&responder_};
  HWND frame_ = nullptr;
  ComInstance<BoundPage>* page_ = nullptr;
  ComPtr<Bound> first_;
  ComPtr<Bound> second_;
};

TEST_F(PropertyExchangeTest, LoadingShowsTheFirstObjectsProperties) {
  EXPECT_EQ(GetWindowText(Item(kEdit)), "甲");
  // Index 1 is the second item of the list, since combo box items count from 0. The empty puts
  // below show that loading reads the objects without writing to them.
  EXPECT_EQ(SendMessage(Item(kList), CB_GETCURSEL, 0, 0), 1);
  EXPECT_EQ(page_->name, "甲");
  EXPECT_EQ(page_->index, 1);
  EXPECT_TRUE(first_->puts.empty());
}

TEST_F(PropertyExchangeTest, SavingPutsEachValueToEveryObjectAsTheCallRuns) {
  SetWindowText(Item(kEdit), "乙丙");
  // Selection 2 is the last of the three items. Both objects must receive it, although loading
  // took its values from the first object alone.
  SendMessage(Item(kList), CB_SETCURSEL, 2, 0);
  ASSERT_TRUE(page_->UpdateData(TRUE));
  for (Bound* b : {first_.Get(), second_.Get()}) {
    EXPECT_EQ(b->puts, (std::vector<std::string>{"Index", "Name"}));
    EXPECT_EQ(b->name, "乙丙");
    EXPECT_EQ(b->index, 2);
  }
}

TEST_F(PropertyExchangeTest, ARefusedPutOrATooLongTextFailsThePass) {
  // Only the Name put looks at refuse, so Index is still accepted and the pass fails at the second
  // property. Refusal by one of the two objects is enough.
  first_->refuse = true;
  EXPECT_FALSE(page_->UpdateData(TRUE));
  first_->refuse = false;
  page_->most = 3;
  // Four characters exceed the limit of 3, and the message must mention that limit. In UTF-8 this
  // text is 12 bytes and the accepted one below is 9, so a limit counted in bytes would refuse
  // both.
  SetWindowText(Item(kEdit), "四个字符");
  responder_.ExpectMessageBox("3", IDOK);
  EXPECT_FALSE(page_->UpdateData(TRUE));
  EXPECT_TRUE(responder_.Satisfied()) << responder_.Problems();
  // Three characters are enough, whatever their bytes.
  SetWindowText(Item(kEdit), "三个字");
  EXPECT_TRUE(page_->UpdateData(TRUE));
}

}  // namespace
