// The automation base with bound properties: its property-change point,
// the sinks it tells, and its dispatch part.
#include "platform/tlx/conn_cmd_target.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/mfc/com_instance.h"
#include "platform/mfc/exceptions.h"

namespace {

// An interface of its own for the object's dispatch part, separate from the connection interfaces
// that come from the base class.
struct IBoundThing : IDispatch {
  static constexpr IID iid = MakeGuid("5A1DF001-0000-4000-8000-0000C05D0001");
  using Base = IDispatch;
};

class Thing : public CTLXConnCmdTarget, public IBoundThing {
 public:
  // Automation is turned on from the start, so calls by name or id reach the table without a
  // further step.
  Thing() : CTLXConnCmdTarget(nullptr) { EnableAutomation(); }
  static const DispatchTable<Thing>& Dispatch() {
    static const DispatchTable<Thing> table{
        {1, "Raise", [](Thing&, const DispArgs&, Variant*) -> HRESULT { ThrowOleException(E_ACCESSDENIED); },
         nullptr, nullptr, nullptr},
    };
    return table;
  }
  HRESULT GetTypeInfoCount(UINT* n) override { return TlxGetTypeInfoCount(n); }
  HRESULT GetTypeInfo(UINT i, LCID l, ITypeInfo** t) override { return TlxGetTypeInfo(i, l, t); }
  HRESULT GetIDsOfNames(REFIID, const char** names, UINT n, LCID, DISPID* ids) override {
    return TlxGetIDsOfNames(names, n, ids);
  }
  HRESULT Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* p, VARIANT* r, EXCEPINFO* e,
                 UINT*) override {
    return TlxInvoke(id, flags, p, r, e);
  }

 protected:
  IDispatch* GetDispatchPart() override { return static_cast<IBoundThing*>(this); }
  const IID& GetDispatchIID() const override { return IBoundThing::iid; }
  HRESULT DispatchGetIDsOfNames(const char** names, UINT count, DISPID* ids) override {
    return Dispatch().GetIDsOfNames(names, count, ids);
  }
  HRESULT DispatchInvoke(DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result) override {
    // The error thrown by a member passes through here uncaught; turning it into a result is left
    // to TlxInvoke, which called this hook.
    return Dispatch().Invoke(*this, id, flags, params, result);
  }
};

// Records the ids it is told of. With leaveOnChange set it also ends its own connection from
// inside the notification, using the cookie stored in it.
class Sink : public ComObject<IPropertyNotifySink> {
 public:
  std::vector<DISPID> changed;
  IConnectionPoint* leaveOnChange = nullptr;
  DWORD cookie = 0;
  HRESULT OnChanged(DISPID id) override {
    changed.push_back(id);
    if (leaveOnChange) leaveOnChange->Unadvise(cookie);
    return S_OK;
  }
  HRESULT OnRequestEdit(DISPID) override { return S_OK; }
};

class ConnCmdTargetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    thing_ = new ComInstance<Thing>();
    // The container is reached by a query on the dispatch part, as an outside client would do it,
    // and the connection point is then asked for by interface id.
    container_ = QueryAs<IConnectionPointContainer>(static_cast<IBoundThing*>(thing_));
    ASSERT_TRUE(container_);
    ASSERT_EQ(container_->FindConnectionPoint(IPropertyNotifySink::iid, point_.Put()), S_OK);
  }
  // The connection point and the container are let go before the test's own reference to the
  // object that supplied them.
  void TearDown() override {
    point_.Reset();
    container_.Reset();
    thing_->Release();
  }
  ComInstance<Thing>* thing_ = nullptr;
  ComPtr<IConnectionPointContainer> container_;
  ComPtr<IConnectionPoint> point_;
};

