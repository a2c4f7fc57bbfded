// The weekly appointments over a contact database of their own: the
// reported week from the chosen day, a row per visit in it with its time
// texts, and the first visit, first sending and next visit of each
// opportunity taken from its own activities only.
#include <gmock/gmock.h>

#include "tests/reports/population_fixture.h"

namespace report_test {
namespace {

using ::testing::ElementsAre;

const std::string kWang = Guid('C', 1);  // office phone and address
const std::string kChen = Guid('C', 2);  // neither
const std::string kW1 = Guid('E', 1);    // 张伟
const std::string kW2 = Guid('E', 2);    // 李娜
const std::string kW3 = Guid('E', 3);    // 王五, not chosen
const std::string kW4 = Guid('E', 4);    // 张伟, no visit in the week

// RealDate|Day|Type|Date|Time|Company|Address|Phone|Contact|CurrentService|Proposal|1stCall|NextCall|
// CloseDate|ProposedService|EstimatedRevenue|SalesRep|WeekOf
class WeeklyReportTest : public PopulationTest {
 protected:
  void SetUp() override {
    PopulationTest::SetUp();
    AddKinds();
    AddContact(kWang, kProspectType, "明", "王", "华北电子", "经理");
    AddContact(kChen, kProspectType, "刚", "陈", "天津分公司", "工程师");
    Exec("INSERT INTO ConPhone (ConGUID, PhoneDesc, PhoneNumber) VALUES (" + kWang + ", '办公电话', '010-1234')");
    Exec("INSERT INTO Addresses (ConGUID, AddrDesc, Address1, City, State, Zip) VALUES (" + kWang +
         ", '办公地址', '中关村1号', '北京', '北京', '100080')");
    AddOpportunity({.guid = kW1, .rep = kRepA, .repName = "张伟", .contact = kWang, .revenue = "5000",
                    .forecastClose = "#2026/6/30#", .oppType = "老客户", .competition = "两家"});
    AddOpportunity({.guid = kW2, .rep = kRepB, .repName = "李娜", .contact = kChen, .revenue = "800",
                    .forecastClose = "#2026/9/1#", .oppType = "新客户", .competition = ""});
    AddOpportunity({.guid = kW3, .rep = kRepC, .repName = "王五", .contact = kChen});
    AddOpportunity({.guid = kW4, .rep = kRepA, .repName = "张伟", .contact = kChen});
  }

