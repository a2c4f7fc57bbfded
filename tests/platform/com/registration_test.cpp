/*
 * Registers control, property page and object classes, then reads the resulting keys back from the
 * process-wide Registry. The expected server path is that of the module the test itself runs in,
 * looked up once in SetUp. Since all registrations land in the same store, the fixture empties it
 * before and after each case. The failure and removal cases check what is absent as well as what
 * is present.
 */
#include "platform/com/registration.h"

#include <gtest/gtest.h>

#include "platform/com/registry.h"

namespace {

// The three ids differ only in the last digit of the first field (45, 46, 42), so a mixed-up
// argument shows as a wrong key or value.
constexpr CLSID kControl = MakeGuid("AFC00A45-5AAA-11D1-AF96-0000C05D020D");
constexpr CLSID kPage = MakeGuid("AFC00A46-5AAA-11D1-AF96-0000C05D020D");
constexpr GUID kLib = MakeGuid("AFC00A42-5AAA-11D1-AF96-0000C05D020D");
constexpr const char* kProgId = "PlxZone.Plx2Ctrl.1";

// Key of a class below HKCR; GuidToString supplies the braces and upper-case digits.
std::string ClassKey(REFCLSID c) { return std::string(HKCR) + "\\CLSID\\" + GuidToString(c); }

class RegistrationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Open comes before Clear: changes are saved at once, so clearing first would also empty a
    // file that was still attached.
    reg.Open("");
    reg.Clear();
    path = GetModuleFileName(ThisModuleInstance());
    // An empty path would leave the InprocServer32 checks without meaning; a fatal failure in
    // SetUp skips the test body.
    ASSERT_FALSE(path.empty());
  }
  void TearDown() override { reg.Clear(); }
  // The checks in ControlClassEntries depend on these numbers: the bitmap index 1, the status bits
  // 0x20191 and the library version 1, 0.
  BOOL RegisterControl() {
    return RegisterControlClass(ThisModuleInstance(), kControl, kProgId, "Orvo Plx2 Control", 1,
                                "Apartment", 0x20191, kLib, 1, 0);
  }
  Registry& reg = Registry::Instance();
  std::string path;
};

TEST_F(RegistrationTest, ControlClassEntries) {
  ASSERT_TRUE(RegisterControl());
  const std::string key = ClassKey(kControl);
  EXPECT_EQ(reg.GetValue(key), "Orvo Plx2 Control");
  EXPECT_EQ(reg.GetValue(key + "\\InprocServer32"), path);
  EXPECT_EQ(reg.GetValue(key + "\\InprocServer32", "ThreadingModel"), "Apartment");
  EXPECT_EQ(reg.GetValue(key + "\\ProgID"), kProgId);
  // This key carries no expected value; its existence is what matters.
  EXPECT_TRUE(reg.KeyExists(key + "\\Control"));
  // The module path and the bitmap index, joined by a comma and a space.
  EXPECT_EQ(reg.GetValue(key + "\\ToolboxBitmap32"), path + ", 1");
  EXPECT_EQ(reg.GetValue(key + "\\MiscStatus"), "0");
  // Status bits are stored as decimal text: 0x20191 is 131072 + 401 = 131473. The parent key holds
  // "0".
  EXPECT_EQ(reg.GetValue(key + "\\MiscStatus\\1"), "131473");
  EXPECT_EQ(reg.GetValue(key + "\\TypeLib"), GuidToString(kLib));
  EXPECT_EQ(reg.GetValue(key + "\\Version"), "1.0");
  EXPECT_EQ(reg.GetValue(std::string(HKCR) + "\\" + kProgId), "Orvo Plx2 Control");
  // The link runs both ways: the class key names the ProgID, and the ProgID key leads back to the
  // class id.
  EXPECT_EQ(reg.GetValue(std::string(HKCR) + "\\" + kProgId + "\\CLSID"), GuidToString(kControl));
  // Registering twice leaves the same entries.
  auto once = reg.Entries(true);
  ASSERT_TRUE(RegisterControl());
  // Includes keys without values, so a stray empty key from the second run would change the size.
  auto twice = reg.Entries(true);
  // Fatal, because the loop uses one index for both lists. Entries come sorted, so equal positions
  // hold the same key.
  ASSERT_EQ(once.size(), twice.size());
  for (size_t i = 0; i < once.size(); ++i) EXPECT_EQ(once[i].value, twice[i].value);
}

