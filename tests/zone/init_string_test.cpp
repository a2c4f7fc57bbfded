// The init string the getter writes: the host's filter group, the list's
// columns and the states, and that what it writes reads back.
#include <algorithm>

#include "hostapp/objects/host_objects.h"
#include "tests/common/zone_texts.h"
#include "tests/zone/zone_fixture.h"

namespace zone_test {
namespace {

// Pins the whole text of the init string as the getter returns it: the host's filter group first,
// then the columns of the list, then the states. Each test puts a string or hands columns straight
// to the list, reads the property back and compares it character by character. The list exists
// only between creating and closing the window, so the tests that need live columns create the
// window first. The read-back test feeds the written text to a second control, which shows that
// writing and reading agree.
constexpr const char* kFilterGroup = "[FilterAndHideTB(\"TaskOCX|DoFilter (0|)\")]";
constexpr const char* kColumnsGroup =
    "[SetListColumns(\"0||   FH |GUID\"|\"15|阶段|LaZ   |Phase\")]";

class InitStringTest : public ZoneTest {
 protected:
  // No window is created here, so that a test can put the init string before the list exists.
  void SetUp() override {
    ZoneTest::SetUp();
    PutWorkSpaceAndContactSet();
  }

  // Dereferences the list, so the window must be open.
  std::vector<std::string> ColumnTexts() const {
    std::vector<std::string> texts;
    for (const ListColumn& c : Ctrl().List()->Columns()) texts.push_back(c.text);
    return texts;
  }

  // Goes round the init string's parser, so a definition can hold quotes and brackets that no
  // group could carry. A failed assertion leaves this helper only; the calling test goes on.
  void GiveColumns(const std::vector<std::string>& definitions) {
    ComPtr<IStringArray> array = hostapp::CreateStringArray();
    for (const std::string& definition : definitions) {
      SHORT index = 0;
      array->Append(Bstr(definition).Get(), &index);
    }
    ASSERT_EQ(Ctrl().List()->SetListColumns(array.Get()), S_OK);
  }

