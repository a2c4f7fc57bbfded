// The control modules (the list zones and the funnel charts) as the host
// meets them: loaded by path, registered and unregistered, asked for
// objects, and asked whether they may unload.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/com/creation.h"
#include "platform/com/dispatch.h"
#include "platform/com/ole.h"
#include "platform/com/registry.h"
#include "platform/com/typelib.h"
#include "platform/tlx/host_registration.h"
#include "platform/win/resources.h"
#include "tests/conformance/module_under_test.h"

namespace {

// Each parameterised case takes one row of expected strings, loads the module that row names and
// compares the module's behaviour with the row. Loading gives a Loaded object with the four entry
// points; registration through them writes to the Registry singleton, which later steps read back
// or use to find libraries and objects. Because that singleton is shared by the whole test
// program, the fixture clears it before and after each case. The closing test needs two modules
// side by side, so it stands outside the fixture and does its own clearing.
struct ZoneModule {
  const char* file;
  const char* controlClsid;
  const char* progId;
  const char* typeName;
  const char* typeLib;
  const char* dispatchIid;
  const char* pageTypeName;
  const char* description;
  const char* libraryHelp;
  const char* libraryName;
  const char* helpFile;
  const char* dispatchName;
  const char* pageClsid;
  const char* pageCaption;
  const char* fileVersion;
  const char* descriptiveName;
  bool listZone;  // the list zone's modules carry the tool-bar keyword
};

// Both list zone rows name this one page class, while each funnel row has a page class of its own.
// The last test depends on the sharing.
const char* const kZonePageClsid = "{AFC00A46-5AAA-11D1-AF96-0000C05D020D}";

// The rows are filled by position, so the strings must stay in the order of the struct's fields.
// Nearly all fields are plain strings, and two swapped by mistake would still compile and only
// show up as failed comparisons.
const ZoneModule kKvrZone{"KvrZone.so",
                          "{AFC00A45-5AAA-11D1-AF96-0000C05D0202}",
                          "KvrZone.Kvr2Ctrl.1",
                          "ZD Kvr2 Control",
                          "{AFC00A42-5AAA-11D1-AF96-0000C05D020E}",
                          "{AFC00A43-5AAA-11D1-AF96-0000C05D020F}",
                          "ZD Kvr2 Property Page",
                          "Kvr2 ActiveX Control Module",
                          "Orvo KVR ActiveX Control Module",
                          "KvrZoneLib",
                          "KvrZone.hlp",
                          "_DKvrZone",
                          kZonePageClsid,
                          "General",
                          "7.1.6.84",
                          "My Opportunities",
                          true};
const ZoneModule kPlxZone{"PlxZone.so",
                          "{AFC00A45-5AAA-11D1-AF96-0000C05D020D}",
                          "PlxZone.Plx2Ctrl.1",
                          "Orvo Plx2 Control",
                          "{AFC00A42-5AAA-11D1-AF96-0000C05D020D}",
                          "{AFC00A43-5AAA-11D1-AF96-0000C05D020D}",
                          "Orvo Plx2 Property Page",
                          "Plx2 ActiveX Control Module",
                          "Orvo PLX ActiveX Control Module",
                          "PlxZoneLib",
                          "PlxZone.hlp",
                          "_DPlxZone",
                          kZonePageClsid,
                          "General",
                          "7.1.6.84",
                          "My Opportunities",
                          true};
// The funnel rows differ from the zone rows in more than identifiers: they have another file
// version, a Chinese page caption and listZone false, which skips the check of string 40000.
const ZoneModule kKvrFunnel{"KvrFunnel.so",
                            "{024B561D-E8FE-11D1-9BCD-00104B278B7C}",
                            "KvrFunnel.KvrFunnelCtrl.1",
                            "KvrFunnel Control",
                            "{024B561A-E8FE-11D1-9BCD-00104B278B7C}",
                            "{024B561B-E8FE-11D1-9BCD-00104B278B7C}",
                            "KvrFunnel Property Page",
                            "KvrFunnel ActiveX Control Module",
                            "Orvo KVR Graph ActiveX Control Module",
                            "KvrFunnelLib",
                            "KvrFunnel.hlp",
                            "_DKvrFunnel",
                            "{024B561E-E8FE-11D1-9BCD-00104B278B7C}",
                            "通用",
                            "6.2.14.50",
                            "Fernlake合同漏斗",
                            false};
const ZoneModule kPlxFunnel{"PlxFunnel.so",
                            "{024B561D-E8FE-11D1-9BCD-00104B278B7B}",
                            "PlxFunnel.PlxFunnelCtrl.1",
                            "PlxFunnel Control",
                            "{024B561A-E8FE-11D1-9BCD-00104B278B7B}",
                            "{024B561B-E8FE-11D1-9BCD-00104B278B7B}",
                            "PlxFunnel Property Page",
                            "PlxFunnel ActiveX Control Module",
                            "Orvo PLX Graph ActiveX Control Module",
                            "PlxFunnelLib",
                            "PlxFunnel.hlp",
                            "_DPlxFunnel",
                            "{024B561E-E8FE-11D1-9BCD-00104B278B7B}",
                            "通用",
                            "6.2.14.50",
                            "Fernlake项目漏斗",
                            false};

using conformance::Key;

// ExpectRegistered compares this text with the InprocServer32 value, so it must be spelled exactly
// as the module writes it; another path to the same file would fail.
std::string ModulePath(const ZoneModule& m) { return conformance::ModulePath(m.file); }

// The module's entry points, loaded by path.
class Loaded : public conformance::ModuleUnderTest {
 public:
  // The base class is constructed before the members, so Entry is ready for use in their
  // initialisers. Each name must match the exported symbol exactly, and the function type given to
  // Entry must match that export's signature.
  explicit Loaded(const ZoneModule& m)
      : ModuleUnderTest(m.file),
        getClassObject(Entry<DllGetClassObjectFn>("DllGetClassObject")),
        canUnloadNow(Entry<DllCanUnloadNowFn>("DllCanUnloadNow")),
        registerServer(Entry<DllRegisterServerFn>("DllRegisterServer")),
        unregisterServer(Entry<DllUnregisterServerFn>("DllUnregisterServer")) {}

