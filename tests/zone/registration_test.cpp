// DllRegisterServer and DllUnregisterServer stop at the type library: when
// it cannot be registered or unregistered, the classes are not touched.
#include "resources/zone/zone_resources.h"
#include "tests/common/refused_class_factory.h"
#include "tests/common/zone_texts.h"
#include "tests/zone/zone_fixture.h"

MODULE_EXPORT HRESULT DllRegisterServer();
MODULE_EXPORT HRESULT DllUnregisterServer();

namespace zone_test {
namespace {

std::string ControlKey() {
  return std::string(HKCR) + "\\CLSID\\" + GuidToString(zone_texts::kUnderTest.controlClsid);
}

class RegistrationTest : public ::testing::Test {
 protected:
  // The registry is a single object shared by the whole process. Keys left by another test would
  // break the check that no entries exist.
  void SetUp() override { Registry::Instance().Clear(); }
  void TearDown() override {
    // The first test takes the module's resources away. Restoring them here works even when an
    // assertion ends a test early.
    RegisterModuleResources(ThisModuleInstance(), &ZoneModuleResources());
    Registry::Instance().Clear();
  }
};

TEST_F(RegistrationTest, WithoutItsTypeLibraryNoClassIsRegistered) {
  UnregisterModuleResources(ThisModuleInstance());
  EXPECT_EQ(DllRegisterServer(), SELFREG_E_TYPELIB);
  EXPECT_FALSE(Registry::Instance().KeyExists(ControlKey()));
  EXPECT_TRUE(Registry::Instance().Entries(true).empty());
}

TEST_F(RegistrationTest, UnregisteringWithoutTheLibraryLeavesTheClasses) {
  ASSERT_EQ(DllRegisterServer(), S_OK);
  // Removes the library directly, so that DllUnregisterServer fails at its library step while the
  // class keys just written are still there to check.
  ASSERT_EQ(UnRegisterTypeLib(zone_texts::kUnderTest.typeLib, 1, 0, 0, SYS_WIN32), S_OK);
  EXPECT_EQ(DllUnregisterServer(), SELFREG_E_TYPELIB);
  EXPECT_TRUE(Registry::Instance().KeyExists(ControlKey()));
  EXPECT_EQ(Registry::Instance().GetValue(ControlKey() + "\\InprocServer32"),
            GetModuleFileName(ThisModuleInstance()));
}

TEST_F(RegistrationTest, AClassThatCannotBeRegisteredOrRemovedAnswersSelfRegClass) {
  test_host::RefusedClassFactory refused;
  // 0x80040201 is SELFREG_E_CLASS, which tells a failure in the classes from one in the type
  // library.
  EXPECT_EQ(DllRegisterServer(), HRESULT(0x80040201));
  EXPECT_EQ(DllUnregisterServer(), HRESULT(0x80040201));
}

}  // namespace
}  // namespace zone_test
