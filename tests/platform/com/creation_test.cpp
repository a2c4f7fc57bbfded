/*
 * Checks how a class id or a name becomes an object: class objects registered in the process are
 * asked first, then the server path in the registry, whose file is loaded as a module. The
 * registry and the registrations are shared by the whole process, so the fixture clears the
 * registry around each test and revokes every cookie that Register noted. Failures are compared by
 * exact code, because the code tells at which step creation stopped. The last two tests cover the
 * module loading and the module handles underneath.
 */
#include "platform/com/creation.h"

#include <gtest/gtest.h>

#include "platform/com/registry.h"
#include "tests/platform/com/com_test_objects.h"

namespace {

// Tests register factories for kClass. kOther never gets one, so a lookup of it has to go to the
// registry.
constexpr CLSID kClass = MakeGuid("D0D064E1-519C-11CF-AD9F-00AA002174F4");
constexpr CLSID kOther = MakeGuid("11111111-2222-3333-4444-555555555555");

// A class factory that makes com_test::Sample objects and counts them.
class SampleFactory : public ComObject<IClassFactory> {
 public:
  int created = 0;
  HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** ppv) override {
    // The result is cleared before anything can be refused, so a caller that gets an error finds
    // null and not its old pointer.
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    // Counted after the aggregation check, so refused calls do not show in the number.
    ++created;
    auto obj = MakeCom<com_test::Sample>();
    // The local reference ends on return, so the one QueryInterface added is what the caller
    // holds. If the interface is refused, the object goes away here.
    return obj->QueryInterface(riid, ppv);
  }
  HRESULT LockServer(BOOL) override { return S_OK; }
};

class CreationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Registry::Instance().Open("");
    Registry::Instance().Clear();
  }
  void TearDown() override {
    for (DWORD c : cookies) CoRevokeClassObject(c);
    Registry::Instance().Clear();
  }
  // A registration holds a reference to its factory. One left behind would outlive its test and
  // still answer for the class in the next, so every cookie is kept for TearDown.
  DWORD Register(IUnknown* factory, REFCLSID clsid = kClass) {
    DWORD cookie = 0;
    EXPECT_EQ(
        CoRegisterClassObject(clsid, factory, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie),
        S_OK);
    cookies.push_back(cookie);
    return cookie;
  }
  std::string ClassKey(REFCLSID clsid) {
    return std::string(HKCR) + "\\CLSID\\" + GuidToString(clsid);
  }
  std::vector<DWORD> cookies;
};

TEST_F(CreationTest, RegisteredClassObjectsComeFirst) {
  auto factory = MakeCom<SampleFactory>();
  Register(factory.Get());
  // Even a registry entry that names no loadable file is not consulted.
  Registry::Instance().SetValue(ClassKey(kClass) + "\\InprocServer32", "", "/no/such/module.so");
  ComPtr<IDispatch> obj;
  ASSERT_EQ(CoCreateInstance(kClass, nullptr, CLSCTX_ALL, IDispatch::iid, obj.PutVoid()), S_OK);
  ASSERT_TRUE(obj);
  EXPECT_EQ(factory->created, 1);
  ComPtr<IClassFactory> cf;
  // The caller gets the registered factory itself and not a wrapper, which the pointer comparison
  // below shows.
  ASSERT_EQ(CoGetClassObject(kClass, CLSCTX_ALL, nullptr, IClassFactory::iid, cf.PutVoid()), S_OK);
  EXPECT_EQ(cf.Get(), static_cast<IClassFactory*>(factory.Get()));
  // The factory's own refusals reach the caller.
  auto outer = MakeCom<com_test::Counted>();
  // The pointer starts out non-null, so the test can see that the failed call cleared it.
  void* p = reinterpret_cast<void*>(1);
  EXPECT_EQ(CoCreateInstance(kClass, outer.Get(), CLSCTX_ALL, IDispatch::iid, &p),
            CLASS_E_NOAGGREGATION);
  EXPECT_EQ(p, nullptr);
}

TEST_F(CreationTest, RevokingEndsTheRegistrationAndReleases) {
  auto factory = MakeCom<SampleFactory>();
  DWORD cookie = Register(factory.Get());
  // One reference is the local pointer's and the other the registration's.
  EXPECT_EQ(factory->RefCount(), 2);
  EXPECT_EQ(CoRevokeClassObject(cookie), S_OK);
  // The cookie has been revoked, so it is taken off the list that TearDown goes through.
  cookies.clear();
  EXPECT_EQ(factory->RefCount(), 1);
  // A cookie is good for one revoke. With the registration gone and no registry entry for the
  // class, the lookup below has nowhere left to go.
  EXPECT_EQ(CoRevokeClassObject(cookie), E_INVALIDARG);
  void* p = nullptr;
  EXPECT_EQ(CoGetClassObject(kClass, CLSCTX_ALL, nullptr, IClassFactory::iid, &p),
            REGDB_E_CLASSNOTREG);
}

