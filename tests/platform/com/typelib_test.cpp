/*
 * Checks how a type library is entered in the registry, found again, loaded from its module and
 * removed. Registration turns a TypeLibDescription and a module path into keys for the library and
 * its interfaces; loading goes from those keys to the path, and from the loaded module to the
 * description in its resources. A load therefore needs both a registered version and a module that
 * carries the same library. The tests share one process-wide registry, which is cleared around
 * each of them.
 */
#include "platform/com/typelib.h"

#include <gtest/gtest.h>

#include "platform/com/bstr.h"
#include "platform/com/registry.h"
#include "platform/win/resources.h"

namespace {

constexpr GUID kLib = MakeGuid("AFC00A42-5AAA-11D1-AF96-0000C05D020D");
constexpr IID kDispatchItf = MakeGuid("AFC00A43-5AAA-11D1-AF96-0000C05D020D");
constexpr IID kEventItf = MakeGuid("AFC00A44-5AAA-11D1-AF96-0000C05D020D");
// Belongs to no interface of the sample library. It serves once as another library's interface and
// once as the id of a different library.
constexpr IID kForeignItf = MakeGuid("AFC00A47-5AAA-11D1-AF96-0000C05D020D");

// Returns a fresh description on each call, so a test can change its version, id or interfaces
// without touching the others. The version is left at its default, which the tests expect to come
// out as 1.0.
TypeLibDescription SampleLibrary() {
  TypeLibDescription lib;
  lib.libid = kLib;
  lib.name = "PlxZoneLib";
  lib.helpString = "Orvo PLX ActiveX Control Module";
  lib.helpFile = "PlxZone.hlp";
  lib.interfaces.push_back({kDispatchItf, "_DPlxZone", "Dispatch interface", true, {}});
  lib.interfaces.push_back({kEventItf, "_DPlxZoneEvents", "Event interface", true, {}});
  return lib;
}

// The root of all versions of the library; the versions are subkeys such as "\\1.0".
std::string LibKey() { return std::string(HKCR) + "\\TypeLib\\" + GuidToString(kLib); }
std::string ItfKey(REFIID iid) { return std::string(HKCR) + "\\Interface\\" + GuidToString(iid); }

class TypeLibTest : public ::testing::Test {
 protected:
  // The registry is a singleton, so entries left by an earlier test would make a lookup succeed
  // that ought to fail.
  void SetUp() override {
    reg.Open("");
    reg.Clear();
  }
  void TearDown() override { reg.Clear(); }
  Registry& reg = Registry::Instance();
};

TEST_F(TypeLibTest, RegisterWritesLibraryAndInterfaces) {
  // Without a help directory the module's own directory is entered, here /opt/modules.
  ASSERT_EQ(RegisterTypeLib(SampleLibrary(), "/opt/modules/PlxZone.so", nullptr), S_OK);
  EXPECT_EQ(reg.GetValue(LibKey() + "\\1.0"), "Orvo PLX ActiveX Control Module");
  EXPECT_EQ(reg.GetValue(LibKey() + "\\1.0\\0\\win32"), "/opt/modules/PlxZone.so");
  EXPECT_EQ(reg.GetValue(LibKey() + "\\1.0\\FLAGS"), "0");
  EXPECT_EQ(reg.GetValue(LibKey() + "\\1.0\\HELPDIR"), "/opt/modules");
  // Both interfaces must lead back to the library by id and by version.
  for (IID iid : {kDispatchItf, kEventItf}) {
    EXPECT_EQ(reg.GetValue(ItfKey(iid) + "\\ProxyStubClsid32"),
              "{00020420-0000-0000-C000-000000000046}");
    EXPECT_EQ(reg.GetValue(ItfKey(iid) + "\\TypeLib"), GuidToString(kLib));
    EXPECT_EQ(reg.GetValue(ItfKey(iid) + "\\TypeLib", "Version"), "1.0");
  }
  EXPECT_EQ(reg.GetValue(ItfKey(kDispatchItf)), "_DPlxZone");
  // Registering again leaves the same entries.
  auto before = reg.Entries(true);
  // Same library and path, but now with a help directory, which has to replace the derived one.
  ASSERT_EQ(RegisterTypeLib(SampleLibrary(), "/opt/modules/PlxZone.so", "/help"), S_OK);
  auto after = reg.Entries(true);
  // The number of entries is compared and not their content, because HELPDIR differs on purpose.
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(reg.GetValue(LibKey() + "\\1.0\\HELPDIR"), "/help");
  EXPECT_EQ(RegisterTypeLib(SampleLibrary(), "", nullptr), E_INVALIDARG);
}

TEST_F(TypeLibTest, UnregisterRemovesOnlyWhatBelongsToTheLibrary) {
  ASSERT_EQ(RegisterTypeLib(SampleLibrary(), "/m/PlxZone.so", nullptr), S_OK);
  // An interface of another library stays.
  reg.SetValue(ItfKey(kForeignItf), "", "_DOther");
  // The id of some other library, which is what sets this interface apart from those to be
  // removed.
  reg.SetValue(ItfKey(kForeignItf) + "\\TypeLib", "", "{00000000-0000-0000-0000-000000000001}");
  TypeLibDescription v2 = SampleLibrary();
  v2.major = 2;
  // With no interfaces of its own, version 2 leaves the interface keys as version 1 wrote them, so
  // removing version 1 must take them away.
  v2.interfaces.clear();
  ASSERT_EQ(RegisterTypeLib(v2, "/m/PlxZone2.so", nullptr), S_OK);

  ASSERT_EQ(UnRegisterTypeLib(kLib, 1, 0, 0, SYS_WIN32), S_OK);
  EXPECT_FALSE(reg.KeyExists(LibKey() + "\\1.0"));
  EXPECT_TRUE(reg.KeyExists(LibKey() + "\\2.0"));  // another version is left
  EXPECT_FALSE(reg.KeyExists(ItfKey(kDispatchItf)));
  EXPECT_FALSE(reg.KeyExists(ItfKey(kEventItf)));
  EXPECT_TRUE(reg.KeyExists(ItfKey(kForeignItf)));
  // Version 2 is still there, but the removal asks for an exact version, and that one is gone.
  EXPECT_EQ(UnRegisterTypeLib(kLib, 1, 0, 0, SYS_WIN32), TYPE_E_LIBNOTREGISTERED);

  ASSERT_EQ(UnRegisterTypeLib(kLib, 2, 0, 0, SYS_WIN32), S_OK);
  EXPECT_FALSE(reg.KeyExists(LibKey()));  // no version left
}

TEST_F(TypeLibTest, LoadNeedsARegisteredLibrary) {
  // A pointer that is not null and is never dereferenced: it shows that a failed load sets the
  // output to null.
  ITypeLib* lib = reinterpret_cast<ITypeLib*>(1);
  EXPECT_EQ(LoadRegTypeLib(kLib, 1, 0, 0, &lib), TYPE_E_LIBNOTREGISTERED);
  EXPECT_EQ(lib, nullptr);
  EXPECT_EQ(LoadRegTypeLib(kLib, 1, 0, 0, nullptr), E_POINTER);
  // The path leads to no file, so the version lookup can succeed while loading still fails; this
  // separates the two error codes.
  ASSERT_EQ(RegisterTypeLib(SampleLibrary(), "/no/such/module.so", nullptr), S_OK);
  EXPECT_EQ(LoadRegTypeLib(kLib, 2, 0, 0, &lib), TYPE_E_LIBNOTREGISTERED);  // other major
  EXPECT_EQ(LoadRegTypeLib(kLib, 1, 1, 0, &lib), TYPE_E_LIBNOTREGISTERED);  // newer minor
  EXPECT_EQ(LoadRegTypeLib(kLib, 1, 0, 0, &lib), TYPE_E_CANTLOADLIBRARY);
}

// The platform library stands in for a module: it is loaded, so the lookup
// finds its handle and the description registered for it.
class TypeLibFromModuleTest : public TypeLibTest {
 protected:
  // The base class clears the registry first. An ASSERT that fails here keeps the test body from
  // running without a path.
  void SetUp() override {
    TypeLibTest::SetUp();
    module = ModuleFromAddress(reinterpret_cast<const void*>(&SysAllocString));
    path = GetModuleFileName(module);
    ASSERT_FALSE(path.empty());
  }
  void TearDown() override {
    // The handle stays valid for the whole process, so resources left on it would let a later test
    // load a library where it expects none.
    UnregisterModuleResources(module);
    TypeLibTest::TearDown();
  }
  HINSTANCE module = nullptr;
  std::string path;
};

TEST_F(TypeLibFromModuleTest, LoadReadsTheModulesDescription) {
  // Static, because the module's resources are registered by pointer and stay registered until
  // TearDown, after the locals of this body are gone.
  static const TypeLibDescription description = SampleLibrary();
  static ModuleResources resources;
  resources.typeLib = &description;
  ASSERT_EQ(RegisterTypeLib(description, path, nullptr), S_OK);
  // Without resources the module holds no library.
  ITypeLib* lib = nullptr;
  EXPECT_EQ(LoadRegTypeLib(kLib, 1, 0, 0, &lib), TYPE_E_CANTLOADLIBRARY);
  RegisterModuleResources(module, &resources);
  // The locale differs from the 0 used before, and the library is found all the same.
  ASSERT_EQ(LoadRegTypeLib(kLib, 1, 0, 0x409, &lib), S_OK);
  ASSERT_NE(lib, nullptr);
  EXPECT_EQ(lib->Description().name, "PlxZoneLib");
  ASSERT_EQ(lib->Description().interfaces.size(), 2u);
  EXPECT_EQ(lib->Description().interfaces[0].iid, kDispatchItf);
  // Gives back the reference that the load handed out.
  lib->Release();
}

TEST_F(TypeLibFromModuleTest, ModuleWithADifferentLibraryIsRefused) {
  static TypeLibDescription other = SampleLibrary();
  // Only the id differs. The registry leads to this module for kLib, so the refusal comes from
  // comparing ids after loading.
  other.libid = kForeignItf;
  static ModuleResources resources;
  resources.typeLib = &other;
  RegisterModuleResources(module, &resources);
  ASSERT_EQ(RegisterTypeLib(SampleLibrary(), path, nullptr), S_OK);
  ITypeLib* lib = nullptr;
  EXPECT_EQ(LoadRegTypeLib(kLib, 1, 0, 0, &lib), TYPE_E_CANTLOADLIBRARY);
}

}  // namespace
