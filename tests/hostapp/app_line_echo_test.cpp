// Which lines are echoed as "> LINE": every one from a file or a pipe; none
// typed at a terminal, which shows a prompt instead; in the demo, none of its
// narration or comments, which would otherwise print twice.
#include <gtest/gtest.h>

#include <sstream>

#include "hostapp/app/line_source.h"
#include "hostapp/app/script_interpreter.h"

namespace hostapp {
namespace {

enum class Reader { kPipe, kTerminal, kDemo };

std::string Transcript(const std::string& input, Reader reader) {
  std::istringstream in(input);
  std::ostringstream out;
  ScriptInterpreter script(out);
  ScriptCommand say;
  say.name = "say";
  say.maxArgs = 1;
  say.run = [&script](const Words& a) { script.Print("said " + a.at(0)); };
  script.AddCommand(say);
  ScriptCommand tell = say;
  tell.name = "tell";
  tell.freeText = true;
  tell.run = [&script](const Words& a) { script.Print(a.at(0)); };
  script.AddCommand(tell);
  script.MarkNarration("tell");
  bool terminal = reader == Reader::kTerminal;
  script.SetEcho(!terminal);
  script.SetEchoNarration(reader != Reader::kDemo);
  StreamLineSource source(in, terminal ? &out : nullptr, "> ");
  script.Run(source);
  return out.str();
}

const char kInput[] = "# a comment\nsay one\n\ntell a \"told\" text\n";

TEST(LineEchoTest, FromAPipeEchoesEachLine) {
  EXPECT_EQ(Transcript(kInput, Reader::kPipe),
            "> # a comment\n> say one\nsaid one\n> tell a \"told\" text\na \"told\" text\n");
}

TEST(LineEchoTest, AtATerminalPromptsAndDoesNotRepeatTheLine) {
  EXPECT_EQ(Transcript(kInput, Reader::kTerminal), "> > said one\n> > a \"told\" text\n> \n");
}

TEST(LineEchoTest, TheDemoPrintsItsNarrationOnce) {
  EXPECT_EQ(Transcript(kInput, Reader::kDemo), "> say one\nsaid one\na \"told\" text\n");
}

}  // namespace
}  // namespace hostapp
