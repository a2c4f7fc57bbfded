/*
 * Follows a name through the running object table: MkParseDisplayName turns it into a moniker, and
 * BindToObject looks that moniker's name up among the registered objects. BindRunningObject wraps
 * both steps and adds a retry, which is tested by scripting the table's next answers with
 * FailNextBinds. The table is one instance per process and holds the registrations and the bind
 * counter, so the fixture clears it around each case. Objects are reference counted, and the tests
 * compare counts to find a reference that was kept or lost.
 */
#include "platform/com/moniker.h"

#include <gtest/gtest.h>

#include "platform/com/bind.h"
#include "tests/platform/com/com_test_objects.h"

namespace {

// Contains capitals, so "vazaz98" differs from it in case alone.
constexpr const char* kHostName = "VAZaz98";

class MonikerTest : public ::testing::Test {
 protected:
  void SetUp() override { rot.Clear(); }
  // The table holds its own reference to host, which would otherwise keep the object alive and
  // registered after the fixture is gone.
  void TearDown() override { rot.Clear(); }
  // A failed registration is reported but does not stop the test; the cookie returned is then
  // whatever Register left in it.
  DWORD RegisterHost() {
    DWORD cookie = 0;
    EXPECT_EQ(rot.Register(kHostName, host.Get(), &cookie), S_OK);
    return cookie;
  }
  RunningObjectTable& rot = RunningObjectTable::Instance();
  ComPtr<com_test::Sample> host = MakeCom<com_test::Sample>();
};

TEST_F(MonikerTest, ParsingNeedsAName) {
  ComPtr<IBindCtx> bc;
  ASSERT_EQ(CreateBindCtx(0, bc.Put()), S_OK);
  ComPtr<IMoniker> mk;
  // Starts at 9 so that the 0 expected after a failed parse shows that the function wrote it.
  ULONG eaten = 9;
  EXPECT_EQ(MkParseDisplayName(bc.Get(), "", &eaten, mk.Put()), MK_E_SYNTAX);
  EXPECT_EQ(eaten, 0u);
  EXPECT_EQ(MkParseDisplayName(bc.Get(), nullptr, &eaten, mk.Put()), MK_E_SYNTAX);
  ASSERT_EQ(MkParseDisplayName(bc.Get(), "合同 app", &eaten, mk.Put()), S_OK);
  // Counts characters, not bytes: two, a space and three make 6, where the UTF-8 text has 10
  // bytes.
  EXPECT_EQ(eaten, 6u);
  std::string name;
  ASSERT_EQ(mk->GetDisplayName(bc.Get(), nullptr, &name), S_OK);
  EXPECT_EQ(name, "合同 app");
}

TEST_F(MonikerTest, BindLooksUpTheTableExactly) {
  ComPtr<IBindCtx> bc;
  CreateBindCtx(0, bc.Put());
  ComPtr<IMoniker> mk;
  ULONG eaten = 0;
  ASSERT_EQ(MkParseDisplayName(bc.Get(), kHostName, &eaten, mk.Put()), S_OK);
  void* p = reinterpret_cast<void*>(1);
  // Parsing succeeded with nothing registered, since the table is consulted only when binding. The
  // junk pointer must come back as null.
  EXPECT_EQ(mk->BindToObject(bc.Get(), nullptr, IDispatch::iid, &p), MK_E_UNAVAILABLE);
  EXPECT_EQ(p, nullptr);
  DWORD cookie = RegisterHost();
  ComPtr<IDispatch> d;
  ASSERT_EQ(mk->BindToObject(bc.Get(), nullptr, IDispatch::iid, d.PutVoid()), S_OK);
  EXPECT_EQ(d.Get(), static_cast<IDispatch*>(host.Get()));
  // Asking an interface the object lacks.
  EXPECT_EQ(mk->BindToObject(bc.Get(), nullptr, IMoniker::iid, &p), E_NOINTERFACE);
  // Names are case-sensitive.
  ComPtr<IMoniker> other;
  MkParseDisplayName(bc.Get(), "vazaz98", &eaten, other.Put());
  EXPECT_EQ(other->BindToObject(bc.Get(), nullptr, IDispatch::iid, &p), MK_E_UNAVAILABLE);
  // Each attempt counts, not just the successful one: not registered, bound, wrong interface,
  // wrong case.
  EXPECT_EQ(rot.BindCount(), 4);
  EXPECT_EQ(rot.Revoke(cookie), S_OK);
  // A cookie is good for one Revoke.
  EXPECT_EQ(rot.Revoke(cookie), E_INVALIDARG);
}

TEST_F(MonikerTest, TableHoldsAReference) {
  DWORD cookie = RegisterHost();
  EXPECT_EQ(host->RefCount(), 2);
  ComPtr<IUnknown> got;
  ASSERT_EQ(rot.GetObject(kHostName, got.Put()), S_OK);
  // GetObject adds a reference for the caller, on top of the fixture's and the table's.
  EXPECT_EQ(host->RefCount(), 3);
  got.Reset();
  EXPECT_EQ(rot.GetObject("absent", got.Put()), MK_E_UNAVAILABLE);
  rot.Revoke(cookie);
  EXPECT_EQ(host->RefCount(), 1);
  RegisterHost();
  rot.Clear();
  // Clear releases registered objects just as Revoke does.
  EXPECT_EQ(host->RefCount(), 1);
  DWORD c = 0;
  EXPECT_EQ(rot.Register(kHostName, nullptr, &c), E_INVALIDARG);
}

// The retry rule of BindRunningObject under each scripted first answer.
TEST_F(MonikerTest, BindRunningObjectRetriesOnlyAStartingServer) {
  // One row of the retry table. The next `times` binds answer scriptedHr, with an object if
  // withObject is set; 0 means no script. For "starting once, then there" the first bind gets the
  // starting code and the second finds the host, hence bound with 2 binds. "starting twice" uses
  // up the single retry and fails, also with 2. A starting answer that carries an object is not
  // retried.
  struct Case {
    const char* what;
    bool registered;
    HRESULT scriptedHr;
    int times;
    bool withObject;
    bool bound;
    int binds;
  } cases[] = {
      {"plain success", true, S_OK, 0, false, true, 1},
      {"starting once, then there", true, MK_E_INTERMEDIATEINTERFACENOTSUPPORTED, 1, false, true,
       2},
      {"starting twice", true, MK_E_INTERMEDIATEINTERFACENOTSUPPORTED, 2, false, false, 2},
      {"starting with an object", true, MK_E_INTERMEDIATEINTERFACENOTSUPPORTED, 1, true, false, 1},
      {"other failure", true, E_FAIL, 1, false, false, 1},
      {"other failure with object", true, E_FAIL, 1, true, false, 1},
      {"success without object", true, S_OK, 1, false, false, 1},
      {"not running", false, S_OK, 0, false, false, 1},
      {"not running after starting", false, MK_E_INTERMEDIATEINTERFACENOTSUPPORTED, 1, false, false,
       2},
  };
  for (const Case& c : cases) {
    // Drops the previous row's registration and sets the bind count back to 0, so c.binds applies
    // to this row alone. It must come before the registration and the script.
    rot.Clear();
    if (c.registered) RegisterHost();
    if (c.times) rot.FailNextBinds(c.scriptedHr, c.times, c.withObject);
    // Read after registering, so it already includes the table's reference: 2 when registered,
    // otherwise 1.
    const long before = host->RefCount();
    IDispatch* d = reinterpret_cast<IDispatch*>(1);
    HRESULT hr = BindRunningObject(kHostName, &d);
    EXPECT_EQ(rot.BindCount(), c.binds) << c.what;
    if (c.bound) {
      EXPECT_EQ(hr, S_OK) << c.what;
      // Fatal, because d is released through this pointer just below.
      ASSERT_EQ(d, static_cast<IDispatch*>(host.Get())) << c.what;
      EXPECT_EQ(host->RefCount(), before + 1) << c.what;
      d->Release();
    } else {
      // This covers S_OK without an object as well: the caller must get a failure code, never
      // success with a null pointer.
      EXPECT_TRUE(FAILED(hr)) << c.what;
      EXPECT_EQ(d, nullptr) << c.what;
      EXPECT_EQ(host->RefCount(), before) << c.what << ": a stray object leaked";
    }
  }
}

TEST_F(MonikerTest, BindRunningObjectRefusesBadArguments) {
  IDispatch* d = nullptr;
  EXPECT_EQ(BindRunningObject("", &d), MK_E_SYNTAX);
  EXPECT_EQ(BindRunningObject(nullptr, &d), MK_E_SYNTAX);
  EXPECT_EQ(BindRunningObject(kHostName, nullptr), E_POINTER);
  // The arguments are checked before the table is touched, so no bind is counted.
  EXPECT_EQ(rot.BindCount(), 0);
}

TEST_F(MonikerTest, ScriptedFailuresRunOut) {
  RegisterHost();
  rot.FailNextBinds(E_FAIL, 2, false);
  IDispatch* d = nullptr;
  // E_FAIL is not retried, so each call uses up exactly one of the two scripted failures and the
  // third reaches the host.
  EXPECT_EQ(BindRunningObject(kHostName, &d), E_FAIL);
  EXPECT_EQ(BindRunningObject(kHostName, &d), E_FAIL);
  ASSERT_EQ(BindRunningObject(kHostName, &d), S_OK);
  d->Release();
  rot.Clear();
  EXPECT_EQ(rot.BindCount(), 0);
}

}  // namespace
