/*
 * Zone controls and property pages are entered in the host's lists in the registry and taken out
 * again, with each result read back through the Registry singleton. A zone's subkey is named by
 * its ProgID and holds version values, while a page's is named by its class id in text form and
 * holds a caption id. Both tests share the one registry instance, so the fixture empties it around
 * each of them.
 */
#include "platform/tlx/host_registration.h"

#include <gtest/gtest.h>

#include "platform/com/registry.h"

namespace {

class HostRegistrationTest : public ::testing::Test {
 protected:
  void SetUp() override { Registry::Instance().Clear(); }
  void TearDown() override { Registry::Instance().Clear(); }
};

TEST_F(HostRegistrationTest, ZonesAreListedByProgIdWithTheirNumbers) {
  Registry& r = Registry::Instance();
  const std::string key = std::string(kHostZoneListKey) + "\\KvrZone.Kvr2Ctrl.1";
  EXPECT_TRUE(TLX_RegisterOVZoneCtrl("KvrZone.Kvr2Ctrl.1", 1, 0));
  // Registering the same ProgID again must succeed and reuse its key: SubKeys below still lists it
  // once.
  EXPECT_TRUE(TLX_RegisterOVZoneCtrl("KvrZone.Kvr2Ctrl.1", 1, 0));
  EXPECT_EQ(r.GetValue(key, "MajorVersion"), "1");
  EXPECT_EQ(r.GetValue(key, "MinorVersion"), "0");
  EXPECT_EQ(r.SubKeys(kHostZoneListKey), std::vector<std::string>{"KvrZone.Kvr2Ctrl.1"});
  EXPECT_TRUE(TLX_UnRegisterOVZoneCtrl("KvrZone.Kvr2Ctrl.1"));
  EXPECT_FALSE(r.KeyExists(key));
  EXPECT_TRUE(TLX_UnRegisterOVZoneCtrl("KvrZone.Kvr2Ctrl.1")) << "already gone";
  // The ProgID names the subkey, so an empty or null one is refused.
  EXPECT_FALSE(TLX_RegisterOVZoneCtrl("", 1, 0));
  EXPECT_FALSE(TLX_RegisterOVZoneCtrl(nullptr, 1, 0));
}

TEST_F(HostRegistrationTest, PagesAreListedByClassId) {
  const CLSID page = MakeGuid("AFC00A46-5AAA-11D1-AF96-0000C05D020D");
  const std::string key = std::string(kHostPageListKey) + "\\" + GuidToString(page);
  EXPECT_TRUE(TLX_RegisterOVPropertyPage(page, 200));
  EXPECT_EQ(Registry::Instance().GetValue(key, "CaptionId"), "200");
  EXPECT_TRUE(TLX_UnRegisterOVPropertyPage(page));
  EXPECT_FALSE(Registry::Instance().KeyExists(key));
}

}  // namespace