TEST_F(CreationTest, LatestRegistrationWinsAndCookiesDiffer) {
  auto first = MakeCom<SampleFactory>();
  auto second = MakeCom<SampleFactory>();
  DWORD a = Register(first.Get());
  DWORD b = Register(second.Get());
  // Both registrations of the class stand side by side, each with its own cookie, and the newer
  // one answers.
  EXPECT_NE(a, b);
  ComPtr<IDispatch> obj;
  ASSERT_EQ(CoCreateInstance(kClass, nullptr, CLSCTX_ALL, IDispatch::iid, obj.PutVoid()), S_OK);
  EXPECT_EQ(second->created, 1);
  EXPECT_EQ(first->created, 0);
  // The start value of 5 makes it visible that a refused registration sets the cookie to 0.
  DWORD cookie = 5;
  EXPECT_EQ(CoRegisterClassObject(kClass, nullptr, CLSCTX_ALL, 0, &cookie), E_INVALIDARG);
  EXPECT_EQ(cookie, 0u);
}

TEST_F(CreationTest, FailuresFromTheRegistryAndTheModule) {
  // Each case gets one step further than the one before: no class key, a key without a server
  // path, a path that does not load, and a library that loads but has no class entry point. The
  // first two share a code; the others each have their own.
  void* p = reinterpret_cast<void*>(1);
  EXPECT_EQ(CoGetClassObject(kOther, CLSCTX_ALL, nullptr, IClassFactory::iid, &p),
            REGDB_E_CLASSNOTREG);
  EXPECT_EQ(p, nullptr);
  // A class key without a server path is not registered either.
  Registry::Instance().SetValue(ClassKey(kOther), "", "Other");
  EXPECT_EQ(CoCreateInstance(kOther, nullptr, CLSCTX_ALL, IDispatch::iid, &p), REGDB_E_CLASSNOTREG);
  Registry::Instance().SetValue(ClassKey(kOther) + "\\InprocServer32", "", "/no/such/module.so");
  EXPECT_EQ(CoCreateInstance(kOther, nullptr, CLSCTX_ALL, IDispatch::iid, &p), CO_E_DLLNOTFOUND);
  // A library that loads but serves no classes: the C library itself.
  Registry::Instance().SetValue(ClassKey(kOther) + "\\InprocServer32", "", "libc.so.6");
  EXPECT_EQ(CoCreateInstance(kOther, nullptr, CLSCTX_ALL, IDispatch::iid, &p), CO_E_ERRORINDLL);
  EXPECT_EQ(CoGetClassObject(kOther, CLSCTX_ALL, nullptr, IClassFactory::iid, nullptr), E_POINTER);
  CoFreeUnusedLibraries();  // a module without DllCanUnloadNow just stays
}

TEST_F(CreationTest, ProgIdsMapBothWays) {
  Registry& r = Registry::Instance();
  // Each direction has its own entry: the ProgID's key leads to the class id, and the class's key
  // leads back to the ProgID. Writing one does not create the other, so the test sets both.
  r.SetValue(std::string(HKCR) + "\\DAVEDI.StringArray.40\\CLSID", "", GuidToString(kClass));
  r.SetValue(ClassKey(kClass) + "\\ProgID", "", "DAVEDI.StringArray.40");
  CLSID clsid;
  ASSERT_EQ(CLSIDFromProgID("DAVEDI.StringArray.40", &clsid), S_OK);
  EXPECT_EQ(clsid, kClass);
  // The lookup ignores case.
  ASSERT_EQ(CLSIDFromProgID("davedi.stringarray.40", &clsid), S_OK);
  EXPECT_EQ(CLSIDFromProgID("No.Such.1", &clsid), CO_E_CLASSSTRING);
  // A failed lookup overwrites the result, which still held kClass from the call before.
  EXPECT_EQ(clsid, GUID_NULL);
  EXPECT_EQ(CLSIDFromProgID(nullptr, &clsid), CO_E_CLASSSTRING);
  r.SetValue(std::string(HKCR) + "\\Broken.1\\CLSID", "", "not a guid");
  // The entry exists but its text is no class id, and the caller sees the same code as for an
  // unknown name.
  EXPECT_EQ(CLSIDFromProgID("Broken.1", &clsid), CO_E_CLASSSTRING);
  std::string progId;
  ASSERT_EQ(ProgIDFromCLSID(kClass, &progId), S_OK);
  EXPECT_EQ(progId, "DAVEDI.StringArray.40");
  EXPECT_EQ(ProgIDFromCLSID(kOther, &progId), REGDB_E_CLASSNOTREG);
}

