// The list zone over the demo database as the host shows it: window made,
// default columns, contact 周杰 (…051) listed, a scripted responder for the
// questions and menus it shows, and the host's trace collected.
#pragma once
#include <string>
#include <vector>

#include "platform/win/scripted_responder.h"
#include "tests/common/edition_under_test.h"
#include "tests/common/zone_texts.h"
#include "tests/zone/zone_fixture.h"

namespace zone_test {

// The demo records of contact 051 in the edition under test, with their
// host document's description.
inline constexpr const char* kRecordOf51 =
    test_edition::kContract ? "{guid {D0000000-0000-4000-8000-000000000006}}"
                            : "{guid {E0000000-0000-4000-8000-000000000005}}";
inline constexpr const char* kRecordOf51Text =
    test_edition::kContract ? "研发测试平台合同" : "研发中心服务器项目";
inline constexpr int kContact51 = 51;

class RecordActionsTest : public ZoneTest {
 protected:
  void SetUp() override {
    ZoneTest::SetUp();
    ctx_.trace = [this](const std::string& line) { trace_.push_back(line); };
    PutWorkSpaceAndContactSet();
    ASSERT_TRUE(SUCCEEDED(Put("InitString", Variant(std::string()))));
    ASSERT_EQ(CreateWindow(), S_OK);
    ListContact(kContact51);
  }
  void TearDown() override {
    responderScope_.reset();
    ctx_.trace = nullptr;
    ZoneTest::TearDown();
  }

  void ListContact(int n) {
    PutContact(n);
    AdvanceClock(ZoneCtrl::kReloadDelayMs);
  }

  // The responder, installed on first use.
  ScriptedResponder& Responder() {
    if (!responderScope_) responderScope_ = std::make_unique<ScopedModalResponder>(&responder_);
    return responder_;
  }

  CQObjList& List() const { return *Ctrl().List(); }
  int RowOf(const std::string& guid) const { return List().SearchField("GUID", guid, 0); }
  void SelectRecord(const std::string& guid) { ASSERT_TRUE(List().SetIndex(RowOf(guid))); }

  // What the list tells the control, as the list sends it.
  void PressKey(UINT key) { SendMessage(List().GetSafeHwnd(), WM_KEYDOWN, key, 0); }
  // A point on the row (from 0) in the list's client area.
  static POINT RowPoint(int row) {
    return POINT{5, CQObjList::kHeaderHeight + row * CQObjList::kRowHeight + 2};
  }
  void DoubleClick(int row) {
    const POINT p = RowPoint(row);
    SendMessage(List().GetSafeHwnd(), WM_LBUTTONDBLCLK, 1, MakeLParam(p.x, p.y));
  }
  void RightClick(POINT p) {
    SendMessage(List().GetSafeHwnd(), WM_RBUTTONDOWN, 2, MakeLParam(p.x, p.y));
    PumpPostedMessages();
  }
  // Chooses the command from the context menu of the row.
  void ChooseFromMenu(int row, UINT command) {
    Responder().ExpectPopupMenu(command);
    RightClick(RowPoint(row));
  }

  void Sql(const std::string& jet) {
    std::string error;
    ASSERT_TRUE(db_->Execute(jet, &error)) << error << "\n" << jet;
  }
  // One column of every row of a Jet query, as text.
  std::vector<std::string> Column(const std::string& jet) {
    std::vector<std::string> columns, out;
    std::vector<std::vector<Variant>> rows;
    std::string error;
    EXPECT_TRUE(db_->Query(jet, &columns, &rows, &error)) << jet << ": " << error;
    for (const auto& row : rows) out.push_back(row.at(0).Str());
    return out;
  }
  std::vector<std::string> TakeTrace(const std::string& prefix) {
    std::vector<std::string> lines;
    for (const std::string& line : trace_)
      if (line.rfind(prefix, 0) == 0) lines.push_back(line);
    trace_.clear();
    return lines;
  }
  // The two TagExecuteCmd calls of one sending of the states.
  static std::vector<std::string> StatesSent(int rollUp, int viewAll, int useFilter) {
    const std::string states = std::string("[") + zone_texts::kUnderTest.statesName + "(" +
                               std::to_string(rollUp) + "|" + std::to_string(viewAll) + "|" +
                               std::to_string(useFilter) + "|0|0)]";
    return {std::string(zone_texts::kUnderTest.graphTag) + " " + states,
            std::string(zone_texts::kUnderTest.funnelProgId) + " " + states};
  }
  // How many list loadings the trace shows since it was last taken.
  size_t Loadings() { return TakeTrace("sql: SELECT Contacts.ConGUID").size(); }

  ScriptedResponder responder_;
  std::unique_ptr<ScopedModalResponder> responderScope_;
  std::vector<std::string> trace_;
};

}  // namespace zone_test
