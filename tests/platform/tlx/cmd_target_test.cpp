// The automation base: what it answers, its dispatch part before and after
// automation is on, and the wait cursor brought back after a box.
#include "platform/tlx/cmd_target.h"

#include <gtest/gtest.h>

#include "platform/mfc/com_instance.h"
#include "platform/win/modal.h"
#include "platform/win/scripted_responder.h"

namespace {

// An interface with an id of its own, so that a query for it can be told from a query for plain
// IDispatch.
struct IPlainThing : IDispatch {
  static constexpr IID iid = MakeGuid("5A1DF002-0000-4000-8000-0000C05D0002");
  using Base = IDispatch;
};
// PlainThing does not implement this interface; it is there to be refused.
struct IOther : IUnknown {
  static constexpr IID iid = MakeGuid("5A1DF003-0000-4000-8000-0000C05D0003");
  using Base = IUnknown;
};

// The public IDispatch methods pass straight to the base class's Tlx functions. Those call back
// into the protected Dispatch hooks below, but only once automation has been turned on.
class PlainThing : public CTLXCmdTarget, public IPlainThing {
 public:
  PlainThing() : CTLXCmdTarget(nullptr) {}
  void TurnOn() { EnableAutomation(); }
  HRESULT GetTypeInfoCount(UINT* n) override { return TlxGetTypeInfoCount(n); }
  HRESULT GetTypeInfo(UINT i, LCID l, ITypeInfo** t) override { return TlxGetTypeInfo(i, l, t); }
  HRESULT GetIDsOfNames(REFIID, const char** names, UINT n, LCID, DISPID* ids) override {
    return TlxGetIDsOfNames(names, n, ids);
  }
  HRESULT Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* p, VARIANT* r, EXCEPINFO* e, UINT*) override {
    return TlxInvoke(id, flags, p, r, e);
  }

 protected:
  IDispatch* GetDispatchPart() override { return static_cast<IPlainThing*>(this); }
  const IID& GetDispatchIID() const override { return IPlainThing::iid; }
  HRESULT DispatchGetIDsOfNames(const char**, UINT count, DISPID* ids) override {
    // Every name gets the id 7, so a 7 in a test proves that the hook was reached.
    for (UINT i = 0; i < count; ++i) ids[i] = 7;
    return S_OK;
  }
  HRESULT DispatchInvoke(DISPID, WORD, DISPPARAMS*, VARIANT*) override { return S_OK; }
};

TEST(CmdTargetTest, AnswersItsDispatchPartForTheThreeIdentities) {
  auto* thing = new ComInstance<PlainThing>();
  IUnknown* part = static_cast<IPlainThing*>(thing);
  for (const IID& iid : {IUnknown::iid, IDispatch::iid, IPlainThing::iid}) {
    void* got = nullptr;
    EXPECT_EQ(part->QueryInterface(iid, &got), S_OK);
    // The three queries must give the very same pointer, that of the IPlainThing part. Each
    // successful query adds a reference, which is released at once.
    EXPECT_EQ(got, static_cast<void*>(static_cast<IPlainThing*>(thing)));
    if (got) static_cast<IUnknown*>(got)->Release();
  }
  void* none = nullptr;
  EXPECT_EQ(part->QueryInterface(IOther::iid, &none), E_NOINTERFACE);
  const char* name = "Anything";
  // The id starts at 0, so DISPID_UNKNOWN afterwards shows that the failing lookup wrote to it.
  DISPID id = 0;
  EXPECT_EQ(thing->GetIDsOfNames(IID{}, &name, 1, 0, &id), DISP_E_UNKNOWNNAME);
  EXPECT_EQ(id, DISPID_UNKNOWN);
  thing->TurnOn();
  // The same call as before now succeeds; turning automation on is the only change between the
  // two.
  EXPECT_EQ(thing->GetIDsOfNames(IID{}, &name, 1, 0, &id), S_OK);
  EXPECT_EQ(id, 7);
  part->Release();
}

TEST(CmdTargetTest, RestoreWaitCursorBringsTheWaitBackAfterABox) {
  ScriptedResponder responder;
  responder.ExpectMessageBox("Error", IDOK);
  // The earlier responder is kept and put back by hand at the end, because the new one is a local
  // that dies with this test.
  ModalResponder* before = GetModalResponder();
  SetModalResponder(&responder);
  auto* thing = new ComInstance<PlainThing>();
  BeginWaitCursor();
  EXPECT_TRUE(WaitCursorShown());
  MessageBox(nullptr, "Error 3026 : full", "Orvo PLX", MB_OK);
  // The box takes the wait cursor away although the wait has not been ended. RestoreWaitCursor can
  // therefore bring it back until EndWaitCursor closes the wait.
  EXPECT_FALSE(WaitCursorShown());
  thing->RestoreWaitCursor();
  EXPECT_TRUE(WaitCursorShown());
  EndWaitCursor();
  EXPECT_FALSE(WaitCursorShown());
  thing->RestoreWaitCursor();  // no wait: nothing to bring back
  EXPECT_FALSE(WaitCursorShown());
  static_cast<IPlainThing*>(thing)->Release();
  SetModalResponder(before);
  EXPECT_TRUE(responder.Satisfied()) << responder.Problems();
}

}  // namespace
