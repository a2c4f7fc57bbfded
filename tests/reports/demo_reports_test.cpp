// The three reports over the demo database, as the tour shows them: 张伟's
// February 2026 with a product demonstration added on 18 February.
#include <gmock/gmock.h>

#include "tests/reports/population_fixture.h"

namespace report_test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// The value carries its own {guid {...}} wrapper, so it can be joined into SQL text without
// quotes.
const std::string kZhangWei = "{guid {A0000000-0000-4000-8000-000000000002}}";

// Adds one product demonstration to the demo data, so that every report here has a second kind of
// visit to find. The activity report counts it as a customer visit in week 3, and the weekly
// report shows it as its second row.
class DemoReportsTest : public PopulationTest {
 protected:
  bool WithDemoData() const override { return true; }
  void SetUp() override {
    PopulationTest::SetUp();
    // The base SetUp has to come first, as these rows go into the database it prepares. The
    // template row gives the kind its description: the reports read TemplateDesc through
    // ActionTemplateGUID, and an activity without that row would not be counted.
    Exec("INSERT INTO ActionTemplate (ActionTemplateGUID, TemplateDesc, TemplateValue) VALUES "
         "({guid {F1000000-0000-4000-8000-000000000004}}, '产品演示', 13)");
    // FollowUpGUID ties the activity to the opportunity whose revenue is added with it, and
    // ConGUID to the contact whose type decides between prospect and customer.
    Exec("INSERT INTO Doc (DocGUID, FollowUpGUID, ActionTemplateGUID, ConGUID, UserGUID, SDate) VALUES "
         "({guid {F0000000-0000-4000-8000-000000000007}}, {guid {E0000000-0000-4000-8000-000000000002}}, "
         "{guid {F1000000-0000-4000-8000-000000000004}}, {guid {C0000000-0000-4000-8000-000000000011}}, " +
         kZhangWei + ", #2026/2/18 14:05#)");
  }
};

TEST_F(DemoReportsTest, ActivityReportOfFebruary) {
  ExpectMonth(2, 2026);
  const BuildResult built = Build(kActionReport, kZhangWei);
  ASSERT_EQ(built.ok, -1);
  std::vector<std::string> expected;
  // Each cell is "count|revenue" for one week, from week 1 to week 5. The added demonstration on
  // the 18th falls in days 15 to 21, so it is the "1|50000" in the third cell of the customer
  // visits.
  const std::vector<std::pair<const char*, std::vector<const char*>>> items = {
      {"陌生电话拜访", {"0|0", "0|0", "0|0", "0|0", "0|0"}},
      {"发送资料", {"1|200000", "0|0", "0|0", "0|0", "0|0"}},
      {"客户拜访: 潜在客户", {"1|200000", "0|0", "1|200000", "0|0", "0|0"}},
      {"客户拜访: 客户", {"0|0", "0|0", "1|50000", "0|0", "0|0"}}};
  // The rows come category by category, with the weeks inside each. The first cell of 发送资料 becomes
  // "发送资料|1|1|200000|2|2026|张伟".
  for (const auto& [item, weeks] : items)
    for (size_t w = 0; w < weeks.size(); ++w)
      expected.push_back(std::string(item) + "|" + std::to_string(w + 1) + "|" + weeks[w] + "|2|2026|张伟");
  // The won row follows the 20 weekly rows under week number 6, and it is written even when
  // nothing was won.
  expected.push_back("购买产品的客户|6|0|0|2|2026|张伟");
  EXPECT_THAT(Rows(built.path, "Activity"), ElementsAreArray(expected));
}

