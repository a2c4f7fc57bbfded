/*
 * Checks how a command string is split into bracketed groups and how each group is read into a
 * name and arguments. Read runs SplitCommandGroups over the whole text, then ParseCommand over
 * each group found, and returns copies that are compared with a table of cases. The limit tests
 * call the two functions directly; where there is more input than room, the array has one element
 * more than the span shows them, so that a write past the room would be seen.
 */
#include "common/command_string.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "tests/common/param_name.h"

namespace {

// What reading a whole command string gives: each group's result, name and
// arguments, in order.
struct ReadGroup {
  // False for a group ParseCommand rejects; the cases then expect an empty name and no arguments.
  bool accepted;
  std::string name;
  std::vector<std::string> args;
  friend bool operator==(const ReadGroup&, const ReadGroup&) = default;
};

// Each argument is printed in angle brackets, so that an empty one or a blank at its edge shows in
// a failure message.
void PrintTo(const ReadGroup& g, std::ostream* os) {
  *os << (g.accepted ? "" : "rejected ") << g.name << "(";
  for (size_t i = 0; i < g.args.size(); ++i) *os << (i ? "|" : "") << "<" << g.args[i] << ">";
  *os << ")";
}

struct ReadString {
  // Kept apart from `groups`, since a lone opening bracket gives TRUE and yet no group.
  bool hasGroups;
  std::vector<ReadGroup> groups;
};

ReadString Read(const std::string& text) {
  std::array<std::string, kMaxCommandGroups> groups;
  int count = -1;
  ReadString read;
  read.hasGroups = SplitCommandGroups(text, groups, &count) != FALSE;
  for (int g = 0; g < count; ++g) {
    std::array<std::string, kMaxCommandArgs> args;
    int argCount = -1;
    // The cases expect an empty name for a rejected group, so ParseCommand has to clear this text
    // even when it fails.
    std::string name = "unset";
    ReadGroup group;
    group.accepted = ParseCommand(groups[size_t(g)], &name, args, &argCount) != FALSE;
    group.name = name;
    group.args.assign(args.begin(), args.begin() + argCount);
    read.groups.push_back(group);
  }
  return read;
}

struct Case {
  const char* what;
  std::string text;
  bool hasGroups;
  std::vector<ReadGroup> groups;
};

// A bar closes an argument even when it is empty, while text before the closing parenthesis counts
// only if it has characters: (|x) gives two arguments, (x|) gives one and () none. Bars and
// parentheses inside quotes are plain text. Splitting comes first, so unclosed quotes spoil their
// own group and B after it is still read.
const Case kCases[] = {
    {"the default tool bar",
     R"x([CreateToolBar(6517|Most Recent Interactions|"TaskOCX|DoFilter(0|)"|6513|Follow-Ups|"TaskOCX|DoFilter(4|)"|1)])x",
     true,
     {{true,
       "CREATETOOLBAR",
       {"6517", "Most Recent Interactions", "TaskOCX|DoFilter(0|)", "6513", "Follow-Ups",
        "TaskOCX|DoFilter(4|)", "1"}}}},
    {"a quoted argument holding a bar and parentheses",
     R"x([FilterAndHideTB("TaskOCX|DoFilter (0|)")])x",
     true,
     {{true, "FILTERANDHIDETB", {"TaskOCX|DoFilter (0|)"}}}},
    {"a bare command", "[KvrSendStates]", true, {{true, "KVRSENDSTATES", {}}}},
    {"two bars in a row give an empty argument", "[A(x||y)]", true, {{true, "A", {"x", "", "y"}}}},
    {"a bar after the parenthesis gives an empty first argument",
     "[A(|x)]",
     true,
     {{true, "A", {"", "x"}}}},
    {"a bar before the closing parenthesis adds nothing", "[A(x|)]", true, {{true, "A", {"x"}}}},
    {"an empty pair of quotes adds no character", R"x([A(""|x)])x", true, {{true, "A", {"", "x"}}}},
    {"quotes inside an argument are dropped", R"x([A(a""b)])x", true, {{true, "A", {"ab"}}}},
    {"nothing between the parentheses", "[A()]", true, {{true, "A", {}}}},
    {"a group ending right after the parenthesis", "[A(]", true, {{true, "A", {}}}},
    {"a list without its closing parenthesis ends with the group",
     "[A(x|y]",
     true,
     {{true, "A", {"x", "y"}}}},
    {"text after the closing parenthesis is not read", "[A(x)junk|z]", true, {{true, "A", {"x"}}}},
    {"nothing is trimmed", "[ On Update ( 4 | 5 )]", true, {{true, " ON UPDATE ", {" 4 ", " 5 "}}}},
    {"names are upper-cased, arguments are not",
     "[setStates(a|B)]",
     true,
     {{true, "SETSTATES", {"a", "B"}}}},
    {"a group starting with a parenthesis is rejected",
     "[(x)][B]",
     true,
     {{false, "", {}}, {true, "B", {}}}},
    {"unclosed quotes reject the group; the next one is read",
     R"x([A("x)][B(1)])x",
     true,
     {{false, "", {}}, {true, "B", {"1"}}}},
    {"a blank between groups is a group of its own",
     "[A] [B]",
     true,
     {{true, "A", {}}, {true, " ", {}}, {true, "B", {}}}},
    {"text after the last bracket is a group",
     "[A]tail",
     true,
     {{true, "A", {}}, {true, "TAIL", {}}}},
    {"text before the first bracket is ignored", "lead[A]", true, {{true, "A", {}}}},
    {"empty brackets give no group", "[][A][]", true, {{true, "A", {}}}},
    {"no bracket, no groups", "SetStates(1|0)", false, {}},
    {"an empty string has no groups", "", false, {}},
    {"a bracket alone gives no group", "[", true, {}},
    {"non-ASCII text is kept as it is", "[列(合同|额)]", true, {{true, "列", {"合同", "额"}}}},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class CommandStringTest : public ::testing::TestWithParam<Case> {};

