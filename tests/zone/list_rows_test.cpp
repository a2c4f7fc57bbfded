// The rows as the list holds them, the totals of both editions, and the
// record selected again after a loading.
#include "tests/zone/loading_fixture.h"

namespace zone_test {
namespace {

// Loads records through the control and checks what the user would see: the cell texts, the totals
// box, the selected row and the order of the rows. Field values are given to AddRecord as SQL
// literals, and the expected rows list the cells in column order, each followed by a bar. Columns
// have to be shown before the loading, and a sort column or a record to reselect has to be set
// before it too, because the loading applies them. The totals differ by edition, so each edition
// skips the other's totals test.
class ListRowsTest : public LoadingTest {
 protected:
  // Adds the contact but no records, since every record would count in the totals.
  void SetUp() override {
    LoadingTest::SetUp();
    AddContact({.n = 10, .company = "华北电子"});
  }

  // The three lines are joined by CR LF with none after the last, and each value follows its label
  // directly.
  std::string TotalsOf(const std::string& first, const std::string& second,
                       const std::string& third) const {
    const auto& labels = zone_texts::kUnderTest.totals;
    return labels[0] + first + "\r\n" + labels[1] + second + "\r\n" + labels[2] + third;
  }
};

TEST_F(ListRowsTest, ValuesAreShownAsTheLocaleWritesThem) {
  // A currency column shown as currency by its type alone (contract
  // edition), or by its name too (opportunity edition).
  const std::string otherAmount = test_edition::kContract ? "PurchaseCost" : "Forecast";
  ShowColumns({"0||   FH |GUID", "15|额|RaZ    3|Revenue", "15|采|RaZ    3|" + otherAmount,
               "10|入|LaZ   |IncludeInRollupBOOL", "15|阶段|LaZ   |Phase",
               "20|日|LaZ    4|ActualCloseDate", "20|客户|LaZ   |Contact"});
  // Covers one conversion per column: 1234.5 gets grouping and two decimals, True becomes Yes,
  // trailing blanks are cut, and the bar in A|B becomes a broken bar, as a plain one would read as
  // the end of a cell.
  AddRecord(1, 10,
            {{"Revenue", "1234.5"},
             {otherAmount, "-20"},
             {"IncludeInRollupBOOL", "True"},
             {"Phase", "'签约  '"},
             {"ActualCloseDate", "#2026/3/31#"},
             {"Contact", "'A|B'"}});
  // NULL, fields left out and a text of blanks all give empty cells, while False is shown as No.
  AddRecord(2, 10, {{"Revenue", "NULL"}, {"IncludeInRollupBOOL", "False"}, {"Phase", "' '"}});
  LoadContact(10);
  // Stored in the order added; no sort column is set.
  EXPECT_EQ(Rows(), (std::vector<std::string>{
                        RecordGuid(1) + "|¥1,234.50|¥-20.00|Yes|签约|2026/3/31|A¦B|",
                        RecordGuid(2) + "|||No||||",
                    }));
}

TEST_F(ListRowsTest, AFieldShownTwiceShowsTheSameValueInBothColumns) {
  // The repeated columns differ from the first ones in case, so the match of field to column has
  // to ignore it.
  ShowColumns({"0||   FH |GUID", "15|额|RaZ    3|Revenue", "15|阶段|LaZ   |Phase", "0||   FH |guid",
               "15|额|RaZ    3|REVENUE"});
  AddRecord(1, 10, {{"Revenue", "1234.5"}, {"Phase", "'签约'"}});
  AddRecord(2, 10, {{"Revenue", "NULL"}});
  LoadContact(10);
  EXPECT_EQ(Rows(), (std::vector<std::string>{
                        RecordGuid(1) + "|¥1,234.50|签约|" + RecordGuid(1) + "|¥1,234.50|",
                        RecordGuid(2) + "|||" + RecordGuid(2) + "||",
                    }));
  // Currency is a 64-bit integer in ten-thousandths: 1234.5 is 12345000. Adding once per column
  // instead of once per record would double it.
  EXPECT_EQ(Ctrl().Total("Revenue").int64, 1234 * 10000 + 5000) << "summed once";
}

TEST_F(ListRowsTest, AmountsFollowTheUserLocale) {
  ShowColumns({"0||   FH |GUID", "15|额|RaZ    3|Revenue"});
  // Set before the loading, because the cell texts are formed as the rows are loaded.
  ASSERT_TRUE(SetUserDefaultLocale(LCID_DE_DE));
  AddRecord(1, 10, {{"Revenue", "1234.5"}});
  LoadContact(10);
  EXPECT_EQ(Rows(), std::vector<std::string>{RecordGuid(1) + "|1.234,50 €|"});
}

TEST_F(ListRowsTest, TheContractTotalsAreReceivedPurchaseCostAndRevenue) {
  if (!test_edition::kContract) GTEST_SKIP() << "contract edition";
  ShowColumns({"0||   FH |GUID"});
  AddRecord(1, 10, {{"Revenue", "1000"}, {"ReceivedAmount", "250.5"}, {"PurchaseCost", "100"}});
  AddRecord(2, 10, {{"Revenue", "234.5"}, {"ReceivedAmount", "NULL"}, {"PurchaseCost", "NULL"}});
  AddRecord(3, 10);  // every amount NULL
  // Amounts stored as texts are read by their text; one that is no amount counts 0.
  AddRecord(4, 10, {{"Revenue", "'1,000.25'"}, {"ReceivedAmount", "'abc'"}});
  LoadContact(10);
  EXPECT_EQ(Ctrl().List()->GetRowCount(), 4) << "NULL amounts do not stop the loading";
  // Received is 250.50 alone, as NULL and 'abc' add 0. Revenue is 1000 + 234.50 + 1000.25 =
  // 2234.75, where the last amount is read from a text with a thousands separator.
  EXPECT_EQ(TotalsBoxText(), TotalsOf("¥250.50", "¥100.00", "¥2,234.75"));
}

TEST_F(ListRowsTest, TheOpportunityTotalsAreForecastAverageProbabilityAndRevenue) {
  if (test_edition::kContract) GTEST_SKIP() << "opportunity edition";
  ShowColumns({"0||   FH |GUID"});
  struct Case {
    const char* forecast;
    const char* revenue;
    std::string totals;
  };
  // The middle figure is the forecast as a whole percentage of the revenue: 750 of 1000 gives 75%.
  // 999.99 of 1000.99 is about 99.9 and shows 99%, not 100%. 0.4 of 0.5 shows 0%, so the figure is
  // not worked out from the exact amounts. Without any revenue it is 0% as well.
  const Case cases[] = {
      {"750", "1000", TotalsOf("¥750.00", "75%", "¥1,000.00")},
      {"0.4", "0.5", TotalsOf("¥0.40", "0%", "¥0.50")},
      {"999.99", "1000.99", TotalsOf("¥999.99", "99%", "¥1,000.99")},
      {"NULL", "NULL", TotalsOf("¥0.00", "0%", "¥0.00")},
  };
  int n = 0;
  for (const Case& c : cases) {
    // Leaves one record per case, so that the totals do not add up over the cases; the rising
    // number gives each record a GUID of its own.
    Sql("DELETE FROM PLX_Data");
    AddRecord(++n, 10, {{"Forecast", c.forecast}, {"Revenue", c.revenue}});
    LoadContact(10);
    EXPECT_EQ(TotalsBoxText(), c.totals) << c.forecast << " of " << c.revenue;
  }
}

TEST_F(ListRowsTest, TheTotalsStartAtZeroForEachContact) {
  AddContact({.n = 11, .company = "东方贸易"});
  ShowColumns({"0||   FH |GUID"});
  AddRecord(1, 10, {{"Revenue", "100"}});
  LoadContact(10);
  EXPECT_EQ(Ctrl().Total("Revenue").int64, 100 * 10000);
  // Contact 11 has no records, so the total must be cleared by the loading itself and not by a
  // first row.
  LoadContact(11);
  EXPECT_EQ(Ctrl().Total("Revenue").int64, 0);
  EXPECT_NE(TotalsBoxText().find("¥0.00"), std::string::npos);
}

TEST_F(ListRowsTest, ARecordToReselectIsSelectedAfterTheLoadingAndForgotten) {
  ShowColumns({"0||   FH |GUID"});
  for (int n = 1; n <= 3; ++n) AddRecord(n, 10);
  Ctrl().SetGuidToReselect(RecordGuid(2));
  LoadContact(10);
  // Stops the test before the row is read if nothing is selected, as the current row is then -1.
  ASSERT_GE(Ctrl().List()->GetCurrentRow(), 0);
  EXPECT_EQ(Ctrl().List()->GetString("GUID", Ctrl().List()->GetCurrentRow()), RecordGuid(2));
  EXPECT_EQ(Ctrl().GuidToReselect(), "");
  // The GUID was used up by the first loading, so this one finds none to look for.
  Ctrl().LoadList();
  EXPECT_EQ(Ctrl().List()->GetCurrentRow(), -1) << "a loading without one selects none";
}

TEST_F(ListRowsTest, TheRowsAreSortedOnTheSortColumnOnceLoaded) {
  ShowColumns({"0||   FH |GUID", "15|额|RaZ    3|Revenue"});
  AddRecord(1, 10, {{"Revenue", "1000"}});
  AddRecord(2, 10, {{"Revenue", "99.5"}});
  AddRecord(3, 10, {{"Revenue", "20000"}});
  // The amounts sort as numbers: 99.5, 1000, 20000. Sorted as texts, 99.5 would come last.
  ASSERT_TRUE(Ctrl().List()->Sortby("Revenue", 0));
  LoadContact(10);
  EXPECT_EQ(ListedRecords(),
            (std::vector<std::string>{RecordGuid(2), RecordGuid(1), RecordGuid(3)}));
  // Sorting and screen updates must both be on when the loading is over, or the list would stay
  // unsorted or undrawn afterwards.
  EXPECT_TRUE(Ctrl().List()->AutoSort());
  EXPECT_TRUE(Ctrl().List()->GetScreenUpdate());
}

TEST_F(ListRowsTest, ASortedLoadOrdersAmountsAndDatesAsTheRowsShowThem) {
  ShowColumns({"0||   FH |GUID", "15|额|RaZ    3|Revenue", "20|日|LaZ    4|ActualCloseDate"});
  // 1.0049, 1.0001 and 0.995 all show as 1.00 and keep the order they came
  // in; the dates with a time show it and sort by it.
  AddRecord(1, 10, {{"Revenue", "1.0049"}, {"ActualCloseDate", "#2026/3/31 10:00#"}});
  AddRecord(2, 10, {{"Revenue", "1.0001"}, {"ActualCloseDate", "#2026/3/31#"}});
  AddRecord(3, 10, {{"Revenue", "0.995"}, {"ActualCloseDate", "#2026/3/30 23:00#"}});
  // Half a cent rounds away from zero, so -0.005 shows as -0.01 and sorts before the three rows
  // that show 1.00. The missing date serves the second sort.
  AddRecord(4, 10, {{"Revenue", "-0.005"}, {"ActualCloseDate", "NULL"}});
  ASSERT_TRUE(Ctrl().List()->Sortby("Revenue", 1));
  LoadContact(10);
  // Records 1, 2 and 3 tie and stay in the order loaded; a sort on the exact amounts would give 4,
  // 3, 2, 1.
  EXPECT_EQ(ListedRecords(), (std::vector<std::string>{RecordGuid(4), RecordGuid(1),
                                                       RecordGuid(2), RecordGuid(3)}));
  EXPECT_EQ(Ctrl().List()->GetString("Revenue", 0), "¥-0.01");
  ASSERT_TRUE(Ctrl().List()->Sortby("ActualCloseDate", 1));
  Ctrl().LoadList();
  // The empty date comes first, then the 30th at 23:00. The 31st without a time counts as midnight
  // and so precedes the 31st at 10:00.
  EXPECT_EQ(ListedRecords(), (std::vector<std::string>{RecordGuid(4), RecordGuid(3),
                                                       RecordGuid(2), RecordGuid(1)}));
}

TEST_F(ListRowsTest, WithoutAContactTheListIsEmptiedAndNothingAsked) {
  ShowColumns({"0||   FH |GUID"});
  // No contact has been put in this test, so the planted row is the only thing the loading can
  // remove.
  PlantRow();
  TakeSql();
  Ctrl().LoadList();
  EXPECT_EQ(Ctrl().List()->GetRowCount(), 0);
  EXPECT_TRUE(TakeSql().empty());
  // Having no contact ends the matter: no reload is left waiting for one.
  EXPECT_FALSE(Ctrl().ReloadPending());
}

}  // namespace
}  // namespace zone_test