TEST_F(DemoReportsTest, GeneralReportOfTwoReps) {
  ExpectMonth(2, 2026, {"张伟", "李娜"});
  const BuildResult built = Build(kGenReport, kZhangWei);
  ASSERT_EQ(built.ok, -1);
  // The date literal puts the month first, so #2/1/2026# is 1 February. The comparison is strict:
  // a forecast close at exactly midnight on that day is left out.
  EXPECT_THAT(SqlTrace(), Contains("SELECT * FROM PLX_Data WHERE UserGUID = {guid {A0000000-0000-4000-8000-"
                                   "000000000002}} AND ForecastCloseDate > #2/1/2026#"));
  const std::vector<std::string> rows = Rows(built.path, "GenReport");
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0],
            "东方贸易公司|市场部|新客户|2026-06-30 00:00:00|200000|中|浦东新区世纪大道100号|上海|上海|200120|赵 丽|"
            "市场总监|021-58881234|张伟|重要潜在客户|TRUE|进行中|2|2026");
  EXPECT_THAT(rows[2], StartsWith("华北电子研发中心|研发部|老客户|"));
  // A contact without an office address or phone still gets its row: the four NULLs before the
  // name are address, city, state and zip, and the one after the position is the phone number.
  EXPECT_THAT(rows[2], HasSubstr("|NULL|NULL|NULL|NULL|周 杰|研发经理|NULL|张伟|"));
  // The reps' rows follow the order in which they were picked, so 李娜's comes after those of 张伟.
  EXPECT_THAT(rows[3], HasSubstr("|李娜|"));
}

TEST_F(DemoReportsTest, WeeklyAppointmentsOfTheWeekOf17February) {
  ExpectWeek(17, 2, 2026);
  const BuildResult built = Build(kWeeklyAppointments, kZhangWei);
  ASSERT_EQ(built.ok, -1);
  const std::vector<std::string> rows = Rows(built.path, "Table1");
  // Any day selects its whole week: 17 February 2026 is a Tuesday, and the week runs from Sunday
  // the 15th, the date that ends both rows.
  ASSERT_EQ(rows.size(), 2u);
  // The time appears twice, as A or P with the 24-hour digits and as 12-hour text, so 14:05 gives
  // P1405 and 2:05 PM.
  EXPECT_THAT(rows[0], StartsWith("2026-02-17 09:30:00|Tuesday|客户拜访|A0930|9:30 AM|"));
  EXPECT_THAT(rows[0], HasSubstr("|2026-02-05 15:30:00|2026-02-03 10:00:00|NULL|"));
  EXPECT_THAT(rows[1], StartsWith("2026-02-18 14:05:00|Wednesday|产品演示|P1405|2:05 PM|华北电子有限公司|"));
  EXPECT_THAT(rows[1], HasSubstr("|NULL|2026-02-18 14:05:00|NULL|"));
  for (const std::string& row : rows) EXPECT_THAT(row, testing::EndsWith("|2026-02-15 00:00:00"));
}

// The texts each report opens, with the demo's GUIDs: one of every kind.
struct SqlCase {
  // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
  // or underscores.
  const char* name;
  CLSID report;
  std::vector<std::string> sql;
};

// The inner SELECT finds the documents made from one action template, the outer one those that
// follow them. The activity and weekly reports both open this query.
const std::string kFollowUps =
    "SELECT Doc.DocGUID, Doc.FollowUpGUID FROM Doc WHERE FollowUpGUID IN (SELECT Doc.DocGUID FROM Doc WHERE "
    "ActionTemplateGUID = {guid {8466DD90-5D43-11D1-AF96-0000C05D020D}})";

// Deriving from DemoReportsTest runs its SetUp for each parameter too, so the added demonstration
// is present in these runs.
class DemoReportSqlTest : public DemoReportsTest, public ::testing::WithParamInterface<SqlCase> {};

TEST_P(DemoReportSqlTest, OpensEachOfItsQueries) {
  // The criteria dialog has to be scripted before Build opens it, and the weekly report asks for a
  // day as well as a month.
  if (GetParam().report == kWeeklyAppointments)
    ExpectWeek(17, 2, 2026);
  else
    ExpectMonth(2, 2026);
  ASSERT_EQ(Build(GetParam().report, kZhangWei).ok, -1);
  // Each text must equal a whole traced query, down to its spacing, such as the two blanks before
  // FROM in the Addresses query. Further queries and a different order are accepted.
  for (const std::string& sql : GetParam().sql) EXPECT_THAT(SqlTrace(), Contains(sql));
}

