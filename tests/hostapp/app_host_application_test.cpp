// The running host application as the zones call it: bound by its display
// name, members looked up by name. TagExecuteCmd reaches the zone that the tag
// names; GetCurrentContactDatabase hands out the open database.
#include <gtest/gtest.h>

#include <sstream>

#include "hostapp/app/data_folder.h"
#include "hostapp/app/host_commands.h"
#include "hostapp/app/host_session.h"
#include "platform/com/bind.h"

namespace hostapp {
namespace {

// A zone control that keeps the commands it is given. Its ExecuteCmd gives
// the string back reallocated, as a control may, and answers `answer`; with
// `relayTo` set it relays every command on through the host.
class FakeZone : public DispatchObject<FakeZone, IDispatch> {
 public:
  static const DispatchTable<FakeZone>& Dispatch() {
    static const DispatchTable<FakeZone> table{
        {1, "WorkSpace", {}, {}, Ignore(), {}},
        {2, "ContactSet", {}, {}, Ignore(), {}},
        {3, "Contact", {}, {}, Ignore(), {}},
        {4, "InitString", {}, {}, Ignore(), {}},
        {7, "ExecuteCmd", &FakeZone::ExecuteCmd, {}, {}, {}},
    };
    return table;
  }

  std::vector<std::string> commands;
  bool answer = true;
  std::string relayTo;

 private:
  static DispatchMember<FakeZone>::Handler Ignore() {
    return [](FakeZone&, const DispArgs&, Variant*) { return S_OK; };
  }
  static HRESULT ExecuteCmd(FakeZone& self, const DispArgs& args, Variant* result) {
    BSTR* text = args.RefBstr(0);
    if (!text) return DISP_E_TYPEMISMATCH;
    self.commands.push_back(BstrToString(*text));
    SysReAllocString(text, "changed by the zone");
    if (!self.relayTo.empty()) {
      ComPtr<IDispatch> host;
      if (SUCCEEDED(BindRunningObject("VAZaz98", host.Put()))) {
        DispatchDriver app(host.Get());
        DISPID id = DISPID_UNKNOWN;
        app.GetIdOfName("TagExecuteCmd", &id);
        app.CallMethod(id, {Variant(self.relayTo), Variant(self.commands.back())});
      }
    }
    *result = Variant::Bool(self.answer);
    return S_OK;
  }
};

class TagRelayFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    AddHostCommands(session_);
    std::string error;
    ASSERT_TRUE(session_.Start(&error)) << error;
    session_.SetTrace(true);
    graph_ = MakeCom<FakeZone>();
    list_ = MakeCom<FakeZone>();
    session_.AttachZone("KVRGraph", "KvrFunnel.KvrFunnelCtrl.1", ComPtr<IDispatch>(graph_.Get()));
    session_.AttachZone("KVR2", "KvrZone.Kvr2Ctrl.1", ComPtr<IDispatch>(list_.Get()));
  }
  void TearDown() override { session_.Shutdown(); }

  // Calls TagExecuteCmd as a zone does: bound by name, member looked up.
  bool Tag(const std::string& tag, const std::string& command) {
    ComPtr<IDispatch> host;
    EXPECT_TRUE(SUCCEEDED(BindRunningObject("VAZaz98", host.Put())));
    DispatchDriver app(host.Get());
    DISPID id = DISPID_UNKNOWN;
    EXPECT_TRUE(SUCCEEDED(app.GetIdOfName("TagExecuteCmd", &id)));
    Variant result;
    EXPECT_TRUE(SUCCEEDED(app.CallMethod(id, {Variant(tag), Variant(command)}, &result)));
    bool answer = false;
    EXPECT_TRUE(result.ToBool(&answer));
    return answer;
  }

  std::ostringstream out_;
  HostSession session_{out_, "", ""};
  ComPtr<FakeZone> graph_;
  ComPtr<FakeZone> list_;
};