TEST_F(ConnCmdTargetTest, OnlyThePropertyChangePointIsThere) {
  ComPtr<IConnectionPoint> other;
  // The object implements IDispatch but offers no connection point for it. Being implemented and
  // being a source of events are separate things.
  EXPECT_EQ(container_->FindConnectionPoint(IDispatch::iid, other.Put()), CONNECT_E_NOCONNECTION);
  EXPECT_FALSE(other);
  IID iid{};
  ASSERT_EQ(point_->GetConnectionInterface(&iid), S_OK);
  EXPECT_EQ(iid, IPropertyNotifySink::iid);
  ComPtr<IConnectionPointContainer> back;
  ASSERT_EQ(point_->GetConnectionPointContainer(back.Put()), S_OK);
  // The point leads back to the same container pointer, so a client can go either way between the
  // two.
  EXPECT_EQ(back.Get(), container_.Get());
}

TEST_F(ConnCmdTargetTest, EverySinkAdvisedHearsEachChangeUntilItUnadvises) {
  ComPtr<Sink> a = MakeCom<Sink>();
  ComPtr<Sink> b = MakeCom<Sink>();
  DWORD ca = 0, cb = 0;
  ASSERT_EQ(point_->Advise(a.Get(), &ca), S_OK);
  ASSERT_EQ(point_->Advise(b.Get(), &cb), S_OK);
  EXPECT_NE(ca, cb);
  // Change 3 is heard by both sinks. After the first has left, change 4 reaches the second alone,
  // giving {3} and {3, 4}.
  thing_->BoundPropertyChanged(3);
  ASSERT_EQ(point_->Unadvise(ca), S_OK);
  // A cookie is good for one Unadvise; using it again must be reported as no connection and must
  // not disturb the other sink.
  EXPECT_EQ(point_->Unadvise(ca), CONNECT_E_NOCONNECTION);
  thing_->BoundPropertyChanged(4);
  EXPECT_EQ(a->changed, std::vector<DISPID>{3});
  EXPECT_EQ(b->changed, (std::vector<DISPID>{3, 4}));
  ASSERT_EQ(point_->Unadvise(cb), S_OK);
  EXPECT_EQ(thing_->SinkCount(), 0u);
}

TEST_F(ConnCmdTargetTest, ASinkThatLeavesWhileToldEndsNothingElse) {
  ComPtr<Sink> leaving = MakeCom<Sink>();
  ComPtr<Sink> staying = MakeCom<Sink>();
  leaving->leaveOnChange = point_.Get();
  // Advise writes the cookie straight into the sink, because OnChanged needs it there to
  // disconnect itself.
  ASSERT_EQ(point_->Advise(leaving.Get(), &leaving->cookie), S_OK);
  DWORD cookie = 0;
  ASSERT_EQ(point_->Advise(staying.Get(), &cookie), S_OK);
  // During the first change one sink removes itself while the object is still telling its sinks.
  // The other must still hear that change, and the second change goes to it alone.
  thing_->BoundPropertyChanged(1);
  thing_->BoundPropertyChanged(2);
  EXPECT_EQ(leaving->changed, std::vector<DISPID>{1});
  EXPECT_EQ(staying->changed, (std::vector<DISPID>{1, 2}));
  point_->Unadvise(cookie);
}

TEST_F(ConnCmdTargetTest, AnObjectThatIsNoSinkIsRefused) {
  // The cookie starts at 7 so that the 0 checked below can only have been written by the refusing
  // Advise. The object passed in is a live COM object, but it has no IPropertyNotifySink.
  DWORD cookie = 7;
  EXPECT_EQ(point_->Advise(static_cast<IBoundThing*>(thing_), &cookie), CONNECT_E_CANNOTCONNECT);
  EXPECT_EQ(cookie, 0u);
}

TEST_F(ConnCmdTargetTest, AFrameworkErrorInAMemberComesBackAsAnException) {
  // Starts zeroed, so the scode checked below must have been filled in by the call. The caller
  // gets the general DISP_E_EXCEPTION, and the error that was thrown, E_ACCESSDENIED, travels in
  // this structure.
  EXCEPINFO excep{};
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  EXPECT_EQ(thing_->Invoke(1, GUID_NULL, 0, DISPATCH_METHOD, &none, nullptr, &excep, nullptr),
            DISP_E_EXCEPTION);
  EXPECT_EQ(excep.scode, E_ACCESSDENIED);
}

}  // namespace