  // A second control given `initString`, as the host gives back what it kept.
  void ReplaceControl(const std::string& initString) {
    // The window of the first control is closed while control_ still refers to it. The new control
    // starts with nothing, so it needs its own workspace and contact set, and its window before
    // the put, so that ColumnTexts finds a list.
    CloseWindow();
    control_ = CreateControl();
    PutWorkSpaceAndContactSet();
    ASSERT_EQ(CreateWindow(), S_OK);
    ASSERT_EQ(Put("InitString", Variant(initString)), S_OK);
  }
};

TEST_F(InitStringTest, KeepsTheFilterGroupDropsTheToolBarAndAddsTheStates) {
  ASSERT_EQ(CreateWindow(), S_OK);
  // The tool bar group stands between the two that are kept, so dropping it must join its
  // neighbours without a gap.
  const std::string given = std::string(kFilterGroup) + zone_texts::kToolBar + kColumnsGroup;
  ASSERT_EQ(Put("InitString", Variant(given)), S_OK);
  EXPECT_EQ(Get("InitString").Str(),
            std::string(kFilterGroup) + kColumnsGroup + "[SetStates(0|0|0|0|0)]");
  // A second reading must not append another SetStates group to the first.
  EXPECT_EQ(Ctrl().GetInitString(), Get("InitString").Str()) << "the same once rewritten";
}

TEST_F(InitStringTest, TheStatesAreWrittenAsTheyStand) {
  ASSERT_EQ(CreateWindow(), S_OK);
  ASSERT_EQ(Put("InitString", Variant(kColumnsGroup)), S_OK);
  Ctrl().OnRollUp();
  Ctrl().OnViewAll();
  // The first state is roll-up and the second view all, each switched on by one call.
  EXPECT_EQ(Get("InitString").Str(), std::string(kColumnsGroup) + "[SetStates(1|1|0|0|0)]");
  ASSERT_TRUE(Exec("[SetStates(0|0|0|0|1)]"));
  // The getter does not echo the five numbers just executed: roll-up stays 1 although 0 was given,
  // view all falls to 0, the filter comes on as the third state, and the fifth is taken as given.
  EXPECT_EQ(Get("InitString").Str(), std::string(kColumnsGroup) + "[SetStates(1|0|1|0|1)]");
}

TEST_F(InitStringTest, TheColumnsTheGetterWritesReadBack) {
  ASSERT_EQ(CreateWindow(), S_OK);
  // Quotes and square brackets would end the definition's quoting and its group.
  GiveColumns(
      {"0||   FH |GUID", "15|名 \"甲\" [乙]|LaZ   |Phase", "20|签字日期|LaZ    4|ContractDate"});
  const std::string written = Get("InitString").Str();
  EXPECT_EQ(written,
            "[SetListColumns(\"0||   FH |GUID\"|\"15|名 '甲' (乙)|LaZ   |Phase\"|"
            "\"20|签字日期|LaZ    4|ContractDate\")][SetStates(0|0|0|0|0)]");
  ReplaceControl(written);
  // The replacement goes one way: the apostrophes and round brackets written for the quotes and
  // square brackets stay in the second control's columns.
  EXPECT_EQ(ColumnTexts(),
            (std::vector<std::string>{"0||   FH |GUID", "15|名 '甲' (乙)|LaZ   |Phase",
                                      "20|签字日期|LaZ    4|ContractDate"}));
  // The states read back too, with the filter that SetStates switches on.
  EXPECT_EQ(Get("InitString").Str(),
            written.substr(0, written.find("[SetStates")) + "[SetStates(0|0|1|0|0)]");
}

TEST_F(InitStringTest, AListWithoutColumnsWritesAnOpenColumnsGroup) {
  ASSERT_EQ(CreateWindow(), S_OK);
  EXPECT_EQ(Ctrl().BuildSetListColumnsCmd(), "[SetListColumns(");
  const std::string written = Get("InitString").Str();
  // The states follow directly on the open bracket, since an empty list gives neither quotes nor
  // the closing \")]\".
  EXPECT_EQ(written, "[SetListColumns([SetStates(0|0|0|0|0)]");
  EXPECT_TRUE(Exec(written)) << "read as a SetListColumns group without arguments";
  EXPECT_TRUE(Ctrl().List()->Columns().empty());
}

TEST_F(InitStringTest, WritesEveryColumnOfTheLargestCount) {
  ASSERT_EQ(CreateWindow(), S_OK);
  // 32767 is the largest SHORT, the type in which Append returns an index. A counter of that type
  // that ran one further would wrap.
  GiveColumns(std::vector<std::string>(32767, "5|t|L|F"));
  const std::string group = Ctrl().BuildSetListColumnsCmd();
  // Each definition is quoted once and holds no quote itself, so 32767 columns give 65534 quotes.
  EXPECT_EQ(std::count(group.begin(), group.end(), '"'), 2 * 32767);
  EXPECT_EQ(group.substr(group.size() - 2), ")]");
}

TEST_F(InitStringTest, WithoutAListTheColumnsGroupIsKept) {
  // Before the window: the columns wait for the list.
  ASSERT_EQ(Put("InitString", Variant(std::string(kFilterGroup) + kColumnsGroup)), S_OK);
  EXPECT_EQ(Ctrl().List(), nullptr);
  // Empty text here means that there is no list, unlike the open group of a list without columns.
  // The getter then falls back on the group it was given.
  EXPECT_EQ(Ctrl().BuildSetListColumnsCmd(), "");
  const std::string expected = std::string(kFilterGroup) + kColumnsGroup + "[SetStates(0|0|0|0|0)]";
  EXPECT_EQ(Get("InitString").Str(), expected);

  // After the window: the list is gone with it.
  ASSERT_EQ(CreateWindow(), S_OK);
  ASSERT_EQ(CloseWindow(), S_OK);
  EXPECT_EQ(Ctrl().List(), nullptr);
  // Closing the window must not lose the columns: the same text comes back as before the window
  // was made.
  EXPECT_EQ(Get("InitString").Str(), expected);
}

TEST_F(InitStringTest, FindInitGroupGivesTheFirstGroupHoldingTheKeyword) {
  struct Case {
    const char* initString;
    const char* keyword;
    const char* group;
  };
  // The keyword may stand anywhere inside a group, so \"[A(FilterAndHideTB)]\" is found by its
  // argument. Case counts, text outside square brackets is not a group, and a miss gives an empty
  // string.
  const Case cases[] = {
      {"[A(1)][FilterAndHideTB(x)][FilterAndHideTB(y)]", "FilterAndHideTB", "[FilterAndHideTB(x)]"},
      {"[A(FilterAndHideTB)]", "FilterAndHideTB", "[A(FilterAndHideTB)]"},
      {"[filterandhidetb(x)]", "FilterAndHideTB", ""},
      {"FilterAndHideTB(x)", "FilterAndHideTB", ""},
      {"", "FilterAndHideTB", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ZoneCtrl::FindInitGroup(c.initString, c.keyword), c.group) << c.initString;
}

}  // namespace
}  // namespace zone_test
