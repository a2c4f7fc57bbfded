// The general opportunity report over a contact database of its own: the
// records that close after the month's start, the contact's phone, address
// and position when it has them, and the hot-prospect mark.
#include <gmock/gmock.h>

#include "tests/reports/population_fixture.h"

namespace report_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::Contains;

const std::string kZhao = Guid('C', 1);   // office phone and address, a hot prospect
const std::string kZhou = Guid('C', 2);   // neither, and an empty position
const std::string kGone = Guid('C', 3);   // no Contacts row
const std::string kHotCode = Guid('C', 800);

// Company|Branch|OppType|ForecastCloseDate|Revenue|Rating|Address|City|State|Zip|Contact|Position|
// PhoneNumber|SalesRep|HotProspects|IncludeInRollupBOOL|Status|Month|Year
class GeneralReportTest : public PopulationTest {
 protected:
  void SetUp() override {
    PopulationTest::SetUp();
    AddContact(kZhao, kProspectType, "丽", "赵", "东方贸易公司", "市场总监");
    AddContact(kZhou, kProspectType, "杰", "周", "研发中心", "");
    Exec("INSERT INTO ConPhone (ConGUID, PhoneDesc, PhoneNumber) VALUES (" + kZhao + ", '办公电话', '021-58881234'), (" +
         kZhao + ", '手机', '13900001111'), (" + kZhou + ", '手机', '13800002222')");
    Exec("INSERT INTO Addresses (ConGUID, AddrDesc, Address1, City, State, Zip) VALUES (" + kZhao +
         ", '办公地址', '世纪大道100号', '上海', '上海', '200120'), (" + kZhou +
         ", '家庭地址', '家里', '北京', '北京', '100000')");
    Exec("INSERT INTO IntCodes (IntCodeGUID, IntCode) VALUES (" + kHotCode + ", '重要潜在客户')");
    Exec("INSERT INTO ConCodes (ConGUID, IntCodeGUID) VALUES (" + kZhao + ", " + kHotCode + ")");
    // 张伟's records closing after 1 March, at its midnight, before it,
    // later on 1 March, and without a date.
    Add(1, kRepA, "张伟", kZhao, "#2026/3/15#", "东方贸易公司", "赵 丽");
    Add(2, kRepA, "张伟", kZhao, "#2026/3/1#", "东方贸易公司", "赵 丽");
    Add(3, kRepA, "张伟", kZhao, "#2026/2/28 23:00#", "东方贸易公司", "赵 丽");
    Add(4, kRepA, "张伟", kZhou, "#2026/3/1 10:00#", "研发中心", "周 杰", "False");
    Add(5, kRepA, "张伟", kZhou, "NULL", "研发中心", "周 杰");
    Add(6, kRepA, "张伟", kGone, "#2026/6/1#", "旧公司", "某人");
    Add(7, kRepB, "李娜", kZhou, "#2026/12/31#", "研发中心", "周 杰");
  }
  void Add(int n, const std::string& rep, const std::string& name, const std::string& contact,
           const std::string& close, const std::string& company, const std::string& contactName,
           const std::string& rollup = "True") {
    AddOpportunity({.guid = Guid('E', n), .rep = rep, .repName = name, .contact = contact,
                    .revenue = std::to_string(1000 * n), .forecastClose = close, .company = company,
                    .contactName = contactName, .rollup = rollup});
  }
};

const char* const kZhaoRow =
    "东方贸易公司|总部|新客户|2026-03-15 00:00:00|1000|中|世纪大道100号|上海|上海|200120|赵 丽|市场总监|021-58881234|"
    "张伟|重要潜在客户|TRUE|进行中|3|2026";
const char* const kZhouRow =
    "研发中心|总部|新客户|2026-03-01 10:00:00|4000|中|NULL|NULL|NULL|NULL|周 杰|NULL|NULL|张伟|NULL|FALSE|进行中|3|2026";
const char* const kGoneRow =
    "旧公司|总部|新客户|2026-06-01 00:00:00|6000|中|NULL|NULL|NULL|NULL|某人|NULL|NULL|张伟|NULL|TRUE|进行中|3|2026";
const char* const kLiNaRow =
    "研发中心|总部|新客户|2026-12-31 00:00:00|7000|中|NULL|NULL|NULL|NULL|周 杰|NULL|NULL|李娜|NULL|TRUE|进行中|3|2026";

TEST_F(GeneralReportTest, TwoRepsRecordsClosingAfterTheMonthsStartWithTheirContacts) {
  ExpectMonth(3, 2026, {"张伟", "李娜"});
  const BuildResult built = Build(kGenReport);
  EXPECT_EQ(built.ok, -1);
  EXPECT_EQ(built.path, (dir_ / "GenReport.mdb").string());
  EXPECT_THAT(Rows(built.path, "GenReport"), ElementsAre(kZhaoRow, kZhouRow, kGoneRow, kLiNaRow));
  EXPECT_THAT(SqlTrace(),
              Contains("SELECT * FROM PLX_Data WHERE UserGUID = " + kRepA + " AND ForecastCloseDate > #3/1/2026#"));

  // The independent reader shows "" as NULL: the writer's decoder tells
  // them apart. 周杰's position is "", the missing contact's NULL; the
  // phone, address and mark found nowhere are NULL.
  const auto cells = Cells(built.path);
  ASSERT_EQ(cells.size(), 4u);
  constexpr size_t kPosition = 11, kPhone = 12, kHot = 14, kRollup = 15;
  EXPECT_FALSE(cells[1][kPosition].null);
  EXPECT_EQ(cells[1][kPosition].bytes, "");
  EXPECT_TRUE(cells[2][kPosition].null);
  EXPECT_TRUE(cells[1][kPhone].null);
  EXPECT_TRUE(cells[1][kHot].null);
  EXPECT_TRUE(cells[0][kRollup].flag);
  EXPECT_FALSE(cells[1][kRollup].flag);
}

TEST_F(GeneralReportTest, WithoutTheHotProspectCodeNoCodeLinkIsAskedForAndNoRowIsMarked) {
  Exec("DELETE FROM IntCodes");
  ExpectMonth(3, 2026);
  const BuildResult built = Build(kGenReport);
  ASSERT_EQ(built.ok, -1);
  const std::vector<std::string> rows = Rows(built.path, "GenReport");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_THAT(rows[0], HasSubstr("|021-58881234|张伟|NULL|TRUE|"));
  EXPECT_THAT(SqlTrace(), Not(Contains(HasSubstr("ConCodes"))));
}

TEST_F(GeneralReportTest, ARepWithNothingClosingAfterTheStartAddsNoRow) {
  ExpectMonth(1, 2027, {"张伟", "李娜"});
  const BuildResult built = Build(kGenReport);
  EXPECT_EQ(built.ok, -1);
  EXPECT_TRUE(Rows(built.path, "GenReport").empty());
}

}  // namespace
}  // namespace report_test