  // Cases that call an entry point assert this first, since calling through a null pointer would
  // bring down the whole test program instead of failing one case.
  bool Complete() const {
    return getClassObject && canUnloadNow && registerServer && unregisterServer;
  }

  DllGetClassObjectFn getClassObject;
  DllCanUnloadNowFn canUnloadNow;
  DllRegisterServerFn registerServer;
  DllUnregisterServerFn unregisterServer;
};

// GoogleTest finds this overload through the parameter's namespace, so it must stay beside
// ZoneModule. With it a failing case prints the module's file name; without it the struct would be
// shown as raw bytes.
void PrintTo(const ZoneModule& m, std::ostream* os) { *os << m.file; }

class ZoneModuleTest : public ::testing::TestWithParam<ZoneModule> {
 protected:
  void SetUp() override { Registry::Instance().Clear(); }
  void TearDown() override { Registry::Instance().Clear(); }

  // Every entry the registration is expected to write.
  static void ExpectRegistered(const ZoneModule& m) {
    Registry& r = Registry::Instance();
    const std::string cls = Key(std::string("CLSID\\") + m.controlClsid);
    // GetValue returns an optional, so a missing entry fails these comparisons just as a wrong
    // value does.
    EXPECT_EQ(r.GetValue(cls), m.typeName);
    EXPECT_EQ(r.GetValue(cls + "\\InprocServer32"), ModulePath(m));
    EXPECT_EQ(r.GetValue(cls + "\\InprocServer32", "ThreadingModel"), "Apartment");
    EXPECT_EQ(r.GetValue(cls + "\\ProgID"), m.progId);
    EXPECT_EQ(r.GetValue(cls + "\\MiscStatus\\1"), "131473");
    EXPECT_EQ(r.GetValue(cls + "\\TypeLib"), m.typeLib);
    EXPECT_EQ(r.GetValue(cls + "\\Version"), "1.0");
    // This key is only a marker, so its existence is checked and no value is compared.
    EXPECT_TRUE(r.KeyExists(cls + "\\Control"));
    EXPECT_EQ(r.GetValue(Key(std::string(m.progId) + "\\CLSID")), m.controlClsid);

    const std::string page = Key(std::string("CLSID\\") + m.pageClsid);
    EXPECT_EQ(r.GetValue(page), m.pageTypeName);
    // Only the presence of a server path is checked for the page, not which module it names.
    EXPECT_TRUE(r.GetValue(page + "\\InprocServer32").has_value());
    EXPECT_TRUE(r.KeyExists(Key(std::string("TypeLib\\") + m.typeLib + "\\1.0")));
    EXPECT_EQ(r.GetValue(Key(std::string("Interface\\") + m.dispatchIid + "\\TypeLib")), m.typeLib);

    // The host's zone list key is used as it stands, without passing through Key, both here and in
    // the unregistration test.
    const std::string zone = std::string(kHostZoneListKey) + "\\" + m.progId;
    EXPECT_EQ(r.GetValue(zone, "MajorVersion"), "1");
    EXPECT_EQ(r.GetValue(zone, "MinorVersion"), "0");
  }
};

TEST_P(ZoneModuleTest, ExportsTheFourEntryPoints) {
  Loaded module(GetParam());
  EXPECT_TRUE(module.Complete());
}

TEST_P(ZoneModuleTest, CarriesItsResources) {
  const ZoneModule& m = GetParam();
  Loaded module(m);
  const ModuleResources* r = module.Resources();
  // The assertion has to be fatal, because everything below reads through the pointer.
  ASSERT_TRUE(r);
  EXPECT_EQ(r->strings.at(1), m.typeName);
  EXPECT_EQ(r->strings.at(2), m.pageTypeName);
  EXPECT_EQ(r->strings.at(200), m.pageCaption);
  if (m.listZone) {
    EXPECT_EQ(r->strings.at(40000), "FilterAndHideTB");
  }
  EXPECT_EQ(r->version.fileVersion, m.fileVersion);
  EXPECT_EQ(r->version.fileDescription, m.description);
  EXPECT_EQ(r->version.productName, m.description);
  ASSERT_TRUE(r->typeLib);
  // The identifier is compared as text, so braces and letter case in the row must agree with what
  // GuidToString produces.
  EXPECT_EQ(GuidToString(r->typeLib->libid), m.typeLib);
  EXPECT_EQ(r->typeLib->helpString, m.libraryHelp);
  EXPECT_EQ(r->dialogs.count(1058), 0u) << "the page has no template";
}

TEST_P(ZoneModuleTest, RegistersOnceAndAgainTheSame) {
  Loaded module(GetParam());
  ASSERT_TRUE(module.Complete());
  ASSERT_EQ(module.registerServer(), S_OK);
  ExpectRegistered(GetParam());
  // The snapshot is taken before the second registration, so it gives a fixed state to compare
  // with afterwards.
  const auto first = Registry::Instance().Entries(true);
  ASSERT_EQ(module.registerServer(), S_OK);
  EXPECT_EQ(Registry::Instance().Entries(true).size(), first.size());
  const auto second = Registry::Instance().Entries(true);
  // The size check above is not fatal, so the loop is bounded by both lists and cannot read past
  // the shorter one. Entries are compared index by index, which means a second registration must
  // also leave the order unchanged.
  for (size_t i = 0; i < first.size() && i < second.size(); ++i) {
    EXPECT_EQ(first[i].key, second[i].key);
    EXPECT_EQ(first[i].name, second[i].name);
    EXPECT_EQ(first[i].value, second[i].value);
  }
}

TEST_P(ZoneModuleTest, TheRegisteredLibraryDescribesTheControl) {
  const ZoneModule& m = GetParam();
  Loaded module(m);
  ASSERT_TRUE(module.Complete());
  ASSERT_EQ(module.registerServer(), S_OK);
  GUID libid, control, dispatch;
  // CLSIDFromString parses the text of any GUID, so it serves here for the library and interface
  // identifiers as well as for the class.
  ASSERT_EQ(CLSIDFromString(m.typeLib, &libid), S_OK);
  ASSERT_EQ(CLSIDFromString(m.controlClsid, &control), S_OK);
  ASSERT_EQ(CLSIDFromString(m.dispatchIid, &dispatch), S_OK);
  ComPtr<ITypeLib> lib;
  // The library is looked up by identifier and version 1.0 in the registry, so this works only
  // after registerServer has run.
  ASSERT_EQ(LoadRegTypeLib(libid, 1, 0, 0, lib.Put()), S_OK);
  const TypeLibDescription& d = lib->Description();
  EXPECT_EQ(d.name, m.libraryName);
  EXPECT_EQ(d.helpString, m.libraryHelp);
  EXPECT_EQ(d.helpFile, m.helpFile);
  // The count is asserted fatally because entries 0 and 1 are indexed below: first the control's
  // dispatch interface, then its event interface.
  ASSERT_EQ(d.interfaces.size(), 2u);
  EXPECT_EQ(d.interfaces[0].name, m.dispatchName);
  EXPECT_EQ(d.interfaces[0].members.size(), 11u);
  // The event interface is named after the dispatch interface with a suffix, so "_DKvrZone" gives
  // "_DKvrZoneEvents".
  EXPECT_EQ(d.interfaces[1].name, std::string(m.dispatchName) + "Events");
  EXPECT_TRUE(d.interfaces[1].members.empty()) << "the event interface has no members";
  ASSERT_EQ(d.coclasses.size(), 1u);
  EXPECT_EQ(d.coclasses[0].clsid, control);
  EXPECT_EQ(d.coclasses[0].defaultInterface, dispatch);
  // The class must name the library's own event interface as its default source. The row holds no
  // identifier for that interface, so the expected one is taken from the library itself.
  EXPECT_EQ(d.coclasses[0].defaultSource, d.interfaces[1].iid);
}

TEST_P(ZoneModuleTest, UnregisteringRemovesEverything) {
  const ZoneModule& m = GetParam();
  Loaded module(m);
  ASSERT_TRUE(module.Complete());
  ASSERT_EQ(module.registerServer(), S_OK);
  ASSERT_EQ(module.unregisterServer(), S_OK);
  Registry& r = Registry::Instance();
  EXPECT_FALSE(r.KeyExists(Key(std::string("CLSID\\") + m.controlClsid)));
  EXPECT_FALSE(r.KeyExists(Key(m.progId)));
  EXPECT_FALSE(r.KeyExists(Key(std::string("CLSID\\") + m.pageClsid)));
  // Registration is checked at the version key, but this asks for the key above it, so an empty
  // parent left behind would fail too.
  EXPECT_FALSE(r.KeyExists(Key(std::string("TypeLib\\") + m.typeLib)));
  EXPECT_FALSE(r.KeyExists(Key(std::string("Interface\\") + m.dispatchIid)));
  EXPECT_FALSE(r.KeyExists(std::string(kHostZoneListKey) + "\\" + m.progId));
  // With the library gone, a second unregistration stops at it.
  EXPECT_EQ(module.unregisterServer(), SELFREG_E_TYPELIB);
}

// The registry file is written once for the type library and once for the
// classes, not once per value; what it holds reads back as registered.
TEST_P(ZoneModuleTest, RegisteringWritesTheRegistryFileOncePerChange) {
  // The process id keeps two runs of the test program at the same time from sharing a registry
  // file. Cases within one run reuse the name, and each removes the directory when it finishes.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("zone_module_registry_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string file = (dir / "registry.txt").string();
  Registry& r = Registry::Instance();
  ASSERT_TRUE(r.Open(file));
  Loaded module(GetParam());
  ASSERT_TRUE(module.Complete());
  // The count is read after opening, so the expected difference of two covers registration alone.
  unsigned long writes = r.FileWrites();
  ASSERT_EQ(module.registerServer(), S_OK);
  EXPECT_EQ(r.FileWrites(), writes + 2);
  r.Open("");
  // The entries in memory are dropped between the two openings, so whatever ExpectRegistered finds
  // afterwards must have been read from the file.
  r.Clear();
  ASSERT_TRUE(r.Open(file));
  ExpectRegistered(GetParam());
  // A new starting count is needed, since the steps in between may have changed it. Removal is
  // again expected to cost two writes.
  writes = r.FileWrites();
  ASSERT_EQ(module.unregisterServer(), S_OK);
  EXPECT_EQ(r.FileWrites(), writes + 2);
  r.Open("");
  std::filesystem::remove_all(dir);
}

TEST_P(ZoneModuleTest, EveryInterfaceOfAControlGivesOneIdentity) {
  const ZoneModule& m = GetParam();
  // The module is declared before the COM pointers, and locals are destroyed in reverse order, so
  // every object is released before the module goes.
  Loaded module(m);
  ASSERT_TRUE(module.Complete());
  CLSID clsid;
  ASSERT_EQ(CLSIDFromString(m.controlClsid, &clsid), S_OK);
  ComPtr<IClassFactory> factory;
  ASSERT_EQ(module.getClassObject(clsid, IClassFactory::iid, factory.PutVoid()), S_OK);
  ComPtr<IUnknown> control;
  ASSERT_EQ(factory->CreateInstance(nullptr, IUnknown::iid, control.PutVoid()), S_OK);
  IID dispatchIid;
  ASSERT_EQ(CLSIDFromString(m.dispatchIid, &dispatchIid), S_OK);
  // The list mixes the general interfaces with the row's own dispatch interface, so the control
  // must answer for both.
  for (const IID& iid : {IDispatch::iid, dispatchIid, IOleObject::iid, IOleInPlaceObject::iid,
                         ISpecifyPropertyPages::iid}) {
    ComPtr<IUnknown> through;
    ASSERT_EQ(control->QueryInterface(iid, through.PutVoid()), S_OK) << GuidToString(iid);
    ComPtr<IUnknown> back;
    // COM lets the pointers for different interfaces of one object differ, but asking any of them
    // for IUnknown must give the same pointer. That is why the test goes back through IUnknown and
    // does not compare the first result directly.
    ASSERT_EQ(through->QueryInterface(IUnknown::iid, back.PutVoid()), S_OK);
    EXPECT_EQ(back.Get(), control.Get()) << GuidToString(iid);
  }
}

TEST_P(ZoneModuleTest, MayUnloadOnlyWhenNothingLives) {
  const ZoneModule& m = GetParam();
  Loaded module(m);
  ASSERT_TRUE(module.Complete());
  EXPECT_EQ(module.canUnloadNow(), S_OK);
  CLSID clsid;
  ASSERT_EQ(CLSIDFromString(m.controlClsid, &clsid), S_OK);
  ComPtr<IClassFactory> factory;
  // The factory stays referenced to the end of the case, yet S_OK is still expected several times
  // below. Holding a factory must therefore not keep the module loaded; only living objects and
  // server locks do.
  ASSERT_EQ(module.getClassObject(clsid, IClassFactory::iid, factory.PutVoid()), S_OK);
  ComPtr<IDispatch> control;
  ASSERT_EQ(factory->CreateInstance(nullptr, IDispatch::iid, control.PutVoid()), S_OK);
  EXPECT_EQ(module.canUnloadNow(), S_FALSE);
  // This is the only reference to the control, so releasing it destroys the object and the module
  // must report at once that it may unload.
  control.Reset();
  EXPECT_EQ(module.canUnloadNow(), S_OK);

  // A lock counts like a living object even when none exists, and each TRUE must be matched by a
  // FALSE before unloading is allowed again.
  ASSERT_EQ(factory->LockServer(TRUE), S_OK);
  EXPECT_EQ(module.canUnloadNow(), S_FALSE);
  ASSERT_EQ(factory->LockServer(FALSE), S_OK);
  EXPECT_EQ(module.canUnloadNow(), S_OK);

  // Property pages come from a second class and a second factory but must hold the module in the
  // same way as controls.
  CLSID page;
  ASSERT_EQ(CLSIDFromString(m.pageClsid, &page), S_OK);
  ComPtr<IClassFactory> pageFactory;
  ASSERT_EQ(module.getClassObject(page, IClassFactory::iid, pageFactory.PutVoid()), S_OK);
  ComPtr<IPropertyPage> pageObject;
  ASSERT_EQ(pageFactory->CreateInstance(nullptr, IPropertyPage::iid, pageObject.PutVoid()), S_OK);
  EXPECT_EQ(module.canUnloadNow(), S_FALSE);
  pageObject.Reset();
  EXPECT_EQ(module.canUnloadNow(), S_OK);
}

// GoogleTest expands parameterised suites when the program starts, so the TEST_P that follows this
// instantiation also runs for all four modules.
INSTANTIATE_TEST_SUITE_P(Modules, ZoneModuleTest,
                         ::testing::Values(kKvrZone, kPlxZone, kKvrFunnel, kPlxFunnel),
                         [](const auto& info) {
                           const std::string file = info.param.file;
                           // Test names may hold only letters, digits and underscores, so the name
                           // is cut at the dot. In "KvrZone.so" the dot is at index 7, and the
                           // first seven characters give "KvrZone".
                           return file.substr(0, file.find('.'));
                         });

TEST_P(ZoneModuleTest, TheHostCreatesTheControlByProgIdThroughTheRegistry) {
  const ZoneModule& m = GetParam();
  Loaded module(m);
  ASSERT_TRUE(module.Complete());
  ASSERT_EQ(module.registerServer(), S_OK);
  ComPtr<IDispatch> control;
  // Unlike the cases that call getClassObject directly, this one starts from the ProgID alone, so
  // the entries just registered must lead to the module and its class.
  ASSERT_EQ(CreateObjectByName(m.progId, IDispatch::iid, control.PutVoid()), S_OK);
  DispatchDriver driver(control.Get());
  DISPID id = DISPID_UNKNOWN;
  // The property is reached by name through IDispatch, as a late-bound caller would do it: first
  // the name is turned into an identifier, then the value is fetched with it.
  ASSERT_EQ(driver.GetIdOfName("DescriptiveName", &id), S_OK);
  Variant name;
  ASSERT_EQ(driver.GetProperty(id, &name), S_OK);
  EXPECT_EQ(name.Str(), m.descriptiveName);
}

TEST(ZoneModules, BothEditionsShareThePageAndEitherRemovesIt) {
  Registry::Instance().Clear();
  Loaded kvr(kKvrZone);
  Loaded plx(kPlxZone);
  ASSERT_TRUE(kvr.Complete() && plx.Complete());
  ASSERT_EQ(kvr.registerServer(), S_OK);
  ASSERT_EQ(plx.registerServer(), S_OK);
  Registry& r = Registry::Instance();
  const std::string page = Key(std::string("CLSID\\") + kZonePageClsid);
  // The page must be seen to exist first, or its absence after the unregistration would prove
  // nothing.
  ASSERT_TRUE(r.KeyExists(page));
  ASSERT_EQ(kvr.unregisterServer(), S_OK);
  // The page class has a single key for both editions, so unregistering one removes it even while
  // the other is still registered. Only the entries under the other edition's own identifiers
  // remain.
  EXPECT_FALSE(r.KeyExists(page));
  // The other edition's control stays.
  EXPECT_TRUE(r.KeyExists(Key(std::string("CLSID\\") + kPlxZone.controlClsid)));
  EXPECT_TRUE(r.KeyExists(Key(kPlxZone.progId)));
  Registry::Instance().Clear();
}

}  // namespace
