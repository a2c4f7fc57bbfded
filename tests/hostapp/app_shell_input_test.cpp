// The shell's input: a person at a terminal gets a prompt and no second copy
// of each typed line; piped input keeps the "> LINE" echo.
#include <gtest/gtest.h>

#include <sstream>

#include "hostapp/app/line_source.h"
#include "hostapp/app/script_interpreter.h"

namespace hostapp {
namespace {

std::string RunShell(const std::string& input, bool terminal) {
  std::istringstream in(input);
  std::ostringstream out;
  ScriptInterpreter script(out);
  ScriptCommand say;
  say.name = "say";
  say.maxArgs = 1;
  say.run = [&script](const Words& a) { script.Print("said " + a.at(0)); };
  script.AddCommand(say);
  script.SetEcho(!terminal);
  StreamLineSource source(in, terminal ? &out : nullptr, "> ");
  script.Run(source);
  return out.str();
}

TEST(ShellInputTest, AtATerminalPromptsAndDoesNotRepeatTheLine) {
  EXPECT_EQ(RunShell("say one\n\nsay two\n", true), "> said one\n> > said two\n> \n");
}

TEST(ShellInputTest, FromAPipeEchoesEachLine) {
  EXPECT_EQ(RunShell("say one\n\nsay two\n", false), "> say one\nsaid one\n> say two\nsaid two\n");
}

}  // namespace
}  // namespace hostapp