INSTANTIATE_TEST_SUITE_P(
    Reports, DemoReportSqlTest,
    ::testing::Values(
        SqlCase{"Activity",
                kActionReport,
                {kFollowUps,
                 "SELECT UserGUID, SalesRep FROM Plx_Data WHERE UserGUID = " + Guid("A0000000", 2),
                 "SELECT GUID, UserGUID, SalesRep FROM Plx_Data WHERE GUID = " + Guid("E0000000", 1),
                 "SELECT FollowUpGUID, DocGUID FROM Doc WHERE FollowUpGUID = " + Guid("E0000000", 1),
                 "SELECT DocGUID, ConGUID, ActionTemplateGUID, SDate FROM Doc WHERE DocGUID = " + Guid("F0000000", 1),
                 "SELECT ActionTemplateGUID, TemplateDesc FROM ActionTemplate WHERE ActionTemplateGUID = " +
                     Guid("F1000000", 1),
                 "SELECT CONTYPEGUID, CONGUID FROM CONTACTS WHERE CONGUID = " + Guid("C0000000", 31),
                 "SELECT CONTYPEDESC, CONTYPEGUID FROM CONTYPES WHERE CONTYPEGUID = " + Guid("C1000000", 1),
                 "SELECT GUID, Revenue FROM Plx_Data WHERE GUID = " + Guid("E0000000", 1),
                 "SELECT GUID, UserGUID, Revenue, Status, ActualCloseDate FROM Plx_Data WHERE UserGUID = " +
                     Guid("A0000000", 2)}},
        SqlCase{"General",
                kGenReport,
                {"SELECT IntCodeGUID, IntCode FROM IntCodes WHERE IntCode = '重要潜在客户'",
                 "SELECT ConGUID, PhoneDesc, PhoneNumber FROM ConPhone WHERE ConGUID = " + Guid("C0000000", 31) +
                     " AND PhoneDesc = '办公电话'",
                 "SELECT * FROM ConCodes WHERE ConGUID = " + Guid("C0000000", 31) + " AND IntCodeGUID = " +
                     Guid("C2000000", 1),
                 "SELECT ConGUID, Address1, City, State, Zip  FROM Addresses WHERE ConGUID = " + Guid("C0000000", 31) +
                     " AND AddrDesc = '办公地址'",
                 "SELECT ConGUID, Position FROM Contacts WHERE ConGUID = " + Guid("C0000000", 31)}},
        SqlCase{"Weekly",
                kWeeklyAppointments,
                {kFollowUps,
                 "SELECT * FROM Plx_Data WHERE GUID = " + Guid("E0000000", 1),
                 "SELECT ConGUID, FirstName, LastName, Company FROM Contacts WHERE ConGUID = " + Guid("C0000000", 31),
                 "SELECT AddrDesc, Address1 FROM Addresses WHERE AddrDesc = '办公地址' AND ConGUID = " +
                     Guid("C0000000", 31),
                 "SELECT PhoneDesc, PhoneNumber FROM ConPhone WHERE PhoneDesc = '办公电话' AND ConGUID = " +
                     Guid("C0000000", 31),
                 "SELECT Doc.DocGUID, Doc.FollowUpGUID FROM Doc WHERE FollowUpGUID = " + Guid("E0000000", 1),
                 "SELECT DocGUID, ActionTemplateGUID, SDate FROM Doc WHERE DocGUID = " + Guid("F0000000", 1),
                 "SELECT ActionTemplateGUID, TemplateDesc FROM ActionTemplate WHERE ActionTemplateGUID = " +
                     Guid("F1000000", 1)}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace report_test