  // The week of Sunday 15 March 2026: visits on its Sunday at 00:00, at
  // 00:15, 12:40 and 13:05, and at 00:00 on the following Sunday; visits
  // before and after it; sendings outside and inside it; a cold call and an
  // activity of a kind that is not found.
  void AddWeekActivities() {
    AddActivity(kW1, "客户拜访", kWang, "#2026/3/15 0:00#");
    AddActivity(kW1, "客户招待", kWang, "#2026/3/18 0:15#");
    AddActivity(kW1, "产品演示", kWang, "#2026/3/18 12:40#");
    AddActivity(kW1, "客户拜访", kWang, "#2026/3/19 13:05#");
    AddActivity(kW1, "客户拜访", kWang, "#2026/3/22 0:00#");
    AddActivity(kW1, "客户拜访", kWang, "#2026/3/30 9:00#");
    AddActivity(kW1, "客户拜访", kWang, "#2026/3/25 10:00#");
    AddActivity(kW1, "客户拜访", kWang, "#2026/3/2 9:00#");
    AddActivity(kW1, "发送跟踪信件", kWang, "#2026/3/16 9:00#");
    AddActivity(kW1, "发送宣传资料", kWang, "#2026/3/5 9:00#");
    AddActivity(kW1, "陌生电话拜访", kWang, "#2026/3/17 9:00#");
    AddActivity(kW1, "unknown", kWang, "#2026/3/1 9:00#");
    AddActivity(kW2, "客户拜访", kChen, "#2026/3/20 15:00#");
    AddActivity(kW3, "客户拜访", kChen, "#2026/3/18 9:00#");
    AddActivity(kW4, "客户拜访", kChen, "#2026/3/14 23:59#");
    AddActivity(kW4, "客户拜访", kChen, "#2026/3/22 0:01#");
  }
};

TEST_F(WeeklyReportTest, EachVisitOfTheWeekWithTheOpportunitysOwnDates) {
  AddWeekActivities();
  ExpectWeek(18, 3, 2026, {"张伟", "李娜"});
  const BuildResult built = Build(kWeeklyAppointments);
  EXPECT_EQ(built.ok, -1);
  EXPECT_EQ(built.path, (dir_ / "WeeklyAp.mdb").string());
  const std::string w1 = "|华北电子|中关村1号|010-1234|明 王|两家|2026-03-05 09:00:00|2026-03-02 09:00:00|";
  const std::string w1Tail = "|2026-06-30 00:00:00|老客户|5000|张伟|2026-03-15 00:00:00";
  EXPECT_THAT(Rows(built.path, "Table1"),
              ElementsAre("2026-03-15 00:00:00|Sunday|客户拜访|A0000|0:00 AM" + w1 + "2026-03-18 00:15:00" + w1Tail,
                          "2026-03-18 00:15:00|Wednesday|客户招待|A0015|0:15 AM" + w1 + "2026-03-18 12:40:00" + w1Tail,
                          "2026-03-18 12:40:00|Wednesday|产品演示|P1240|12:40 PM" + w1 + "2026-03-19 13:05:00" + w1Tail,
                          "2026-03-19 13:05:00|Thursday|客户拜访|P1305|1:05 PM" + w1 + "2026-03-22 00:00:00" + w1Tail,
                          "2026-03-22 00:00:00|Sunday|客户拜访|A0000|0:00 AM" + w1 + "2026-03-25 10:00:00" + w1Tail,
                          // 李娜's visit takes none of 张伟's sendings or visits.
                          "2026-03-20 15:00:00|Friday|客户拜访|P1500|3:00 PM|天津分公司|NULL|NULL|刚 陈|NULL|NULL|"
                          "2026-03-20 15:00:00|NULL|2026-09-01 00:00:00|新客户|800|李娜|2026-03-15 00:00:00"));
  // Without an office address or phone the texts are empty, not NULL.
  const auto cells = Cells(built.path);
  ASSERT_EQ(cells.size(), 6u);
  constexpr size_t kAddress = 6, kPhone = 7;
  EXPECT_FALSE(cells[5][kAddress].null);
  EXPECT_EQ(cells[5][kAddress].bytes, "");
  EXPECT_FALSE(cells[5][kPhone].null);
}

// The chosen day gives the week from the Sunday on or before it.
struct WeekCase {
  const char* name;
  int day;
  int month;
  const char* weekOf;
};
class WeekStartTest : public WeeklyReportTest, public ::testing::WithParamInterface<WeekCase> {};

TEST_P(WeekStartTest, TheWeekStartsOnTheSundayOnOrBeforeTheChosenDay) {
  AddActivity(kW1, "客户拜访", kWang, "#2026/3/8 10:00#");
  AddActivity(kW1, "客户拜访", kWang, "#2026/3/18 10:00#");
  AddActivity(kW1, "客户拜访", kWang, "#2026/3/23 10:00#");
  AddActivity(kW1, "客户拜访", kWang, "#2026/3/30 10:00#");
  ExpectWeek(GetParam().day, GetParam().month, 2026);
  const BuildResult built = Build(kWeeklyAppointments);
  ASSERT_EQ(built.ok, -1);
  const std::vector<std::string> rows = Rows(built.path, "Table1");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].substr(rows[0].rfind('|') + 1), GetParam().weekOf);
}

INSTANTIATE_TEST_SUITE_P(Days, WeekStartTest,
                         ::testing::Values(WeekCase{"Sunday", 15, 3, "2026-03-15 00:00:00"},
                                           WeekCase{"Wednesday", 18, 3, "2026-03-15 00:00:00"},
                                           WeekCase{"Saturday", 21, 3, "2026-03-15 00:00:00"},
                                           WeekCase{"NextSunday", 22, 3, "2026-03-22 00:00:00"},
                                           WeekCase{"FromTheMonthBefore", 1, 4, "2026-03-29 00:00:00"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WeeklyReportTest, AFailedQueryFindsNothingAndTheFillingGoesOn) {
  AddWeekActivities();
  std::string error;
  ASSERT_TRUE(db_->ExecuteNative("DROP TABLE ActionTemplate", &error)) << error;
  ExpectWeek(18, 3, 2026);
  const BuildResult built = Build(kWeeklyAppointments);
  EXPECT_EQ(built.ok, -1);
  EXPECT_TRUE(script_.messageBoxes().empty());
  EXPECT_TRUE(Rows(built.path, "Table1").empty());
}

TEST_F(WeeklyReportTest, AnActivityWithoutADateEndsTheFillingWithThePopulateBox) {
  AddActivity(kW1, "客户拜访", kWang, "#2026/3/18 10:00#");
  Exec("INSERT INTO Doc (DocGUID, FollowUpGUID, ActionTemplateGUID, ConGUID, SDate) VALUES (" + Guid('D', 99) +
       ", " + kW1 + ", " + Kind("发送宣传资料") + ", " + kWang + ", NULL)");
  ExpectWeek(18, 3, 2026);
  script_.ExpectMessageBox("Database Exception: Could not populate database", IDOK, "Orvo PLX");
  const BuildResult built = Build(kWeeklyAppointments);
  EXPECT_EQ(built.ok, 0);
  EXPECT_TRUE(Rows(built.path, "Table1").empty());
}

}  // namespace
}  // namespace report_test