TEST_P(CommandStringTest, ReadsAsExpected) {
  const Case& c = GetParam();
  ReadString read = Read(c.text);
  EXPECT_EQ(read.hasGroups, c.hasGroups) << c.what;
  EXPECT_EQ(read.groups, c.groups) << c.what;
}

// Test names are made from `what`, which therefore has to differ between cases.
INSTANTIATE_TEST_SUITE_P(Cases, CommandStringTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return param_name::FromWords(info.param.what); });

// The separator goes only between pieces: x three times with a bar gives x|x|x.
std::string Repeat(const std::string& piece, int times, const std::string& separator = "") {
  std::string text;
  for (int i = 0; i < times; ++i) text += (i ? separator : "") + piece;
  return text;
}

TEST(CommandStringLimits, GroupsBeyondTheRoomAreDropped) {
  std::array<std::string, kMaxCommandGroups + 1> room;
  room.back() = "untouched";
  int count = 0;
  const std::string text = Repeat("[A]", 60);
  // Too many groups is no failure: the result is still TRUE, with the first 50 of the 60 kept.
  EXPECT_TRUE(SplitCommandGroups(text, std::span(room.data(), kMaxCommandGroups), &count));
  EXPECT_EQ(count, 50);
  EXPECT_EQ(room.back(), "untouched");
}

TEST(CommandStringLimits, ArgumentsBeyondTheRoomAreDropped) {
  std::array<std::string, kMaxCommandArgs + 1> room;
  room.back() = "untouched";
  std::string name;
  int count = 0;
  // 60 arguments, the last ones long, quoted and empty.
  const std::string group = "A(" + Repeat("x", 55, "|") + "|\"y|z\"||w)";
  EXPECT_TRUE(ParseCommand(group, &name, std::span(room.data(), kMaxCommandArgs), &count));
  EXPECT_EQ(name, "A");
  EXPECT_EQ(count, 50);
  // The first 55 arguments are all x, so the fiftieth is too; the quoted, empty and last ones fall
  // beyond the room.
  EXPECT_EQ(room[kMaxCommandArgs - 1], "x");
  EXPECT_EQ(room.back(), "untouched");
}

TEST(CommandStringLimits, AFullRoomStillReadsTheLastArgument) {
  std::array<std::string, kMaxCommandArgs> room;
  std::string name;
  int count = 0;
  // 49 arguments closed by bars and one closed by the parenthesis make exactly 50, so the last one
  // takes the last element.
  const std::string group = "A(" + Repeat("a", 49, "|") + "|last)";
  EXPECT_TRUE(ParseCommand(group, &name, room, &count));
  EXPECT_EQ(count, 50);
  EXPECT_EQ(room.back(), "last");
}

}  // namespace
