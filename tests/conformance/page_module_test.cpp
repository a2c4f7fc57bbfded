// The record page modules as the host meets them: loaded by path,
// registered, asked for their page by class id through the registry, and
// asked whether they may unload.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "platform/com/creation.h"
#include "platform/com/ole.h"
#include "platform/com/registry.h"
#include "platform/tlx/host_registration.h"
#include "platform/win/resources.h"
#include "tests/conformance/module_under_test.h"

namespace {

// Holds two page modules to rows of expected values: their exports, their resources, what they
// write to the registry, and how a living page keeps them from unloading. Each test loads its
// module by path and drops it at the end. Creation goes through the registry, so DllRegisterServer
// has to run before CoCreateInstance; the fixture empties that process-wide registry before and
// after each test. A row's caption ties three places together: string 500, the host's page list
// and the title the page reports.
struct PageModule {
  const char* file;
  const char* pageClsid;
  // Expected both as string 2 and as the default value of the page's CLSID key.
  const char* typeName;
  const char* caption;
  const char* typeLib;
  const char* libraryName;
  std::set<UINT> controls;  // the record page's dialog 7080
};

const PageModule kKvrPages{
    "KvrPages.so",
    "{14A07640-5D3A-11D1-AF96-0000C05D020E}",
    "RIRIZI.CZDKvrCntrPage",
    "合同(&r)",
    "{52C2F696-C3F6-11D1-AFBB-0000C05D020E}",
    "ZDKvrPPages",
    {1019, 1045, 1046, 1012, 1027, 1018, 1028, 1021, 1037, 1038, 1032, 1029, 1054, 1011, 1023,
     1031, 1033, 1034, 1035, 1016, 1024, 1020, 1015, 1017, 1055, 1036, 1025, 1022, 1026, 1030}};
// Against kKvrPages this dialog has 1013, 1014 and 1051 and lacks 1012 and 1033 to 1038, so the id
// sets are kept per edition.
const PageModule kPlxPages{
    "PlxPages.so",
    "{14A07640-5D3A-11D1-AF96-0000C05D020D}",
    "RIRIZI.CQPlxOppPage",
    "项目(&r)",
    "{52C2F696-C3F6-11D1-AFBB-0000C05D020D}",
    "VIdeVEages",
    {1019, 1045, 1046, 1027, 1018, 1028, 1021, 1032, 1029, 1054, 1023, 1011, 1013,
     1031, 1014, 1015, 1024, 1016, 1020, 1051, 1017, 1055, 1025, 1022, 1026, 1030}};

using conformance::Key;

std::string ModulePath(const PageModule& m) { return conformance::ModulePath(m.file); }

// The page module's entry points, loaded by path.
class Loaded : public conformance::ModuleUnderTest {
 public:
  explicit Loaded(const PageModule& m) : ModuleUnderTest(m.file) {}
};

// GoogleTest finds this by its name and parameter type; without it a failing case would be
// described by the raw bytes of the struct.
void PrintTo(const PageModule& m, std::ostream* os) { *os << m.file; }

class PageModuleTest : public ::testing::TestWithParam<PageModule> {
 protected:
  void SetUp() override { Registry::Instance().Clear(); }
  void TearDown() override { Registry::Instance().Clear(); }
};

TEST_P(PageModuleTest, ExportsThreeEntryPointsAndNoUnregistration) {
  Loaded module(GetParam());
  EXPECT_TRUE(module.Entry<DllGetClassObjectFn>("DllGetClassObject"));
  EXPECT_TRUE(module.Entry<DllCanUnloadNowFn>("DllCanUnloadNow"));
  EXPECT_TRUE(module.Entry<DllRegisterServerFn>("DllRegisterServer"));
  EXPECT_FALSE(module.Entry<DllUnregisterServerFn>("DllUnregisterServer"));
}

TEST_P(PageModuleTest, CarriesTheRecordPagesResources) {
  const PageModule& m = GetParam();
  Loaded module(m);
  const ModuleResources* r = module.Resources();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->strings.at(1), "%s");
  EXPECT_EQ(r->strings.at(2), m.typeName);
  EXPECT_EQ(r->strings.at(500), m.caption);
  EXPECT_EQ(r->strings.at(512), "Active");
  ASSERT_TRUE(r->typeLib);
  EXPECT_EQ(GuidToString(r->typeLib->libid), m.typeLib);
  EXPECT_EQ(r->typeLib->name, m.libraryName);
  EXPECT_EQ(r->typeLib->major, 4);
  ASSERT_EQ(r->dialogs.count(7080), 1u);
  std::set<UINT> ids;
  // Leaves out 0xFFFF, which controls without an id of their own share; the expected sets hold
  // real ids only.
  for (const DialogControlTemplate& c : r->dialogs.at(7080).controls)
    if (c.id != 0xFFFF) ids.insert(c.id);
  EXPECT_EQ(ids, m.controls);
}

