// Opening, creating and deleting records from the list through the host,
// going to a row's contact, and the window of the user's own records.
#include "hostapp/objects/host_objects.h"
#include "platform/com/creation.h"
#include "tests/zone/record_actions_fixture.h"

namespace zone_test {
namespace {

// Drives the list control with the keys, clicks and menu commands a user would give, and checks
// the fake host's call log, the database tables and the list's rows. Loadings() counts the list
// loadings in the collected trace and empties it, so tests call it once beforehand to drop earlier
// ones. Questions and menus are answered by a scripted responder, whose answers must be queued
// before the key or click that needs them. OwnRecordsWindowTest adds recorders in place of the
// host's two window callbacks.
constexpr bool kKvr = test_edition::kContract;
const std::string kTable = test_edition::kRecordTable;
// A record the host's sheet stores when the test's fake host creates one.
const std::string kNewRecord = "{guid {F3000000-0000-4000-8000-000000000001}}";

// The question template must contain %s: without it find gives npos and replace throws.
std::string Question(const std::string& text) {
  std::string q = zone_texts::kDeleteQuestion;
  return q.replace(q.find("%s"), 2, text);
}

TEST_F(RecordActionsTest, ADoubleClickOpensTheRecordThenTellsTheFunnelAndReloads) {
  // Empties the trace of the loading done in SetUp, so that the count below belongs to the double
  // click.
  Loadings();
  DoubleClick(0);
  EXPECT_EQ(host_->calls, (std::vector<std::string>{
                              std::string("EditDocumentProperties ") + kRecordOf51,
                              "TagExecuteCmd " + StatesSent(0, 0, 0)[0],
                              "TagExecuteCmd " + StatesSent(0, 0, 0)[1]}))
      << "calls in order: the sheet, then the states";
  EXPECT_EQ(Loadings(), 1u);
  // The loading right after the sheet selects nothing; the next one selects
  // the record opened.
  EXPECT_EQ(List().GetCurrentRow(), -1);
  EXPECT_EQ(Ctrl().GuidToReselect(), kRecordOf51);
  // The reload this asks for waits for its delay, so nothing is selected until the clock has moved
  // on. That loading also uses up the GUID to reselect.
  ASSERT_TRUE(Exec("[OnUpdate(4)]"));
  AdvanceClock(ZoneCtrl::kReloadDelayMs);
  EXPECT_EQ(List().GetCurrentRow(), RowOf(kRecordOf51));
  EXPECT_TRUE(Ctrl().GuidToReselect().empty());
}

TEST_F(RecordActionsTest, PropertiesFromTheMenuOpensTheCurrentRecordOnly) {
  // Index -1 leaves no current row, and opening must then end before any call to the host.
  List().SetIndex(-1);
  Ctrl().OnOpenRecord();
  EXPECT_TRUE(host_->calls.empty());
  ChooseFromMenu(0, 335);
  ASSERT_FALSE(host_->calls.empty());
  EXPECT_EQ(host_->calls[0], std::string("EditDocumentProperties ") + kRecordOf51);
}

TEST_F(RecordActionsTest, InsertAndTheMenuCreateARecordOfTheEditionsTypeAndSelectIt) {
  // The type, 0, 0 and an empty VARIANT.
  const std::string kAdd =
      std::string("AddNewDocument ") + zone_texts::kUnderTest.documentType + " 0 0 ";
  // What the host's sheet would have stored.
  Sql("INSERT INTO " + kTable + " (GUID, ContactGUID) VALUES (" + kNewRecord + ", " +
      DemoContact(kContact51) + ")");
  host_->newDocumentGuid = kNewRecord;
  // Both passes hand back the same GUID, whose row was stored once above; the call log and the
  // trace are emptied each time, so each way is counted alone.
  for (int way = 0; way < 2; ++way) {
    host_->calls.clear();
    Loadings();
    if (way == 0) {
      PressKey(VK_INSERT);
    } else {
      ChooseFromMenu(0, 338);
    }
    EXPECT_EQ(host_->calls,
              (std::vector<std::string>{kAdd, "TagExecuteCmd " + StatesSent(0, 0, 0)[0],
                                        "TagExecuteCmd " + StatesSent(0, 0, 0)[1]}))
        << way;
    EXPECT_EQ(Loadings(), 1u) << way;
    // RowOf is negative for a missing record, and the current row is -1 when nothing is selected.
    // Without this check the comparison below could pass with both at -1.
    ASSERT_GE(RowOf(kNewRecord), 0) << way;
    EXPECT_EQ(List().GetCurrentRow(), RowOf(kNewRecord)) << way;
  }
}

TEST_F(RecordActionsTest, ACreateTheUserCancelledReloadsAndSelectsNothing) {
  // An empty GUID is how the fake host reports that no document was created.
  host_->newDocumentGuid = "";
  // A row is selected first, so that -1 at the end shows the reload dropped the selection.
  List().SetIndex(0);
  Loadings();
  PressKey(VK_INSERT);
  EXPECT_EQ(Loadings(), 1u);
  EXPECT_EQ(List().GetCurrentRow(), -1);
}

TEST_F(RecordActionsTest, DeleteAfterYesRemovesTheRecordItsPayItemsItsDocumentAndItsRow) {
  SelectRecord(kRecordOf51);
  Responder().ExpectMessageBox(Question(kRecordOf51Text), IDYES);
  Loadings();
  PressKey(VK_DELETE);
  // Ends the test if the question never came, before the first message box is read.
  ASSERT_TRUE(responder_.Satisfied()) << responder_.Problems();
  const MessageBoxRequest& asked = responder_.messageBoxes()[0].request;
  EXPECT_EQ(asked.text, Question(kRecordOf51Text));
  EXPECT_EQ(asked.type, UINT(MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL));
  EXPECT_TRUE(Column("SELECT GUID FROM " + kTable + " WHERE GUID = " + kRecordOf51).empty());
  EXPECT_TRUE(Column(std::string("SELECT DocGUID FROM Doc WHERE DocGUID = ") + kRecordOf51).empty());
  EXPECT_TRUE(Column(std::string("SELECT PayItemGUID FROM KVR_PayItem_Data WHERE ContractGUID = ") +
                     kRecordOf51)
                  .empty());
  // The row is gone although the trace shows no loading, so the delete takes it out of the list
  // itself.
  EXPECT_LT(RowOf(kRecordOf51), 0);
  // The host is refreshed; no states are sent and nothing is loaded.
  EXPECT_EQ(host_->calls, std::vector<std::string>{"Refresh 0"});
  EXPECT_EQ(Loadings(), 0u);
}

TEST_F(RecordActionsTest, DeleteAnsweredNoChangesNothing) {
  SelectRecord(kRecordOf51);
  Responder().ExpectMessageBox(Question(kRecordOf51Text), IDNO);
  ChooseFromMenu(0, 336);
  EXPECT_EQ(Column("SELECT GUID FROM " + kTable + " WHERE GUID = " + kRecordOf51).size(), 1u);
  EXPECT_EQ(Column(std::string("SELECT DocGUID FROM Doc WHERE DocGUID = ") + kRecordOf51).size(),
            1u);
  // A payment item is expected for the contract edition's record alone.
  if (kKvr) {
    EXPECT_EQ(Column(std::string("SELECT PayItemGUID FROM KVR_PayItem_Data WHERE ContractGUID = ") +
                     kRecordOf51)
                  .size(),
              1u);
  }
  EXPECT_GE(RowOf(kRecordOf51), 0);
  EXPECT_TRUE(host_->calls.empty());
}

TEST_F(RecordActionsTest, ARecordWithoutItsDocumentIsDeletedWithoutAQuestion) {
  Sql(std::string("DELETE FROM Doc WHERE DocGUID = ") + kRecordOf51);
  SelectRecord(kRecordOf51);
  // Installed with no answer queued, so that a question, if one came, would reach responder_ and
  // be seen below.
  Responder();
  PressKey(VK_DELETE);
  EXPECT_TRUE(responder_.messageBoxes().empty());
  EXPECT_TRUE(Column("SELECT GUID FROM " + kTable + " WHERE GUID = " + kRecordOf51).empty());
  EXPECT_TRUE(Column(std::string("SELECT PayItemGUID FROM KVR_PayItem_Data WHERE ContractGUID = ") +
                     kRecordOf51)
                  .empty());
  EXPECT_LT(RowOf(kRecordOf51), 0);
  // No document was deleted, so the host is not refreshed.
  EXPECT_TRUE(host_->calls.empty());
}

TEST_F(RecordActionsTest, DeleteDoesNothingWithoutACurrentRowOrInAnEmptyList) {
  Responder();
  List().SetIndex(-1);
  PressKey(VK_DELETE);
  ListContact(3);  // a company without records
  // Makes sure the second Delete really meets an empty list.
  ASSERT_EQ(List().GetRowCount(), 0);
  PressKey(VK_DELETE);
  EXPECT_TRUE(responder_.messageBoxes().empty());
  EXPECT_EQ(Column("SELECT GUID FROM " + kTable + " WHERE GUID = " + kRecordOf51).size(), 1u);
}

// Answers the delete question after running `meanwhile`, as a reload timer
// may while the question is up.
class ResponderWithReload : public ScriptedResponder {
 public:
  std::function<void()> meanwhile;
  int OnMessageBox(const MessageBoxRequest& request) override {
    // Runs inside the control's own delete call, before it learns the answer, so whatever it
    // changes in the list has changed by the time the delete goes on.
    if (meanwhile) meanwhile();
    return ScriptedResponder::OnMessageBox(request);
  }
};

TEST_F(RecordActionsTest, DeleteRemovesTheRowOfItsRecordEvenWhenAReloadRebuiltTheList) {
  ResponderWithReload responder;
  ScopedModalResponder scope(&responder);
  responder.ExpectMessageBox("", IDYES);
  // All records are listed; the second row is deleted, and while the user
  // is asked the list is loaded again in another order.
  Ctrl().OnViewAll();
  AdvanceClock(ZoneCtrl::kReloadDelayMs);
  ASSERT_GE(List().GetRowCount(), 3);
  // A fixed order by GUID, reversed while the question is up: in a list of four rows the record at
  // row 1 ends at row 2.
  List().SetListSort(List().FindColumn("GUID"), 1);
  // The GUID is kept because the row number stops identifying the record once the list is rebuilt.
  const std::string doomed = List().GetString("GUID", 1);
  List().SetIndex(1);
  responder.meanwhile = [this] {
    List().SetListSort(List().FindColumn("GUID"), -1);
    Ctrl().LoadList();
  };
  // The reload lists the same records in another order, so the delete alone accounts for the one
  // row less.
  const int before = List().GetRowCount();
  PressKey(VK_DELETE);
  ASSERT_TRUE(responder.Satisfied()) << responder.Problems();
  EXPECT_EQ(List().GetRowCount(), before - 1);
  EXPECT_LT(RowOf(doomed), 0);
  EXPECT_TRUE(Column("SELECT GUID FROM " + kTable + " WHERE GUID = " + doomed).empty());
}

// The host's record set class, made to fail from its `failFrom`-th creation
// on (counted from 1).
class FailingRecordsets {
 public:
  // Registers a factory of its own for the record set class, so creations through COM come here
  // for as long as this object lives.
  FailingRecordsets(hostapp::HostContext* ctx, int failFrom) : ctx_(ctx), failFrom_(failFrom) {
    factory_ = MakeCom<Factory>(this);
    CoRegisterClassObject(CLSID_HostRecordset, static_cast<IClassFactory*>(factory_.Get()),
                          CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie_);
  }
  // Must revoke before the members go, as the factory reaches back into this object.
  ~FailingRecordsets() { CoRevokeClassObject(cookie_); }

