// The page DLL as a module: its application object's start and end, the
// product short name, its registration and its class objects.
#include "common/dll/product_string.h"
#include "platform/com/typelib.h"
#include "platform/tlx/host_registration.h"
#include "resources/pages/pages_resources.h"
#include "tests/common/refused_class_factory.h"
#include "tests/pages/pages_fixture.h"

// Declared here so that the tests can call the module's registration entry directly, without
// loading a DLL.
MODULE_EXPORT HRESULT DllRegisterServer();

namespace pages_test {
namespace {

// The module's type library.
constexpr GUID kTypeLib = test_edition::kContract
                              ? MakeGuid("52C2F696-C3F6-11D1-AFBB-0000C05D020E")
                              : MakeGuid("52C2F696-C3F6-11D1-AFBB-0000C05D020D");

class ModuleTest : public PageTest {
 protected:
  // One test takes the module's resources away. They belong to the module and not to the fixture,
  // so they are put back after every test, or later tests would run without them.
  void TearDown() override {
    RegisterModuleResources(ThisModuleInstance(), &PagesModuleResources());
    PageTest::TearDown();
  }
  static std::string ClassKey() {
    return std::string(HKCR) + "\\CLSID\\" + GuidToString(kRecordPageClsid);
  }
};

// The caller owns the returned BSTR, and Adopt takes it over. Every failure must give an empty
// string rather than null.
std::string ProductString(const char* key) {
  BSTR text = GetProductString(key);
  EXPECT_NE(text, nullptr) << "never a null BSTR";
  return Bstr::Adopt(text).Str();
}

TEST_F(ModuleTest, TheProductStringComesFromTheHostsNameObject) {
  ctx_.productShortName = "联系管家";
  ctx_.companyShortName = "奥沃";
  EXPECT_EQ(ProductString("WinClient/ShortProductName"), "联系管家");
  EXPECT_EQ(ProductString("WinClient/ShortCompanyName"), "奥沃");
  EXPECT_EQ(ProductString("WinClient/NoSuchKey"), "") << "a failed lookup gives nothing";
  // From here the lookup is broken a step at a time: first the object behind the ProgID goes, then
  // the registry entries that lead to it. Neither is restored within the test.
  hostapp::RevokeHostClassObjects();
  EXPECT_EQ(ProductString("WinClient/ShortProductName"), "") << "without the object";
  Registry::Instance().Clear();
  EXPECT_EQ(ProductString("WinClient/ShortProductName"), "") << "without its ProgID";
}

TEST_F(ModuleTest, TheApplicationIsNamedAfterTheProductAndItsEndRevokesTheFactories) {
  CModuleApp& app = TheModuleApp();
  ctx_.productShortName = "联系管家";
  // Ends the application the fixture has started, so the test begins from a stopped module: no
  // name and no class object to be had.
  ASSERT_TRUE(app.ExitInstance() == 0);
  EXPECT_EQ(app.GetAppName(), "");
  ComPtr<IClassFactory> factory;
  EXPECT_EQ(DllGetClassObject(kRecordPageClsid, IClassFactory::iid, factory.PutVoid()),
            CLASS_E_CLASSNOTAVAILABLE);

  // Makes this module the current one while its application starts, as the start would find it
  // when the DLL is loaded.
  ModuleStateScope scope(ThisModuleInstance());
  ASSERT_TRUE(app.InitInstance());
  EXPECT_EQ(app.GetAppName(), "联系管家");
  EXPECT_EQ(CoInitializeDepth(), 0) << "the start balances its COM initialisation";
  EXPECT_EQ(DllGetClassObject(kRecordPageClsid, IClassFactory::iid, factory.PutVoid()), S_OK);
  EXPECT_EQ(app.TypeLibGuid(), kTypeLib);
  EXPECT_EQ(app.TypeLibMajor(), 4);
  EXPECT_EQ(app.TypeLibMinor(), 0);

  // Without the host's name object the name is empty.
  hostapp::RevokeHostClassObjects();
  // The name is read at the start, so the application has to be ended and started again before the
  // missing name object can show.
  app.ExitInstance();
  ASSERT_TRUE(app.InitInstance());
  EXPECT_EQ(app.GetAppName(), "");
}

TEST_F(ModuleTest, RegisteringEntersThePageAndTheLibrary) {
  ASSERT_EQ(DllRegisterServer(), S_OK);
  Registry& r = Registry::Instance();
  EXPECT_EQ(r.GetValue(ClassKey()),
            test_edition::kContract ? "RIRIZI.CZDKvrCntrPage" : "RIRIZI.CQPlxOppPage");
  EXPECT_EQ(r.GetValue(ClassKey() + "\\InprocServer32"), GetModuleFileName(ThisModuleInstance()));
  EXPECT_EQ(r.GetValue(ClassKey() + "\\InprocServer32", "ThreadingModel"), "Apartment");
  // The version key "4.0" has to agree with the major 4 and minor 0 that the application object
  // reports for the same library.
  const std::string lib = std::string(HKCR) + "\\TypeLib\\" + GuidToString(kTypeLib);
  EXPECT_TRUE(r.KeyExists(lib + "\\4.0"));
  const std::string hostPage =
      std::string(kHostPageListKey) + "\\" + GuidToString(kRecordPageClsid);
  // The host finds its pages through this list, which is keyed by class id. The caption is stored
  // both as a resource id and as text.
  EXPECT_EQ(r.GetValue(hostPage, "CaptionId"), "500");
  EXPECT_EQ(r.GetValue(hostPage, "Caption"), test_edition::kContract ? "合同(&r)" : "项目(&r)");
}

TEST_F(ModuleTest, WithoutItsTypeLibraryNoClassIsRegistered) {
  // The type library is among these resources. Registration must fail on it before writing
  // anything about the class or the host's page list.
  UnregisterModuleResources(ThisModuleInstance());
  EXPECT_EQ(DllRegisterServer(), SELFREG_E_TYPELIB);
  EXPECT_FALSE(Registry::Instance().KeyExists(ClassKey()));
  EXPECT_FALSE(Registry::Instance().KeyExists(kHostPageListKey));
}

TEST_F(ModuleTest, AClassThatCannotBeRegisteredAnswersSelfRegClass) {
  // Refuses class registration for as long as it lives, so it must stay in scope during the call.
  // The expected value is the standard SELFREG_E_CLASS, one above SELFREG_E_TYPELIB.
  test_host::RefusedClassFactory refused;
  EXPECT_EQ(DllRegisterServer(), HRESULT(0x80040201));
}

TEST_F(ModuleTest, ThePageTellsItsClassAndCaption) {
  CreatePage();
  // Starts as the null id, so a GetClassID that answers true without filling it in fails the
  // comparison.
  CLSID clsid = GUID_NULL;
  EXPECT_TRUE(Page().GetClassID(&clsid));
  EXPECT_EQ(clsid, kRecordPageClsid);
  PROPPAGEINFO info;
  ASSERT_EQ(page_->GetPageInfo(&info), S_OK);
  // The title the page reports must be the same text that registration enters as its caption in
  // the host's page list.
  EXPECT_EQ(info.title, test_edition::kContract ? "合同(&r)" : "项目(&r)");
  EXPECT_GT(info.size.cx, 0);
}

}  // namespace
}  // namespace pages_test
