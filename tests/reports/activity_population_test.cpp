// The activity report over a contact database of its own: which activities
// count in which week and category, the revenue added with them, the won
// row, two reps, and the failures while filling.
#include <gmock/gmock.h>

#include <algorithm>

#include "tests/reports/population_fixture.h"

namespace report_test {
namespace {

using ::testing::ElementsAreArray;

const std::string kProspect = Guid('C', 1);
const std::string kCustomer = Guid('C', 2);
const std::string kSupplier = Guid('C', 3);
const std::string kO1 = Guid('E', 1);  // 张伟, 1000
const std::string kO2 = Guid('E', 2);  // 张伟, 300
const std::string kO3 = Guid('E', 3);  // 李娜, 50

class ActivityReportTest : public PopulationTest {
 protected:
  void SetUp() override {
    PopulationTest::SetUp();
    AddContactTypes();
    AddKinds();
    AddContact(kProspect, kProspectType, "丽", "赵", "东方贸易公司", "市场总监");
    AddContact(kCustomer, kCustomerType, "明", "王", "华北电子有限公司", "采购经理");
    AddContact(kSupplier, kSupplierType, "强", "孙", "供货公司", "经理");
    AddOpportunity({.guid = kO1, .rep = kRepA, .repName = "张伟", .contact = kProspect, .revenue = "1000"});
    AddOpportunity({.guid = kO2, .rep = kRepA, .repName = "张伟", .contact = kProspect, .revenue = "300"});
    AddOpportunity({.guid = kO3, .rep = kRepB, .repName = "李娜", .contact = kCustomer, .revenue = "50"});
  }

