// The attach modules as the host meets them: loaded by path, registered and
// unregistered, asked for their page by class id, and asked whether they
// may unload. Both editions register one class, so the last one wins.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/com/creation.h"
#include "platform/com/ole.h"
#include "platform/com/registry.h"
#include "platform/tlx/host_registration.h"
#include "platform/win/resources.h"
#include "tests/conformance/module_under_test.h"

namespace {

constexpr const char* kPageClsid = "{F603F9C0-85A8-11D0-B48C-0000C05E020D}";

struct AttachModule {
  const char* file;
  // The module's whole string table: it is compared map against map, so an extra string fails as
  // well as a missing one. String 2 is also expected as the page's title and 5007 as its caption
  // in the host's page list.
  std::map<UINT, std::string> strings;
  const char* selectCaption;
  const char* contactLabel;
};

const AttachModule kKvrAttach{
    "KvrAttach.so",
    {{1, "RIRIZI.CActionOppPage"},
     {2, "合同(&O)"},
     {11, "<< 无附加的合同 >>"},
     {12, "<< 无合同联接 >>"},
     {13, "KVR设置丢失或不正确。请检查注册文件，做适当的改变。"},
     {14, "FernlakeTidewell"},
     {15, "活动项没有附加在任何合同上。\n\n您希望附加这个活动项到任何商机吗?"},
     {5007, "附加的合同"}},
    "选择合同",
    "合同"};
const AttachModule kPlxAttach{
    "PlxAttach.so",
    {{1, "RIRIZI.CActionOppPage"},
     {2, "项目(&O)"},
     {11, "<< 无附加的项目 >>"},
     {12, "<< 无项目联接 >>"},
     {13, "PLX设置丢失或不正确。请检查注册文件，做适当的改变。"},
     {14, "FernlakeTidewell"},
     {15, "活动项没有附加在任何项目上。\n\n您希望附加这个活动项到任何项目吗?"},
     {5007, "附加的项目"}},
    "选择项目",
    "项目"};

// The page's dialog 7077, the same in both editions.
const std::map<UINT, std::string> kPageTexts = {
    {1027, "Contact Name"}, {1031, "Company Name"}, {1028, "Branch Name"}, {1029, "类型:"},
    {1030, "----"},         {1038, "销售代表:"},    {1039, "----"},        {1024, "阶段:"},
    {1041, "----"},         {1025, "预测结束日:"},  {1043, "----"},        {1022, "状态:"},
    {1045, "----"},         {1052, "潜在销售额:"},  {1053, "----"},        {1023, "评级:"},
    {1056, "----"},         {1103, ""},             {1003, "选择(&S)..."}, {1004, "清除(&e)"},
    {1005, "创建(&N)..."}};

using conformance::Key;

std::map<UINT, std::string> ControlTexts(const DialogTemplate& d) {
  std::map<UINT, std::string> texts;
  // Keyed by control id, so the order of the controls in the template does not matter to the
  // comparison.
  for (const DialogControlTemplate& c : d.controls) texts[c.id] = c.text;
  return texts;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// AttachModule; failures then show the file name instead of the bytes of the struct.
void PrintTo(const AttachModule& m, std::ostream* os) { *os << m.file; }

// The registry is one object shared by the tests in the process. Clearing it on both sides keeps
// one edition's keys from answering for the other's, and leaves nothing behind when an assertion
// ends a test early.
class AttachModuleTest : public ::testing::TestWithParam<AttachModule> {
 protected:
  void SetUp() override { Registry::Instance().Clear(); }
  void TearDown() override { Registry::Instance().Clear(); }
};

TEST_P(AttachModuleTest, ExportsRegistrationAndItsRemoval) {
  conformance::ModuleUnderTest module(GetParam().file);
  EXPECT_TRUE(module.Entry<DllGetClassObjectFn>("DllGetClassObject"));
  EXPECT_TRUE(module.Entry<DllCanUnloadNowFn>("DllCanUnloadNow"));
  EXPECT_TRUE(module.Entry<DllRegisterServerFn>("DllRegisterServer"));
  EXPECT_TRUE(module.Entry<DllUnregisterServerFn>("DllUnregisterServer"));
}

TEST_P(AttachModuleTest, CarriesItsStringsAndDialogsAndNoTypeLibrary) {
  const AttachModule& m = GetParam();
  conformance::ModuleUnderTest module(m.file);
  const ModuleResources* r = module.Resources();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->strings, m.strings);
  EXPECT_FALSE(r->typeLib);
  // The count together with the two lookups below proves that 7077 and 129 are the only dialogs.
  // It is fatal, and the lookups use at(), which throws for an absent id.
  ASSERT_EQ(r->dialogs.size(), 2u);
  EXPECT_EQ(ControlTexts(r->dialogs.at(7077)), kPageTexts);
  const DialogTemplate& select = r->dialogs.at(129);
  EXPECT_EQ(select.caption, m.selectCaption);
  // Apart from the dialog's caption, the label 1028 is the only text here that differs between the
  // editions.
  const std::map<UINT, std::string> selectTexts = {
      {1, "确定"}, {2, "取消"}, {1028, m.contactLabel}, {1014, ""}, {1011, "..."},
      {3, "创建(&N)..."}, {1012, ""}};
  EXPECT_EQ(ControlTexts(select), selectTexts);
}

TEST_P(AttachModuleTest, RegistersThePageAndRemovesItAgain) {
  const AttachModule& m = GetParam();
  conformance::ModuleUnderTest module(m.file);
  auto registerServer = module.Entry<DllRegisterServerFn>("DllRegisterServer");
  auto unregisterServer = module.Entry<DllUnregisterServerFn>("DllUnregisterServer");
  // Fatal, because the next lines call through these pointers.
  ASSERT_TRUE(registerServer && unregisterServer);
  ASSERT_EQ(registerServer(), S_OK);
  Registry& r = Registry::Instance();
  const std::string cls = Key(std::string("CLSID\\") + kPageClsid);
  EXPECT_EQ(r.GetValue(cls), "RIRIZI.CActionOppPage");
  EXPECT_EQ(r.GetValue(cls + "\\InprocServer32"), conformance::ModulePath(m.file));
  const std::string hostPage = std::string(kHostPageListKey) + "\\" + kPageClsid;
  // The id is stored as decimal text, and the caption beside it has to be the string with that id.
  EXPECT_EQ(r.GetValue(hostPage, "CaptionId"), "5007");
  EXPECT_EQ(r.GetValue(hostPage, "Caption"), m.strings.at(5007));
  ASSERT_EQ(unregisterServer(), S_OK);
  // Both places are checked, since registration writes the class and the host's page list
  // separately.
  EXPECT_FALSE(r.KeyExists(cls));
  EXPECT_FALSE(r.KeyExists(hostPage));
  // Removing what is not there still answers S_OK.
  EXPECT_EQ(unregisterServer(), S_OK);
}

TEST_P(AttachModuleTest, MayUnloadOnlyWhileNoPageLives) {
  const AttachModule& m = GetParam();
  conformance::ModuleUnderTest module(m.file);
  auto registerServer = module.Entry<DllRegisterServerFn>("DllRegisterServer");
  auto canUnloadNow = module.Entry<DllCanUnloadNowFn>("DllCanUnloadNow");
  ASSERT_TRUE(registerServer && canUnloadNow);
  // CoCreateInstance finds the module through the registry, which SetUp has emptied, so
  // registering has to come first.
  ASSERT_EQ(registerServer(), S_OK);
  CLSID clsid;
  ASSERT_EQ(CLSIDFromString(kPageClsid, &clsid), S_OK);
  // Declared after the module, so the page is released first even when an assertion leaves the
  // test early; its code lives in that module.
  ComPtr<IPropertyPage> page;
  ASSERT_EQ(
      CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IPropertyPage::iid, page.PutVoid()),
      S_OK);
  PROPPAGEINFO info;
  ASSERT_EQ(page->GetPageInfo(&info), S_OK);
  EXPECT_EQ(info.title, m.strings.at(2));
  // S_FALSE is a success code too, so SUCCEEDED could not tell the two answers apart; the exact
  // values are compared.
  EXPECT_EQ(canUnloadNow(), S_FALSE);
  // Gives up the reference the test holds on the page; only then may the module answer S_OK.
  page.Reset();
  EXPECT_EQ(canUnloadNow(), S_OK);
}

