// The coach page's text of the record's codes and the strategy page's edits,
// both on the record page's block.
#include "pages/sibling_pages.h"
#include "platform/win/user_input.h"
#include "tests/pages/pages_fixture.h"

namespace pages_test {
namespace {

class SiblingPagesTest : public PageTest {
 protected:
  void TearDown() override {
    if (sibling_) {
      sibling_->Deactivate();
      sibling_->SetObjects(0, nullptr);
      sibling_.Reset();
    }
    PageTest::TearDown();
  }

  // The sibling page of that class on the same document, in the frame.
  template <class T>
  T& OpenSibling(REFCLSID clsid) {
    ComPtr<IClassFactory> factory;
    EXPECT_EQ(DllGetClassObject(clsid, IClassFactory::iid, factory.PutVoid()), S_OK);
    EXPECT_EQ(factory->CreateInstance(nullptr, IPropertyPage::iid, sibling_.PutVoid()), S_OK);
    IUnknown* object = document_.Get();
    EXPECT_EQ(sibling_->SetObjects(1, &object), S_OK);
    RECT rect{0, 0, kWidth, kHeight};
    EXPECT_EQ(sibling_->Activate(frame_, &rect, FALSE), S_OK);
    return *static_cast<T*>(static_cast<COlePropertyPage*>(sibling_.Get()));
  }
  // The host's relay of the record page's "OV Command" 4.
  void PassAddress(LPARAM address) {
    MSG msg{nullptr, RegisterWindowMessage("OV Pass Address"), 0, address, 0};
    EXPECT_EQ(sibling_->TranslateAccelerator(&msg), S_OK) << "eaten";
  }

  ComPtr<IPropertyPage> sibling_;
};

TEST_F(SiblingPagesTest, TheCoachTextListsEachCodeWithItsHint) {
  OpenRecord(Record(1));
  CoachPage& coach = OpenSibling<CoachPage>(pages_id::kCoachPageClsid);
  coach.BuildCoachText();
  EXPECT_EQ(coach.CoachText(), "") << "no block yet";
  PassAddress(BlockAddress());
  RecordData& d = Block();
#if defined(EDITION_KVR)
  d.ProductType = "软件";
  const std::string type = "合同: 软件\r\n软件销售与实施\r\n\r\n";
#else
  d.OppType = "新客户";
  d.Reason = "";
  const std::string type = "项目: 新客户\r\n首次合作的客户\r\n\r\n";
#endif
  d.Phase = "没有这个阶段";  // no code: nothing shown
  d.Rating = "";
  d.Status = "";
  coach.BuildCoachText();
  EXPECT_EQ(coach.CoachText(), type);
  d.Status = test_edition::kContract ? "执行中" : "进行中";
  ShowWindow(coach.GetSafeHwnd(), SW_SHOW);
  EXPECT_EQ(coach.CoachText(), type + (test_edition::kContract ? "状态: 执行中\r\n合同正在执行\r\n\r\n"
                                                               : "状态: 进行中\r\n项目正在跟进\r\n\r\n"))
      << "showing the page rebuilds it";
  EXPECT_EQ(GetWindowText(GetDlgItem(coach.GetSafeHwnd(), 1020)), coach.CoachText());
}

#if !defined(EDITION_KVR)
// What was typed on the strategy page survives the record page sending its
// block again, and reaches the table with the record.
TEST_F(SiblingPagesTest, TheStrategyFieldsSurviveAReturnAndReachTheTable) {
  OpenRecord(Record(1));
  CQPlxStrategyPage& strategy = OpenSibling<CQPlxStrategyPage>(pages_id::kStrategyPageClsid);
  PassAddress(BlockAddress());
  HWND objectives = GetDlgItem(strategy.GetSafeHwnd(), 1023);
  EXPECT_EQ(GetWindowText(objectives), "年内签约");
  ASSERT_TRUE(UserTypeText(objectives, "年内签约，先做试点"));
  ASSERT_TRUE(UserTypeText(GetDlgItem(strategy.GetSafeHwnd(), 1022), "对手报价低"));
  PassAddress(BlockAddress());  // the user went back to the record page
  EXPECT_EQ(GetWindowText(objectives), "年内签约，先做试点");
  // The record page's save asks for the fields (the host relays it here).
  PassAddress(0);
  ASSERT_EQ(page_->Apply(), S_OK);
  const StoredRow row = Row(Record(1));
  EXPECT_EQ(row.Text("Objectives"), "年内签约，先做试点");
  EXPECT_EQ(row.Text("Competition"), "对手报价低");
}

TEST_F(SiblingPagesTest, WithoutADatabaseTheStrategyPageIsReadOnly) {
  running_.reset();
  OpenRecord(Record(1));
  CQPlxStrategyPage& strategy = OpenSibling<CQPlxStrategyPage>(pages_id::kStrategyPageClsid);
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(strategy.GetSafeHwnd(), 1023)));
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(strategy.GetSafeHwnd(), 1022)));
}
#endif

}  // namespace
}  // namespace pages_test
