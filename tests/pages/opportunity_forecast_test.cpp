// The opportunity page's forecast, probability, rating and status: amounts
// computed from what their texts parse to in the user's locale, the rating's
// probability, and a closing status's reasons, date and fixed probability.
#include "platform/win/user_input.h"
#include "tests/pages/pages_fixture.h"

#if !defined(EDITION_KVR)
namespace pages_test {
namespace {

using namespace record_ctl;

class ForecastTest : public PageTest {
 protected:
  void Type(UINT id, const std::string& text) { ASSERT_TRUE(UserTypeText(Control(id), text)); }
  bool Shown(UINT id) const { return (GetWindowLong(Control(id), GWL_STYLE) & WS_VISIBLE) != 0; }
  // Types the text and leaves the box, as the user does.
  void TypeAndLeave(UINT id, const std::string& text) {
    Type(id, text);
    SetFocus(Control(kDescription));
  }
};

TEST_F(ForecastTest, TheForecastIsRevenueTimesProbabilityInEveryLocale) {
  struct Case {
    LCID locale;
    const char* revenue;
    const char* probability;
    const char* shownRevenue;
    const char* forecast;
    const char* storedForecast;
  };
  const Case cases[] = {
      {0x0804, "1,000.00", "50", "¥1,000.00", "¥500.00", "500"},
      {0x0409, "1,000.00", "50", "$1,000.00", "$500.00", "500"},
      {0x0407, "1.000,00", "50", "1.000,00 €", "500,00 €", "500"},
      {0x0407, "12.345,67", "150", "12.345,67 €", "12.345,67 €", "12345.67"},
      {0x0804, "", "30", "¥0.00", "¥0.00", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.locale) + " " + c.revenue + " at " + c.probability);
    SetUserDefaultLocale(c.locale);
    OpenRecord(Record(1));
    TypeAndLeave(kRevenue, c.revenue);
    TypeAndLeave(kProbability, c.probability);
    EXPECT_EQ(ControlText(kRevenue), c.shownRevenue);
    EXPECT_EQ(ControlText(kForecast), c.forecast);
    ASSERT_EQ(page_->Apply(), S_OK);
    EXPECT_EQ(Row(Record(1)).Text("Forecast"), c.storedForecast);
    page_->Deactivate();
    page_->SetObjects(0, nullptr);
    page_.Reset();
  }
}

TEST_F(ForecastTest, AProbabilityAbove100IsHeldAt100WithLeadingBlanks) {
  OpenRecord(Record(1));
  TypeAndLeave(kProbability, "150");
  EXPECT_EQ(Block().ProbWin, "100");
  TypeAndLeave(kProbability, "5");
  EXPECT_EQ(Block().ProbWin, "  5");
}

// Only leaving the revenue box (or validating) tells of a revenue that is
// no amount, in a message captioned with the product's short name.
TEST_F(ForecastTest, AnInvalidRevenueIsToldWithTheProductCaption) {
  OpenRecord(Record(1));
  SetWindowText(Control(kRevenue), "1.2.3");
  TypeAndLeave(kProbability, "40");
  EXPECT_TRUE(script_.messageBoxes().empty()) << "the probability box tells nothing";
  script_.ExpectMessageBox("输入值无效。", IDOK);
  SetFocus(Control(kRevenue));
  SetFocus(Control(kDescription));
  ASSERT_EQ(script_.messageBoxes().size(), 1u);
  EXPECT_EQ(script_.messageBoxes()[0].request.text, "输入值无效。");
  EXPECT_EQ(script_.messageBoxes()[0].request.caption, ctx_.productShortName);
  EXPECT_EQ(script_.messageBoxes()[0].request.type & 0xF0, 0x40u) << "information icon";
  EXPECT_EQ(GetFocus(), Control(kRevenue));
  EXPECT_FALSE(Page().OnValidation()) << "and the sheet does not apply";
}

TEST_F(ForecastTest, ARatingSetsTheProbabilityUnlessAClosingStatusFixesIt) {
  OpenRecord(Record(1));
  Type(kRevenue, "1000");
  ASSERT_TRUE(UserChooseComboItem(Control(kRating), "低"));
  EXPECT_EQ(Block().ProbWin, " 20");
  EXPECT_EQ(ControlText(kForecast), "¥200.00");
  ASSERT_TRUE(UserChooseComboItem(Control(kStatus), "成功"));
  ASSERT_TRUE(UserChooseComboItem(Control(kRating), "高"));
  EXPECT_EQ(Block().ProbWin, "100") << "the closing status's percentage stays";
  EXPECT_EQ(ControlText(kForecast), "¥1,000.00");
}

TEST_F(ForecastTest, AClosingStatusOffersItsReasonsAndDatesTheCloseToday) {
  OpenRecord(Record(1));
  Type(kRevenue, "1000");
  ASSERT_TRUE(UserChooseComboItem(Control(kStatus), "成功"));
  EXPECT_EQ(Block().ProbWin, "100");
  EXPECT_FALSE(IsWindowEnabled(Control(kProbability)));
  EXPECT_EQ(Page().ProbabilityEditable(), 0);
  EXPECT_EQ(Block().ActualCloseDate, "2026/6/1");
  EXPECT_EQ(ControlText(kActualCloseDate), "2026/6/1");
  EXPECT_EQ(Block().Reason, "服务");
  EXPECT_TRUE(Shown(kReason));
  EXPECT_EQ(ControlText(kForecast), "¥1,000.00");

  // A status that does not close hides the reasons and empties the date;
  // the reason stays in the record.
  ASSERT_TRUE(UserChooseComboItem(Control(kStatus), "进行中"));
  EXPECT_FALSE(Shown(kReason));
  EXPECT_TRUE(IsWindowEnabled(Control(kProbability)));
  EXPECT_EQ(Block().ActualCloseDate, "");
  EXPECT_EQ(Block().Reason, "服务");
  ASSERT_EQ(page_->Apply(), S_OK);
  const StoredRow row = Row(Record(1));
  EXPECT_TRUE(row["ActualCloseDate"].IsNull());
  EXPECT_EQ(row.Text("Reason"), "服务");
}

TEST_F(ForecastTest, AClosingStatusWithoutReasonsLeavesTheReasonEmpty) {
  Execute("DELETE FROM PLX_QuickPick WHERE DataField = '[Reason]'");
  OpenRecord(Record(1));
  ASSERT_TRUE(UserChooseComboItem(Control(kStatus), "失败"));
  EXPECT_EQ(Block().Reason, "");
}

// A record opened with a closing status keeps its own reason and date.
TEST_F(ForecastTest, ALoadedClosingStatusKeepsTheRecordsReason) {
  Execute("UPDATE PLX_Data SET Status = '失败', Reason = '服务', ActualCloseDate = #2026/5/20# "
          "WHERE GUID = '" + Record(1) + "'");
  OpenRecord(Record(1));
  EXPECT_EQ(Block().Reason, "服务");
  EXPECT_EQ(ControlText(kReason), "服务");
  EXPECT_EQ(Block().ActualCloseDate, "2026/5/20");
  EXPECT_FALSE(IsWindowEnabled(Control(kProbability)));
}

}  // namespace
}  // namespace pages_test
#endif