INSTANTIATE_TEST_SUITE_P(Editions, AttachModuleTest, ::testing::Values(kKvrAttach, kPlxAttach),
                         [](const auto& info) {
                           // Nine characters cut "KvrAttach.so" down to "KvrAttach", since a test
                           // name may not hold the dot. A module with a longer or shorter name
                           // needs another length.
                           return std::string(info.param.file).substr(0, 9);
                         });

TEST(AttachModules, TheEditionRegisteredLastIsTheOneCreated) {
  // This test does not use the fixture, so it clears the registry itself, here and at the end.
  Registry::Instance().Clear();
  conformance::ModuleUnderTest kvr("KvrAttach.so");
  conformance::ModuleUnderTest plx("PlxAttach.so");
  auto registerKvr = kvr.Entry<DllRegisterServerFn>("DllRegisterServer");
  auto registerPlx = plx.Entry<DllRegisterServerFn>("DllRegisterServer");
  ASSERT_TRUE(registerKvr && registerPlx);
  const std::string server = Key(std::string("CLSID\\") + kPageClsid + "\\InprocServer32");
  // Registers one edition, then the other, then the first again. Each is thus seen to replace the
  // other, which rules out that the first entry stays or that one edition is preferred. Both
  // modules are loaded throughout, so it is the registered path that decides and not which module
  // is present.
  ASSERT_EQ(registerPlx(), S_OK);
  ASSERT_EQ(registerKvr(), S_OK);
  EXPECT_EQ(Registry::Instance().GetValue(server), conformance::ModulePath("KvrAttach.so"));
  ASSERT_EQ(registerPlx(), S_OK);
  EXPECT_EQ(Registry::Instance().GetValue(server), conformance::ModulePath("PlxAttach.so"));
  Registry::Instance().Clear();
}

}  // namespace
