/*
 * Checks that a module's strings and dialog templates can be looked up by id only while its
 * resources are registered, and that a missing id or module gives an empty string or null.
 */
#include "platform/win/resources.h"

#include <gtest/gtest.h>

namespace {

TEST(ModuleResourcesTest, StringsAndDialogsByModule) {
  static int anchor;  // any address stands for a module handle here
  HINSTANCE module = reinterpret_cast<HINSTANCE>(&anchor);
  ModuleResources resources;
  resources.strings[101] = "合同";
  resources.dialogs[140] = DialogTemplate{140, "Code", 0, 200, 100, {}};

  EXPECT_EQ(FindModuleResources(module), nullptr);
  EXPECT_EQ(LoadResourceString(module, 101), "");
  // The registry hands back this very pointer, so `resources` must outlive the registration; it is
  // unregistered before the local goes.
  RegisterModuleResources(module, &resources);
  EXPECT_EQ(FindModuleResources(module), &resources);
  EXPECT_EQ(LoadResourceString(module, 101), "合同");
  EXPECT_EQ(LoadResourceString(module, 102), "");
  ASSERT_NE(FindDialogTemplate(module, 140), nullptr);
  EXPECT_EQ(FindDialogTemplate(module, 140)->caption, "Code");
  EXPECT_EQ(FindDialogTemplate(module, 141), nullptr);
  UnregisterModuleResources(module);
  EXPECT_EQ(FindDialogTemplate(module, 140), nullptr);
}

}  // namespace