TEST_P(PageModuleTest, RegistersThePageForTheHost) {
  const PageModule& m = GetParam();
  Loaded module(m);
  auto registerServer = module.Entry<DllRegisterServerFn>("DllRegisterServer");
  ASSERT_TRUE(registerServer);
  ASSERT_EQ(registerServer(), S_OK);
  Registry& r = Registry::Instance();
  const std::string cls = Key(std::string("CLSID\\") + m.pageClsid);
  EXPECT_EQ(r.GetValue(cls), m.typeName);
  EXPECT_EQ(r.GetValue(cls + "\\InprocServer32"), ModulePath(m));
  EXPECT_EQ(r.GetValue(cls + "\\InprocServer32", "ThreadingModel"), "Apartment");
  EXPECT_EQ(r.GetValue(Key(std::string("TypeLib\\") + m.typeLib + "\\4.0\\0\\win32")),
            ModulePath(m));
  const std::string hostPage = std::string(kHostPageListKey) + "\\" + m.pageClsid;
  // The id is stored as text and points at string 500, whose text is stored beside it as Caption.
  EXPECT_EQ(r.GetValue(hostPage, "CaptionId"), "500");
  EXPECT_EQ(r.GetValue(hostPage, "Caption"), m.caption);
  // Registering again changes nothing.
  const auto first = r.Entries(true);
  ASSERT_EQ(registerServer(), S_OK);
  // first is a copy taken before the second call. The sizes are compared, so a second run may
  // write the same entries again but not add to them.
  EXPECT_EQ(r.Entries(true).size(), first.size());
}

TEST_P(PageModuleTest, MayUnloadOnlyWhileNoPageLives) {
  const PageModule& m = GetParam();
  Loaded module(m);
  auto registerServer = module.Entry<DllRegisterServerFn>("DllRegisterServer");
  auto canUnloadNow = module.Entry<DllCanUnloadNowFn>("DllCanUnloadNow");
  ASSERT_TRUE(registerServer && canUnloadNow);
  ASSERT_EQ(registerServer(), S_OK);
  EXPECT_EQ(canUnloadNow(), S_OK);
  // The host creates the page by the class id of its page list.
  CLSID clsid;
  ASSERT_EQ(CLSIDFromString(m.pageClsid, &clsid), S_OK);
  // Declared after module, so an early return from an assertion still releases the page before the
  // module is deleted.
  ComPtr<IPropertyPage> page;
  ASSERT_EQ(
      CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IPropertyPage::iid, page.PutVoid()),
      S_OK);
  PROPPAGEINFO info;
  ASSERT_EQ(page->GetPageInfo(&info), S_OK);
  EXPECT_EQ(info.title, m.caption);
  // The page is the only object created here, so the answer turns to S_FALSE with its creation and
  // back to S_OK with its last release.
  EXPECT_EQ(canUnloadNow(), S_FALSE);
  page.Reset();
  EXPECT_EQ(canUnloadNow(), S_OK);
}

INSTANTIATE_TEST_SUITE_P(Editions, PageModuleTest, ::testing::Values(kKvrPages, kPlxPages),
                         [](const auto& info) {
                           // "KvrPages.so" becomes "KvrPages", as a test name may not contain the
                           // dot.
                           return std::string(info.param.file).substr(0, 8);
                         });

}  // namespace
