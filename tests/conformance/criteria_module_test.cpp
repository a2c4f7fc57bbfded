// The criteria modules as the host meets them: loaded by path, registered,
// asked for the criteria object by ProgID and for its page by the class id
// the object names, and asked whether they may unload.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/com/creation.h"
#include "platform/com/ole.h"
#include "platform/com/registry.h"
#include "platform/host/criteria_literals.h"
#include "platform/win/resources.h"
#include "tests/conformance/module_under_test.h"

namespace {

// Holds two criteria modules to rows of expected values: their exports, resources, registry
// entries and the lifetime of the objects they create. Each test loads its module through
// conformance::ModuleUnderTest, which deletes it when the test ends, so entry points and resource
// pointers are good only inside that test. The registry is shared by the whole process and is
// emptied around each test, so a test that creates objects must call DllRegisterServer first.
// DllCanUnloadNow then tells whether a living object holds the module.
struct CriteriaModule {
  const char* file;
  const char* progId;
  const char* objectClsid;
  const char* pageClsid;
  // Expected in two places: as string 5026 and as the default value of the page's CLSID key.
  const char* pageProgId;
  const char* typeLib;
  const char* libraryName;
  const char* displayName;
  const char* pageCaption;
  SHORT fields;
  // The page's labels in the dialog's order, ids 1084 and 1085 among them.
  std::vector<std::string> labels;
};

const CriteriaModule kKvrCriteria{"KvrCriteria.so",
                                  "DAVO.SCCONTRACT.40",
                                  "{1E9EA336-366C-11D0-A465-0000C00702D7}",
                                  "{80E09CD1-371E-11D0-A466-0000C00702D7}",
                                  "DAVOObj.Contract.40",
                                  "{2E5F5DD1-3734-11D0-A466-0000C00702D7}",
                                  "KvrCriteria",
                                  "合同",
                                  "合同(&C)",
                                  19,
                                  // The first date filters the creation date.
                                  {"合同类型", "状态", "合同描述", "合同额 >=", "阶段", "销售代表",
                                   "创建日期", "之后", "签约日期", "之前"}};
const CriteriaModule kPlxCriteria{"PlxCriteria.so",
                                  "DAVO.SCOPPOR.40",
                                  "{1E9EA336-366C-11D0-A465-0000C00702D6}",
                                  "{80E09CD1-371E-11D0-A466-0000C00702D6}",
                                  "DAVOObj.Opportunity.40",
                                  "{2E5F5DD1-3734-11D0-A466-0000C00702D6}",
                                  "PlxCriteria",
                                  "项目",
                                  "项目(&O)",
                                  13,
                                  {"项目类型", "状态", "项目描述", "潜在额 >=", "阶段", "销售代表",
                                   "日期 之后", "之前"}};

// Shared by both editions and compared as a whole set: a missing id and an extra one both fail,
// while order and repeats do not matter.
const std::set<UINT> kPageControls = {1087, 1049, 1091, 1089, 1051, 1053, 1054, 1088,
                                      1093, 1090, 1000, 1029, 1084, 1085};

using conformance::Key;

class CriteriaModuleTest : public ::testing::TestWithParam<CriteriaModule> {
 protected:
  // Entries left by an earlier test could otherwise satisfy a lookup that this test's own
  // registration has to fill.
  void SetUp() override { Registry::Instance().Clear(); }
  void TearDown() override { Registry::Instance().Clear(); }
};

TEST_P(CriteriaModuleTest, ExportsThreeEntryPointsAndNoUnregistration) {
  conformance::ModuleUnderTest module(GetParam().file);
  EXPECT_TRUE(module.Entry<DllGetClassObjectFn>("DllGetClassObject"));
  EXPECT_TRUE(module.Entry<DllCanUnloadNowFn>("DllCanUnloadNow"));
  EXPECT_TRUE(module.Entry<DllRegisterServerFn>("DllRegisterServer"));
  EXPECT_FALSE(module.Entry<DllUnregisterServerFn>("DllUnregisterServer"));
}

TEST_P(CriteriaModuleTest, CarriesItsStringsDialogAndTypeLibrary) {
  const CriteriaModule& m = GetParam();
  conformance::ModuleUnderTest module(m.file);
  const ModuleResources* r = module.Resources();
  ASSERT_TRUE(r);
  // at() throws when the id is absent, which fails the test as well.
  EXPECT_EQ(r->strings.at(5026), m.pageProgId);
  EXPECT_EQ(r->strings.at(5027), m.displayName);
  EXPECT_EQ(r->strings.at(5028), m.pageCaption);
  ASSERT_TRUE(r->typeLib);
  EXPECT_EQ(GuidToString(r->typeLib->libid), m.typeLib);
  EXPECT_EQ(r->typeLib->name, m.libraryName);
  EXPECT_EQ(r->typeLib->major, 4);
  ASSERT_EQ(r->dialogs.count(149), 1u);
  const DialogTemplate& d = r->dialogs.at(149);
  EXPECT_EQ(d.cx, 278);
  EXPECT_EQ(d.cy, 135);
  std::set<UINT> ids;
  std::vector<std::string> labels;
  for (const DialogControlTemplate& c : d.controls) {
    // 0xFFFF is the id that controls without one of their own share, so it may occur many times
    // and is left out of the set.
    if (c.id != 0xFFFF) ids.insert(c.id);
    // Chosen by window class and not by id, so 1084 and 1085 land in both ids and labels. The
    // vector comparison checks the order too.
    if (c.className == "STATIC") labels.push_back(c.text);
  }
  EXPECT_EQ(ids, kPageControls);
  EXPECT_EQ(labels, m.labels);
}

TEST_P(CriteriaModuleTest, RegistersObjectTypeLibraryAndPage) {
  const CriteriaModule& m = GetParam();
  conformance::ModuleUnderTest module(m.file);
  auto registerServer = module.Entry<DllRegisterServerFn>("DllRegisterServer");
  ASSERT_TRUE(registerServer);
  ASSERT_EQ(registerServer(), S_OK);
  Registry& r = Registry::Instance();
  const std::string path = conformance::ModulePath(m.file);
  EXPECT_EQ(r.GetValue(Key(std::string(m.progId) + "\\CLSID")), m.objectClsid);
  EXPECT_EQ(r.GetValue(Key(std::string("CLSID\\") + m.objectClsid + "\\InprocServer32")), path);
  EXPECT_EQ(r.GetValue(Key(std::string("CLSID\\") + m.pageClsid + "\\InprocServer32")), path);
  EXPECT_EQ(r.GetValue(Key(std::string("CLSID\\") + m.pageClsid)), m.pageProgId);
  // Below the library id the key names version, locale and platform; 4.0 goes with the major
  // version 4 expected in the resources.
  EXPECT_EQ(r.GetValue(Key(std::string("TypeLib\\") + m.typeLib + "\\4.0\\0\\win32")), path);
}

TEST_P(CriteriaModuleTest, ObjectByProgIdNamesItsPageAndHoldsTheModule) {
  const CriteriaModule& m = GetParam();
  conformance::ModuleUnderTest module(m.file);
  auto registerServer = module.Entry<DllRegisterServerFn>("DllRegisterServer");
  auto canUnloadNow = module.Entry<DllCanUnloadNowFn>("DllCanUnloadNow");
  ASSERT_TRUE(registerServer && canUnloadNow);
  ASSERT_EQ(registerServer(), S_OK);
  EXPECT_EQ(canUnloadNow(), S_OK);
  CLSID clsid;
  ASSERT_EQ(CLSIDFromProgID(m.progId, &clsid), S_OK);
  // Declared after module, so that when an assertion returns early the references are released
  // before the module is deleted.
  ComPtr<ICriteriaLiterals> criteria;
  ASSERT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, ICriteriaLiterals::iid,
                             criteria.PutVoid()),
            S_OK);
  SHORT fields = 0;
  ASSERT_EQ(criteria->GetFieldCount(&fields), S_OK);
  EXPECT_EQ(fields, m.fields);
  // S_OK before the creation and S_FALSE after it tie the change to this one object.
  EXPECT_EQ(canUnloadNow(), S_FALSE);

  ComPtr<ISpecifyPropertyPages> pages = QueryAs<ISpecifyPropertyPages>(criteria.Get());
  ASSERT_TRUE(pages);
  CAUUID ids{};
  ASSERT_EQ(pages->GetPages(&ids), S_OK);
  ASSERT_EQ(ids.cElems, 1u);
  EXPECT_EQ(GuidToString(ids.pElems[0]), m.pageClsid);
  ComPtr<IPropertyPage> page;
  ASSERT_EQ(CoCreateInstance(ids.pElems[0], nullptr, CLSCTX_INPROC_SERVER, IPropertyPage::iid,
                             page.PutVoid()),
            S_OK);
  // The caller owns the array that GetPages allocated; it is freed only after the last use of
  // pElems[0].
  CoTaskMemFree(ids.pElems);
  PROPPAGEINFO info;
  ASSERT_EQ(page->GetPageInfo(&info), S_OK);
  EXPECT_EQ(info.title, m.pageCaption);
  // pages and criteria are two references to one object, so both must go before it can die. Only
  // the page is left then, and S_FALSE shows that it holds the module by itself.
  pages.Reset();
  criteria.Reset();
  EXPECT_EQ(canUnloadNow(), S_FALSE);
  page.Reset();
  EXPECT_EQ(canUnloadNow(), S_OK);
}

INSTANTIATE_TEST_SUITE_P(Editions, CriteriaModuleTest, ::testing::Values(kKvrCriteria, kPlxCriteria),
                         [](const auto& info) {
                           // Test names may not hold a dot, so the extension is cut off: the first
                           // 11 characters of "KvrCriteria.so" are "KvrCriteria".
                           return std::string(info.param.file).substr(0, 11);
                         });

}  // namespace