TEST_F(TagRelayFixture, PassesTheCommandToTheZoneByTagOrProgId) {
  long strings = SysLiveStringCount();
  EXPECT_TRUE(Tag("kvrgraph", "[KvrStates(1|0|1|0|0)]"));
  EXPECT_TRUE(Tag("KVRFUNNEL.KvrFunnelCtrl.1", "[KvrStates(0|0|1|0|0)]"));
  EXPECT_TRUE(Tag("KVR2", "[KvrSendStates]"));
  EXPECT_EQ(graph_->commands,
            (std::vector<std::string>{"[KvrStates(1|0|1|0|0)]", "[KvrStates(0|0|1|0|0)]"}));
  EXPECT_EQ(list_->commands, std::vector<std::string>{"[KvrSendStates]"});
  EXPECT_EQ(out_.str(),
            "tag: kvrgraph [KvrStates(1|0|1|0|0)]\n"
            "tag: KVRFUNNEL.KvrFunnelCtrl.1 [KvrStates(0|0|1|0|0)]\n"
            "tag: KVR2 [KvrSendStates]\n");
  // The by-reference string the zone reallocated was freed by the host.
  EXPECT_EQ(SysLiveStringCount(), strings);
}

TEST_F(TagRelayFixture, AnUnknownTagIsTracedAndAnswersFalse) {
  EXPECT_FALSE(Tag("PLXGraph", "[PlxStates(1|0|1|0|0)]"));
  list_->answer = false;
  EXPECT_FALSE(Tag("KVR2", "[Nothing]"));
  EXPECT_EQ(out_.str(), "tag: PLXGraph [PlxStates(1|0|1|0|0)]\ntag: KVR2 [Nothing]\n");
  EXPECT_TRUE(graph_->commands.empty());
}

TEST_F(TagRelayFixture, ZonesThatRelayToEachOtherStop) {
  graph_->relayTo = "KVR2";
  list_->relayTo = "KVRGraph";
  Tag("KVR2", "[Ping]");
  // Each zone took the command a bounded number of times; nothing overflowed.
  EXPECT_GT(list_->commands.size(), 1u);
  EXPECT_LE(list_->commands.size() + graph_->commands.size(), 16u);
}

TEST_F(TagRelayFixture, ClosedZonesAreNoLongerReached) {
  session_.CloseZone("kvrgraph");
  EXPECT_FALSE(Tag("KVRGraph", "[KvrStates(1|0|1|0|0)]"));
  EXPECT_TRUE(graph_->commands.empty());
}

// Calls GetCurrentContactDatabase with an object by reference, as the
// database probe does; gives the BOOL answer and the object.
bool CurrentDatabase(ComPtr<IDispatch>* database) {
  ComPtr<IDispatch> host;
  EXPECT_TRUE(SUCCEEDED(BindRunningObject("VAZaz98", host.Put())));
  DispatchDriver app(host.Get());
  DISPID id = DISPID_UNKNOWN;
  EXPECT_TRUE(SUCCEEDED(app.GetIdOfName("GetCurrentContactDatabase", &id)));
  IDispatch* object = nullptr;
  Variant result;
  EXPECT_TRUE(SUCCEEDED(app.CallMethod(id, {Variant::ByRef(&object)}, &result)));
  database->Attach(object);
  bool answer = false;
  EXPECT_TRUE(result.ToBool(&answer));
  return answer;
}

TEST(HostApplicationTest, HandsOutTheOpenContactDatabase) {
  std::string error;
  std::unique_ptr<DataFolder> folder = DataFolder::Make("", &error);
  ASSERT_TRUE(folder) << error;
  std::ostringstream out;
  HostSession session(out, folder->Path(), "");
  ASSERT_TRUE(session.Start(&error)) << error;

  ComPtr<IDispatch> database;
  EXPECT_FALSE(CurrentDatabase(&database));
  EXPECT_FALSE(database);

  session.NewDatabase(false);
  EXPECT_TRUE(CurrentDatabase(&database));
  ComPtr<IContactDatabase> contactDatabase;
  EXPECT_TRUE(SUCCEEDED(database.As(&contactDatabase)));
  session.Shutdown();
}

}  // namespace
}  // namespace hostapp
