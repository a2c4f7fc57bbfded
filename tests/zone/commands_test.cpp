// The init string, command strings and their answers, and SetListColumns.
#include "tests/common/zone_texts.h"
#include "tests/zone/zone_fixture.h"

namespace zone_test {
namespace {

// The tests give the control init strings and command strings made of bracketed groups, then check
// the answer, the states and the list's columns. The fixture puts the workspace and the contact
// set and creates the window before each test, so a command has a live list to act on. Exec gives
// a command's answer, while Get shows the init string as the control writes it back, which need
// not be the text that was put.
class CommandsTest : public ZoneTest {
 protected:
  void SetUp() override {
    ZoneTest::SetUp();
    PutWorkSpaceAndContactSet();
    ASSERT_EQ(CreateWindow(), S_OK);
  }

  // The fields come in column order with duplicates kept, so a comparison also checks the order.
  std::vector<std::string> ColumnFields() const {
    std::vector<std::string> fields;
    for (const ListColumn& c : Ctrl().List()->Columns()) fields.push_back(c.field);
    return fields;
  }
};

TEST_F(CommandsTest, AnEmptyInitStringGivesTheDefaultToolBarAndColumns) {
  const std::string defaults =
      std::string(zone_texts::kToolBar) + zone_texts::kUnderTest.defaultColumns;
  ASSERT_EQ(Put("InitString", Variant("")), S_OK);
  // The getter drops the host's tool bar and adds the states.
  EXPECT_EQ(Get("InitString").Str(),
            std::string(zone_texts::kUnderTest.defaultColumns) + "[SetStates(0|0|0|0|0)]");
  EXPECT_TRUE(Ctrl().IsModified());
  EXPECT_TRUE(Ctrl().TotalsShown());

  // GUID stands in this list twice, at the first and the eighth place, and both columns must be
  // there.
  std::vector<std::string> expected = {"GUID",         "ContactGUID",  "EditSecType",
                                       "ViewSecType",  "ViewUserGUID", "ViewGroupGUID",
                                       "EditUserGUID", "GUID",         "EditGroupGUID"};
  if (test_edition::kContract) {
    for (const char* f : {"ContractNum", "ProductType", "Revenue", "ReceivedAmount", "Phase",
                          "Status", "ContractDate", "Contact"})
      expected.push_back(f);
  } else {
    for (const char* f : {"ForecastCloseDate", "OppType", "Phase", "Status", "Forecast", "Contact"})
      expected.push_back(f);
  }
  EXPECT_EQ(ColumnFields(), expected);
  for (const ListColumn& c : Ctrl().List()->Columns()) {
    // Hidden and zero width must agree both ways: a hidden column has width 0, and a visible one
    // does not.
    EXPECT_EQ(c.Hidden(), c.width == 0) << c.text;
    const bool money = c.field == "Revenue" || c.field == "ReceivedAmount" || c.field == "Forecast";
    if (money) {
      EXPECT_TRUE(c.RightAligned()) << c.text;
      EXPECT_EQ(c.Flag(8), '3') << c.text;
    }
  }
  EXPECT_TRUE(Exec(defaults)) << "the host's tool-bar group is ignored, the columns are read";
}

TEST_F(CommandsTest, TheInitStringIsKeptAndRun) {
  const std::string text = "[SetStates(1|0|0|0|0)][SetListColumns(\"10|名称|LaZ   |Name\")]";
  ASSERT_EQ(Put("InitString", Variant(text)), S_OK);
  // The text is written anew, not returned as it was put: the columns now come before the states,
  // and the third state reads 1 where 0 was given.
  EXPECT_EQ(Get("InitString").Str(),
            "[SetListColumns(\"10|名称|LaZ   |Name\")][SetStates(1|0|1|0|0)]");
  EXPECT_TRUE(Ctrl().RollUp());
  ASSERT_EQ(Ctrl().List()->Columns().size(), 1u);
  EXPECT_EQ(Ctrl().List()->Columns()[0].title, "名称");
}

TEST_F(CommandsTest, TheAnswerIsThatOfTheLastGroup) {
  struct Case {
    const char* command;
    bool answer;
  };
  // In the third case the rejected group comes last and the answer is false; in the fourth it
  // comes first and the answer is true. An unknown command still counts as true, while an unclosed
  // quote or a text without a usable group gives false.
  const Case cases[] = {
      {"[SetStates(0|0|0|0|0)]", true},
      {"[NoSuchCommand(1)]", true},
      {"[SetStates(0|0|0|0|0)][(rejected)]", false},
      {"[(rejected)][OnUpdate(3)]", true},
      {"[A(\"open)]", false},
      {"", false},
      {"no groups at all", false},
      {"[]", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Exec(c.command), c.answer) << c.command;
}

TEST_F(CommandsTest, SetListColumnsClearsTheListAndTakesTheColumns) {
  // A planted row gives the command something to clear; without it the check after the command
  // would prove little.
  PlantRow();
  // Each quoted text is one column, and its last part is the field name: here A, then GUID with
  // width 0 and no title.
  EXPECT_TRUE(Exec("[SetListColumns(\"10|a|LaZ   |A\"|\"0||   FH |GUID\")]"));
  EXPECT_TRUE(Loaded());
  EXPECT_EQ(ColumnFields(), (std::vector<std::string>{"A", "GUID"}));

  // Without definitions the list is cleared and keeps its columns.
  PlantRow();
  EXPECT_TRUE(Exec("[SetListColumns]"));
  EXPECT_TRUE(Loaded());
  EXPECT_EQ(ColumnFields(), (std::vector<std::string>{"A", "GUID"}));
}

TEST_F(CommandsTest, WithoutAStringArrayTheCommandStringEndsThere) {
  // With the host's classes revoked the control cannot create the string array it needs for a
  // command's arguments.
  hostapp::RevokeHostClassObjects();
  EXPECT_FALSE(Exec("[SetListColumns(\"10|a|LaZ   |A\")][SetStates(1|0|0|0|0)]"));
  EXPECT_FALSE(Ctrl().RollUp()) << "later groups are not run";
  // The group that failed has set no columns either, so the command string leaves no part of its
  // work behind.
  EXPECT_TRUE(Ctrl().List()->Columns().empty());
  EXPECT_FALSE(Ctrl().TotalsShown());
}

TEST_F(CommandsTest, TheDescriptiveNameIsFixed) {
  EXPECT_EQ(Get("DescriptiveName").Str(), "My Opportunities");
  // The put reports success and marks the control as modified, although the name that is read back
  // stays the same.
  ASSERT_EQ(Put("DescriptiveName", Variant("Something else")), S_OK);
  EXPECT_EQ(Get("DescriptiveName").Str(), "My Opportunities");
  EXPECT_TRUE(Ctrl().IsModified());
}

}  // namespace
}  // namespace zone_test