TEST_F(RegistrationTest, PageAndObjectClasses) {
  ASSERT_TRUE(RegisterPropertyPageClass(ThisModuleInstance(), kPage, "Orvo Plx2 Property Page",
                                        "Apartment"));
  EXPECT_EQ(reg.GetValue(ClassKey(kPage)), "Orvo Plx2 Property Page");
  EXPECT_EQ(reg.GetValue(ClassKey(kPage) + "\\InprocServer32"), path);
  EXPECT_EQ(reg.GetValue(ClassKey(kPage) + "\\InprocServer32", "ThreadingModel"), "Apartment");
  // A property page is found by class id alone and gets no ProgID.
  EXPECT_FALSE(reg.KeyExists(ClassKey(kPage) + "\\ProgID"));

  ASSERT_TRUE(
      RegisterObjectClass(ThisModuleInstance(), kControl, "PlxCriteria.Criteria.40", kLib, 4, 0));
  EXPECT_EQ(reg.GetValue(ClassKey(kControl) + "\\InprocServer32"), path);
  EXPECT_EQ(reg.GetValue(ClassKey(kControl) + "\\ProgID"), "PlxCriteria.Criteria.40");
  EXPECT_EQ(reg.GetValue(ClassKey(kControl) + "\\TypeLib"), GuidToString(kLib));
  EXPECT_EQ(reg.GetValue(std::string(HKCR) + "\\PlxCriteria.Criteria.40\\CLSID"),
            GuidToString(kControl));
}

TEST_F(RegistrationTest, AnUnknownModuleRegistersNothing) {
  // One byte past a real handle: not null, yet no loaded module. The two calls with nullptr cover
  // the other way to have no module path.
  HINSTANCE bogus = reinterpret_cast<HINSTANCE>(reinterpret_cast<char*>(ThisModuleInstance()) + 1);
  EXPECT_FALSE(RegisterControlClass(bogus, kControl, kProgId, "x", 1, "Apartment", 0, kLib, 1, 0));
  EXPECT_FALSE(RegisterPropertyPageClass(nullptr, kPage, "x", "Apartment"));
  EXPECT_FALSE(RegisterObjectClass(nullptr, kControl, "A.B.1", kLib, 1, 0));
  // With true, keys without values are listed too, so a half-finished registration that made only
  // a bare key would be caught.
  EXPECT_TRUE(reg.Entries(true).empty());
}

TEST_F(RegistrationTest, UnregisterRemovesClassAndProgId) {
  ASSERT_TRUE(RegisterControl());
  ASSERT_TRUE(RegisterPropertyPageClass(ThisModuleInstance(), kPage, "Page", "Apartment"));
  ASSERT_TRUE(UnregisterClass(kControl, kProgId));
  EXPECT_FALSE(reg.KeyExists(ClassKey(kControl)));
  EXPECT_FALSE(reg.KeyExists(std::string(HKCR) + "\\" + kProgId));
  // Removing the control must not touch its neighbour under CLSID.
  EXPECT_TRUE(reg.KeyExists(ClassKey(kPage)));
  // Null stands for a class that has no ProgID; only the class key is removed.
  ASSERT_TRUE(UnregisterClass(kPage, nullptr));
  EXPECT_FALSE(reg.KeyExists(ClassKey(kPage)));
  // Already gone is still removed.
  EXPECT_TRUE(UnregisterClass(kPage, nullptr));
  // Registry::DeleteKey returns false for a missing key, but UnregisterClass must treat that as
  // done, so it can be repeated.
  EXPECT_TRUE(UnregisterClass(kControl, kProgId));
}

}  // namespace