TEST_F(CreationTest, CreateObjectByProgIdOrClassIdText) {
  auto factory = MakeCom<SampleFactory>();
  Register(factory.Get());
  Registry::Instance().SetValue(std::string(HKCR) + "\\Sample.Object.1\\CLSID", "",
                                GuidToString(kClass));
  ComPtr<IDispatch> obj;
  ASSERT_EQ(CreateObjectByName("Sample.Object.1", IDispatch::iid, obj.PutVoid()), S_OK);
  // The text of a class id is accepted in place of a ProgID. Both calls end at the same factory,
  // hence the count of 2.
  ASSERT_EQ(CreateObjectByName(GuidToString(kClass).c_str(), IDispatch::iid, obj.PutVoid()), S_OK);
  EXPECT_EQ(factory->created, 2);
  void* p = nullptr;
  EXPECT_EQ(CreateObjectByName("Unknown.Object", IDispatch::iid, &p), CO_E_CLASSSTRING);
  EXPECT_EQ(CreateObjectByName("{bad}", IDispatch::iid, &p), CO_E_CLASSSTRING);
  EXPECT_EQ(CreateObjectByName("", IDispatch::iid, &p), CO_E_CLASSSTRING);
  // This text is a well-formed class id, so it gets past the name step and fails at the class
  // lookup, with that step's code.
  EXPECT_EQ(CreateObjectByName(GuidToString(kOther).c_str(), IDispatch::iid, &p),
            REGDB_E_CLASSNOTREG);
}

TEST(LoadedModule, LoadsByPathAndFindsSymbols) {
  std::string error;
  EXPECT_EQ(LoadedModule::Load("/no/such/library.so", &error), nullptr);
  EXPECT_FALSE(error.empty());
  LoadedModule* libc = LoadedModule::Load("libc.so.6", &error);
  ASSERT_NE(libc, nullptr) << error;
  EXPECT_NE(libc->Symbol("malloc"), nullptr);
  // The C library has no such symbol, which is why it can stand for a module without classes in
  // the registry test above.
  EXPECT_EQ(libc->Symbol("DllGetClassObject"), nullptr);
  // The instance handle of a module is the one found from any address inside it, here that of
  // malloc.
  EXPECT_EQ(libc->Instance(), ModuleFromAddress(libc->Symbol("malloc")));
  // Unload empties the object but does not delete it: afterwards it answers null to everything
  // asked here, and the caller still has to delete it.
  libc->Unload();
  EXPECT_EQ(libc->Instance(), nullptr);
  EXPECT_EQ(libc->Symbol("malloc"), nullptr);
  delete libc;
}

TEST(ModuleHandle, NamesTheModuleOfAnAddress) {
  HINSTANCE test = ModuleFromAddress(reinterpret_cast<const void*>(&ModuleFromAddress));
  HINSTANCE self = ThisModuleInstance();
  ASSERT_NE(test, nullptr);
  ASSERT_NE(self, nullptr);
  EXPECT_NE(test, self);  // the platform library versus this test program
  std::string platformPath = GetModuleFileName(test);
  EXPECT_EQ(platformPath.front(), '/');
  EXPECT_NE(platformPath.find("contactplatform"), std::string::npos) << platformPath;
  std::string selfPath = GetModuleFileName(self);
  EXPECT_EQ(selfPath.front(), '/');
  EXPECT_EQ(GetModuleFileName(self), selfPath);  // stable on repeated calls
  int local = 0;
  EXPECT_EQ(ModuleFromAddress(&local), nullptr);  // the stack is in no module
  EXPECT_EQ(GetModuleFileName(nullptr), "");
  // Only the exact handle names a module. An address 16 bytes further on lies close to it but
  // gives an empty name.
  EXPECT_EQ(GetModuleFileName(reinterpret_cast<HINSTANCE>(reinterpret_cast<char*>(test) + 16)), "");
}

}  // namespace