  // March 2026 for 张伟 and 李娜: cold calls on the 7th, 8th, 29th and 31st;
  // sendings twice in week 1 and once in week 2; three prospect visits in
  // week 3; a customer visit in week 4; visits that count nowhere.
  void AddMarchActivities() {
    AddActivity(kO1, "陌生电话拜访", kProspect, "#2026/3/7 10:00#");
    AddActivity(kO1, "陌生电话拜访", kProspect, "#2026/3/8 10:00#");
    AddActivity(kO1, "陌生电话拜访", kProspect, "#2026/3/29 10:00#");
    AddActivity(kO1, "陌生电话拜访", kProspect, "#2026/3/31 23:00#");
    AddActivity(kO1, "发送宣传资料", kProspect, "#2026/3/2 9:00#");
    AddActivity(kO1, "发送跟踪信件", kProspect, "#2026/3/5 9:00#");
    AddActivity(kO1, "发送宣传资料", kProspect, "#2026/3/10 9:00#");
    AddActivity(kO1, "客户拜访", kProspect, "#2026/3/1 9:00#");
    AddActivity(kO1, "客户拜访", kProspect, "#2026/3/15 9:00#");
    AddActivity(kO1, "客户招待", kProspect, "#2026/3/16 9:00#");
    AddActivity(kO1, "产品演示", kProspect, "#2026/3/17 9:00#");
    AddActivity(kO1, "客户拜访", kCustomer, "#2026/3/22 9:00#");
    // A supplier's visit, a kind no report counts, a kind without its
    // template row, another year, the next month, and a visit without a
    // contact: none counts.
    AddActivity(kO1, "客户拜访", kSupplier, "#2026/3/23 9:00#");
    AddActivity(kO1, "其他", kProspect, "#2026/3/24 9:00#");
    AddActivity(kO1, "unknown", kProspect, "#2026/3/24 9:00#");
    AddActivity(kO1, "客户拜访", kProspect, "#2025/3/10 9:00#");
    AddActivity(kO1, "客户拜访", kProspect, "#2026/4/1 9:00#");
    AddActivity(kO1, "客户拜访", "", "#2026/3/25 9:00#");
    AddActivity(kO2, "客户拜访", kProspect, "#2026/3/3 9:00#");
    AddActivity(kO3, "客户拜访", kCustomer, "#2026/3/9 9:00#");
    // A visit following a document that is no opportunity.
    Exec("INSERT INTO Doc (DocGUID, ActionTemplateGUID, SDate) VALUES (" + Guid('B', 1) +
         ", {guid {7466DD90-5D43-11D1-AF96-0000C05D020D}}, #2026/1/1#)");
    AddActivity(Guid('B', 1), "客户拜访", kProspect, "#2026/3/4 9:00#");
  }
};

const std::vector<std::string> kZhangWeiMarch = {
    "陌生电话拜访|1|1|0|3|2026|张伟",        "陌生电话拜访|2|1|0|3|2026|张伟",
    "陌生电话拜访|3|0|0|3|2026|张伟",        "陌生电话拜访|4|0|0|3|2026|张伟",
    "陌生电话拜访|5|2|0|3|2026|张伟",        "发送资料|1|1|1000|3|2026|张伟",
    "发送资料|2|1|1000|3|2026|张伟",         "发送资料|3|0|0|3|2026|张伟",
    "发送资料|4|0|0|3|2026|张伟",            "发送资料|5|0|0|3|2026|张伟",
    "客户拜访: 潜在客户|1|2|1300|3|2026|张伟", "客户拜访: 潜在客户|2|0|0|3|2026|张伟",
    "客户拜访: 潜在客户|3|3|1000|3|2026|张伟", "客户拜访: 潜在客户|4|0|0|3|2026|张伟",
    "客户拜访: 潜在客户|5|0|0|3|2026|张伟",   "客户拜访: 客户|1|0|0|3|2026|张伟",
    "客户拜访: 客户|2|0|0|3|2026|张伟",       "客户拜访: 客户|3|0|0|3|2026|张伟",
    "客户拜访: 客户|4|1|1000|3|2026|张伟",    "客户拜访: 客户|5|0|0|3|2026|张伟",
    "购买产品的客户|6|0|0|3|2026|张伟"};

const std::vector<std::string> kLiNaMarch = {
    "陌生电话拜访|1|0|0|3|2026|李娜",      "陌生电话拜访|2|0|0|3|2026|李娜",
    "陌生电话拜访|3|0|0|3|2026|李娜",      "陌生电话拜访|4|0|0|3|2026|李娜",
    "陌生电话拜访|5|0|0|3|2026|李娜",      "发送资料|1|0|0|3|2026|李娜",
    "发送资料|2|0|0|3|2026|李娜",          "发送资料|3|0|0|3|2026|李娜",
    "发送资料|4|0|0|3|2026|李娜",          "发送资料|5|0|0|3|2026|李娜",
    "客户拜访: 潜在客户|1|0|0|3|2026|李娜", "客户拜访: 潜在客户|2|0|0|3|2026|李娜",
    "客户拜访: 潜在客户|3|0|0|3|2026|李娜", "客户拜访: 潜在客户|4|0|0|3|2026|李娜",
    "客户拜访: 潜在客户|5|0|0|3|2026|李娜", "客户拜访: 客户|1|0|0|3|2026|李娜",
    "客户拜访: 客户|2|1|50|3|2026|李娜",    "客户拜访: 客户|3|0|0|3|2026|李娜",
    "客户拜访: 客户|4|0|0|3|2026|李娜",     "客户拜访: 客户|5|0|0|3|2026|李娜",
    "购买产品的客户|6|0|0|3|2026|李娜"};

TEST_F(ActivityReportTest, CountsTheRepsActivitiesWeekByWeek) {
  AddMarchActivities();
  ExpectMonth(3, 2026);
  const BuildResult built = Build(kActionReport);
  EXPECT_EQ(built.ok, -1);
  EXPECT_EQ(built.path, (dir_ / "Activity.mdb").string());
  EXPECT_THAT(Rows(built.path, "Activity"), ElementsAreArray(kZhangWeiMarch));
}

TEST_F(ActivityReportTest, EachOfTwoRepsCountsOnlyTheirOwnOpportunities) {
  AddMarchActivities();
  ExpectMonth(3, 2026, {"张伟", "李娜"});
  const BuildResult built = Build(kActionReport);
  EXPECT_EQ(built.ok, -1);
  std::vector<std::string> both = kZhangWeiMarch;
  both.insert(both.end(), kLiNaMarch.begin(), kLiNaMarch.end());
  EXPECT_THAT(Rows(built.path, "Activity"), ElementsAreArray(both));
}

TEST_F(ActivityReportTest, TheWonRowCountsExactlyWonRecordsClosedInTheMonth) {
  // Won and closed in March counts; a status with a trailing blank, a close
  // in April or in March of another year does not.
  AddOpportunity({.guid = Guid('E', 4), .rep = kRepA, .repName = "张伟", .contact = kCustomer,
                  .revenue = "700", .status = "成功", .actualClose = "#2026/3/20#"});
  AddOpportunity({.guid = Guid('E', 5), .rep = kRepA, .repName = "张伟", .contact = kCustomer,
                  .revenue = "800", .status = "成功 ", .actualClose = "#2026/3/21#"});
  AddOpportunity({.guid = Guid('E', 6), .rep = kRepA, .repName = "张伟", .contact = kCustomer,
                  .revenue = "900", .status = "成功", .actualClose = "#2026/4/2#"});
  AddOpportunity({.guid = Guid('E', 7), .rep = kRepA, .repName = "张伟", .contact = kCustomer,
                  .revenue = "1100", .status = "成功", .actualClose = "#2025/3/20#"});
  AddOpportunity({.guid = Guid('E', 8), .rep = kRepA, .repName = "张伟", .contact = kCustomer,
                  .revenue = "60", .status = "成功", .actualClose = "#2026/3/31 18:00#"});
  ExpectMonth(3, 2026);
  const BuildResult built = Build(kActionReport);
  ASSERT_EQ(built.ok, -1);
  const std::vector<std::string> rows = Rows(built.path, "Activity");
  ASSERT_EQ(rows.size(), 21u);
  EXPECT_EQ(rows.back(), "购买产品的客户|6|2|760|3|2026|张伟");
}

TEST_F(ActivityReportTest, NoRepChosenLeavesTheTableEmptyAndCountsAsBuilt) {
  // The current user owns no record, so the dialog offers nobody.
  AddMarchActivities();
  ExpectMonth(3, 2026);
  const BuildResult built = Build(kActionReport, kRepC);
  EXPECT_EQ(built.ok, -1);
  EXPECT_TRUE(Rows(built.path, "Activity").empty());
}

TEST_F(ActivityReportTest, ARevenueThatIsNullEndsTheFillingWithThePopulateBox) {
  AddOpportunity({.guid = Guid('E', 9), .rep = kRepA, .repName = "张伟", .contact = kProspect, .revenue = "NULL"});
  AddActivity(Guid('E', 9), "发送宣传资料", kProspect, "#2026/3/5 9:00#");
  ExpectMonth(3, 2026);
  script_.ExpectMessageBox("Database Exception: Could not populate database", IDOK, "奥沃 PLX");
  const BuildResult built = Build(kActionReport);
  EXPECT_EQ(built.ok, 0);
  EXPECT_EQ(built.path, (dir_ / "Activity.mdb").string());
  EXPECT_TRUE(Rows(built.path, "Activity").empty());
}

TEST_F(ActivityReportTest, AFailedQueryEndsTheFillingWithoutABox) {
  AddMarchActivities();
  std::string error;
  ASSERT_TRUE(db_->ExecuteNative("DROP TABLE ActionTemplate", &error)) << error;
  ExpectMonth(3, 2026);
  const BuildResult built = Build(kActionReport);
  EXPECT_EQ(built.ok, 0);
  EXPECT_TRUE(script_.messageBoxes().empty());
  EXPECT_TRUE(Rows(built.path, "Activity").empty());
}

TEST_F(ActivityReportTest, AFailedFollowUpQueryEndsTheReportBeforeItsDialog) {
  AddMarchActivities();
  std::string error;
  ASSERT_TRUE(db_->ExecuteNative("DROP TABLE Doc", &error)) << error;
  // No dialog is expected: one that opened would be refused as unexpected.
  const BuildResult built = Build(kActionReport);
  EXPECT_EQ(built.ok, 0);
  EXPECT_TRUE(script_.dialogs().empty());
  EXPECT_TRUE(script_.messageBoxes().empty());
  EXPECT_TRUE(Rows(built.path, "Activity").empty());
}

TEST_F(ActivityReportTest, TheSalesRepTextIsWrittenAsGivenAndZeroLengthIsKept) {
  // A rep whose records carry an empty name: "" in the file, not NULL.
  Exec("UPDATE PLX_Data SET SalesRep = '' WHERE UserGUID = '" + kRepA + "'");
  ExpectMonth(3, 2026);
  const BuildResult built = Build(kActionReport);
  ASSERT_EQ(built.ok, -1);
  const auto cells = Cells(built.path);
  ASSERT_EQ(cells.size(), 21u);
  // SalesRep is the seventh field.
  EXPECT_FALSE(cells[0][6].null);
  EXPECT_EQ(cells[0][6].bytes, "");
}

TEST_F(ActivityReportTest, AFullDiskWhileFillingKeepsExactlyTheRowsWrittenBefore) {
  AddMarchActivities();
  // Four reps' rows fill more than one page, so that the disk can fill up
  // between two rows.
  AddOpportunity({.guid = Guid('E', 10), .rep = kRepC, .repName = "王五", .contact = kCustomer});
  AddOpportunity({.guid = Guid('E', 11), .rep = Guid('A', 4), .repName = "赵六", .contact = kCustomer});
  const std::vector<std::string> reps = {"张伟", "李娜", "王五", "赵六"};
  // The file with its table only (the dialog cancelled) and the whole file.
  script_.ExpectDialog(129, IDCANCEL);
  const BuildResult empty = Build(kActionReport);
  ASSERT_EQ(empty.ok, 0);
  const auto tableOnly = std::filesystem::file_size(empty.path);
  ExpectMonth(3, 2026, reps);
  const BuildResult whole = Build(kActionReport);
  ASSERT_EQ(whole.ok, -1);
  const auto full = std::filesystem::file_size(whole.path);
  const std::vector<std::string> all = Rows(whole.path, "Activity");
  ASSERT_EQ(all.size(), 84u);
  ASSERT_GT(full, tableOnly);

  size_t mostKept = 0;
  for (auto budget = tableOnly; budget < full; budget += 1024) {
    SCOPED_TRACE("budget " + std::to_string(budget));
    dao::SetDiskSpaceBudget(int64_t(budget));
    ExpectMonth(3, 2026, reps);
    script_.ExpectMessageBox("Error 3026 : ", IDOK, "奥沃 PLX");
    const BuildResult built = Build(kActionReport);
    dao::SetDiskSpaceBudget(-1);
    EXPECT_EQ(built.ok, 0);
    EXPECT_EQ(built.path, whole.path);
    const std::vector<std::string> kept = Rows(built.path, "Activity");
    mostKept = std::max(mostKept, kept.size());
    ASSERT_LT(kept.size(), all.size());
    EXPECT_THAT(kept, ElementsAreArray(all.begin(), all.begin() + std::ptrdiff_t(kept.size())));
    script_.Reset();
  }
  EXPECT_GT(mostKept, 0u) << "no budget let the filling start";
}

}  // namespace
}  // namespace report_test
