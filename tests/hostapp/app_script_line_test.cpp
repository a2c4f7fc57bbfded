/*
 * Checks how one script line is cut into words, where the first word is the command. The plain
 * form of SplitScriptLine handles blanks, quotes, escapes and comments; the form with a predicate
 * first asks whether the command takes free text and, if so, gives the rest of the line as a
 * single word. JoinWords goes the other way and builds one text from separate words. The cases are
 * tables of a line and its expected words.
 */
#include <gtest/gtest.h>

#include "hostapp/app/script_line.h"

namespace hostapp {
namespace {

struct SplitCase {
  const char* line;
  std::vector<std::string> words;
};

TEST(ScriptLineTest, SplitsWordsQuotesAndComments) {
  // A # outside quotes starts a comment even in the middle of a word, so [A]#tail gives [A].
  // Quotes join what they touch: pre"fix and"post is one word, and "" is an empty word that still
  // counts. Inside quotes a backslash escapes only a quote or another backslash, so "C:\dir" keeps
  // its backslash.
  const SplitCase cases[] = {
      {"", {}},
      {"   \t ", {}},
      {"zone KVR2 KvrZone.Kvr2Ctrl.1", {"zone", "KVR2", "KvrZone.Kvr2Ctrl.1"}},
      {"  wait\t 300  ", {"wait", "300"}},
      {"# only a comment", {}},
      {"trace on # switch it on", {"trace", "on"}},
      {"exec KVR2 [A]#tail", {"exec", "KVR2", "[A]"}},
      {"echo \"two  words\"", {"echo", "two  words"}},
      {"echo \"a # in quotes\" # and a comment", {"echo", "a # in quotes"}},
      {"sql \"SELECT \\\"x\\\" FROM T\"", {"sql", "SELECT \"x\" FROM T"}},
      {"echo \"back\\\\slash\"", {"echo", "back\\slash"}},
      {"echo \"C:\\dir\"", {"echo", "C:\\dir"}},
      {"echo a\\b", {"echo", "a\\b"}},
      {"zone T P \"\"", {"zone", "T", "P", ""}},
      {"echo pre\"fix and\"post", {"echo", "prefix andpost"}},
      {"echo \"\" \"\"", {"echo", "", ""}},
      {"echo 合同 \"项目 管理\"", {"echo", "合同", "项目 管理"}},
  };
  for (const SplitCase& c : cases) {
    std::vector<std::string> words;
    std::string error;
    EXPECT_TRUE(SplitScriptLine(c.line, &words, &error)) << c.line;
    EXPECT_EQ(words, c.words) << c.line;
  }
}

TEST(ScriptLineTest, RefusesAnUnclosedQuote) {
  // In the second line the last quote is escaped, so it is text and the opening quote is never
  // closed.
  for (const char* line : {"echo \"open", "echo \"escaped end\\\"", "sql \"a\" \"b"}) {
    // The preset word shows that a refused line empties the list, so that no half-split command is
    // left behind.
    std::vector<std::string> words{"left over"};
    std::string error;
    EXPECT_FALSE(SplitScriptLine(line, &words, &error)) << line;
    EXPECT_EQ(error, "unclosed double quote") << line;
    EXPECT_TRUE(words.empty()) << line;
  }
}

// Lines of a command that takes the rest of its line as free text.
TEST(ScriptLineTest, TakesTheFreeTextOfATextCommandAsWritten) {
  // The whole first word is compared, which is why sqlx below is split in the ordinary way.
  auto freeText = [](std::string_view word) { return word == "sql" || word == "echo"; };
  // Blanks around the free text go, those inside it stay. The outer quotes are dropped only when
  // one pair encloses the whole text: "two" and "three" begins and ends with a quote but keeps all
  // four, and an unclosed quote is plain text here, not an error. A # counts as a comment only
  // where the command word would start.
  const SplitCase cases[] = {
      {"sql INSERT INTO T (Name) VALUES (\"华东\")",
       {"sql", "INSERT INTO T (Name) VALUES (\"华东\")"}},
      {"sql SELECT * FROM T WHERE D = #2024/3/5#", {"sql", "SELECT * FROM T WHERE D = #2024/3/5#"}},
      {"  echo\t  two  blanks   kept  \t", {"echo", "two  blanks   kept"}},
      {"echo a # is text here", {"echo", "a # is text here"}},
      {"echo \"wholly quoted \\\"inner\\\" \\\\ text\"", {"echo", "wholly quoted \"inner\" \\ text"}},
      {"echo \"two\" and \"three\"", {"echo", "\"two\" and \"three\""}},
      {"echo \"open only", {"echo", "\"open only"}},
      {"echo \"\"", {"echo", ""}},
      {"echo \"", {"echo", "\""}},
      {"echo", {"echo"}},
      {"echo   ", {"echo"}},
      {"# sql a comment all the same", {}},
      {"  #echo also a comment", {}},
      {"exec KVR2 \"[A]\" # not a text command", {"exec", "KVR2", "[A]"}},
      {"sqlx \"a b\" # other words split", {"sqlx", "a b"}},
  };
  for (const SplitCase& c : cases) {
    std::vector<std::string> words;
    std::string error;
    EXPECT_TRUE(SplitScriptLine(c.line, freeText, &words, &error)) << c.line;
    EXPECT_EQ(words, c.words) << c.line;
  }
}

TEST(ScriptLineTest, JoinsTheFreeTextWithSingleBlanks) {
  // The number is the index of the first word to join, here 1 to skip the command. Blanks inside a
  // word stay, and an index at the end of the list gives an empty text.
  EXPECT_EQ(JoinWords({"sql", "SELECT", "*", "FROM T"}, 1), "SELECT * FROM T");
  EXPECT_EQ(JoinWords({"echo"}, 1), "");
}

}  // namespace
}  // namespace hostapp