 private:
  class Factory : public ComObject<IClassFactory> {
   public:
    explicit Factory(FailingRecordsets* owner) : owner_(owner) {}
    HRESULT CreateInstance(IUnknown*, REFIID riid, void** ppv) override {
      *ppv = nullptr;
      // Failed attempts count too, so every creation after the first failure also fails. With
      // failFrom 2 the first makes made_ 1 and succeeds, the second makes it 2 and fails.
      if (++owner_->made_ >= owner_->failFrom_) return E_OUTOFMEMORY;
      return hostapp::CreateHostRecordset(owner_->ctx_)->QueryInterface(riid, ppv);
    }
    HRESULT LockServer(BOOL) override { return S_OK; }

   private:
    // A plain pointer, not an owning one: the owner holds the factory and outlasts its
    // registration.
    FailingRecordsets* owner_;
  };
  hostapp::HostContext* ctx_;
  int failFrom_;
  int made_ = 0;
  ComPtr<Factory> factory_;
  DWORD cookie_ = 0;
};

TEST_F(RecordActionsTest, ADeleteThatCannotOpenItsRecordSetsLeavesEverythingInPlace) {
  // The record's set fails, or (contract edition) the payment items' set.
  for (int failFrom : {1, 2}) {
    // The second creation is that of the payment items' set, which the contract edition alone
    // opens.
    if (failFrom == 2 && !kKvr) continue;
    SCOPED_TRACE(failFrom);
    // Clears what the first pass queued and recorded, so Satisfied() speaks for this pass.
    responder_.Reset();
    Responder().ExpectMessageBox(Question(kRecordOf51Text), IDYES);
    // The framework tells the user of an error it caught.
    if (failFrom == 2) Responder().ExpectMessageBox("", IDOK);
    SelectRecord(kRecordOf51);
    {
      // The block limits the failure to the key press and revokes the factory before the next pass
      // registers another.
      FailingRecordsets failing(&ctx_, failFrom);
      PressKey(VK_DELETE);
    }
    EXPECT_TRUE(responder_.Satisfied()) << responder_.Problems();
    EXPECT_EQ(Column("SELECT GUID FROM " + kTable + " WHERE GUID = " + kRecordOf51).size(), 1u);
    EXPECT_EQ(Column(std::string("SELECT DocGUID FROM Doc WHERE DocGUID = ") + kRecordOf51).size(),
              1u);
    if (kKvr) {
      EXPECT_EQ(
          Column(std::string("SELECT PayItemGUID FROM KVR_PayItem_Data WHERE ContractGUID = ") +
                 kRecordOf51)
              .size(),
          1u);
    }
    EXPECT_GE(RowOf(kRecordOf51), 0);
    EXPECT_TRUE(host_->calls.empty());
  }
}

TEST_F(RecordActionsTest, GoToContactShowsTheRowsContactInTheHost) {
  Ctrl().OnRollUp();  // 051 is no company: its own rows only
  SelectRecord(kRecordOf51);
  ChooseFromMenu(0, 345);
  EXPECT_EQ(host_->calls.back(), "SelectContact " + DemoContact(kContact51));
  // A row without a contact calls nothing.
  host_->calls.clear();
  // AddString returns the new row's index. Its text has a GUID followed by empty fields, so the
  // row names no contact.
  List().SetIndex(List().AddString("{guid {D9000000-0000-4000-8000-000000000001}}||"));
  Ctrl().OnGoToContact();
  EXPECT_TRUE(host_->calls.empty());
}

class OwnRecordsWindowTest : public RecordActionsTest {
 protected:
  void SetUp() override {
    RecordActionsTest::SetUp();
    ctx_.showZoneWindow = [this](const hostapp::ZoneWindowSpec& spec, std::string* name,
                                 std::string*) {
      // Stored before the name is made from the size, so the first window is "window1", the name
      // the reuse test expects back.
      shown_.push_back(spec);
      *name = "window" + std::to_string(shown_.size());
      return true;
    };
    ctx_.reactivateZoneWindow = [this](const std::string& name) {
      reactivated_.push_back(name);
      return true;
    };
  }
  void TearDown() override {
    ctx_.showZoneWindow = nullptr;
    ctx_.reactivateZoneWindow = nullptr;
    // The stored specs refer to the workspace, contact set and contact, so they are dropped before
    // the base class takes the zone down.
    shown_.clear();
    RecordActionsTest::TearDown();
  }
  std::vector<hostapp::ZoneWindowSpec> shown_;
  std::vector<std::string> reactivated_;
};

TEST_F(OwnRecordsWindowTest, TheWindowShowsThisZoneWithItsOwnRecordsOnAndIsReusedAfterwards) {
  ASSERT_TRUE(Exec("[SetStates(1|0|0|0|0)]"));
  // Drops the calls caused by setting the states, so that the empty log below speaks for the menu
  // command.
  host_->calls.clear();
  ChooseFromMenu(0, 346);
  ASSERT_EQ(shown_.size(), 1u);
  const hostapp::ZoneWindowSpec& spec = shown_[0];
  EXPECT_EQ(spec.progId, kKvr ? "KvrZone.Kvr2Ctrl.1" : "PlxZone.Plx2Ctrl.1");
  // The init string's states: roll-up and filter as now, own records 1.
  EXPECT_EQ(spec.initString,
            std::string(zone_texts::kUnderTest.defaultColumns) + "[SetStates(1|0|1|0|1)]");
  EXPECT_TRUE(spec.workSpace && spec.contactSet && spec.contact);
  EXPECT_EQ(spec.flags, 0);
  // The control's own records state is off again; nothing was sent.
  EXPECT_FALSE(Ctrl().OwnRecords());
  EXPECT_TRUE(host_->calls.empty());
  EXPECT_TRUE(Ctrl().HoldsOwnRecordsWindow());

  // With a window already held, the same command passes its stored name to reactivateZoneWindow
  // instead of showing a second one.
  EXPECT_TRUE(Ctrl().OnViewMyContracts());
  EXPECT_EQ(shown_.size(), 1u);
  EXPECT_EQ(reactivated_, std::vector<std::string>{"window1"});
}

TEST_F(OwnRecordsWindowTest, WhileTheWindowIsHeldOpenAndCreateDoNotReload) {
  ASSERT_TRUE(Ctrl().OnViewMyContracts());
  Loadings();
  // Without a held window this and the Insert below cause one loading each; here neither may.
  DoubleClick(0);
  PressKey(VK_INSERT);
  EXPECT_EQ(Loadings(), 0u);
}

TEST_F(OwnRecordsWindowTest, AWindowTheHostCannotShowIsNotKept) {
  // Takes the place of the recorder from SetUp and refuses, leaving the window's name unset.
  ctx_.showZoneWindow = [](const hostapp::ZoneWindowSpec&, std::string*, std::string* why) {
    *why = "no room";
    return false;
  };
  EXPECT_FALSE(Ctrl().OnViewMyContracts());
  EXPECT_FALSE(Ctrl().HoldsOwnRecordsWindow());
}

}  // namespace
}  // namespace zone_test
