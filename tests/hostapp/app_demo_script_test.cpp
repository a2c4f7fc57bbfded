// The bundled demo is read by the same interpreter as any script: every line
// must split and name a command with a fitting number of words.
#include <gtest/gtest.h>

#include <sstream>

#include "hostapp/app/demo_script.h"
#include "hostapp/app/host_commands.h"
#include "hostapp/app/host_session.h"
#include "hostapp/app/script_line.h"

namespace hostapp {
namespace {

TEST(DemoScriptTest, EveryLineIsACommandWithFittingWords) {
  std::ostringstream out;
  HostSession session(out, "", "");
  AddHostCommands(session);
  TextLineSource source(DemoScript());
  auto find = [&session](std::string_view name) -> const ScriptCommand* {
    for (const ScriptCommand& c : session.Script().Commands())
      if (c.name == name) return &c;
    return nullptr;
  };
  auto freeText = [&find](std::string_view word) {
    const ScriptCommand* cmd = find(word);
    return cmd && cmd->freeText;
  };
  std::string line;
  int commands = 0;
  while (source.Next(&line)) {
    Words words;
    std::string error;
    ASSERT_TRUE(SplitScriptLine(line, freeText, &words, &error)) << line << ": " << error;
    if (words.empty()) continue;
    const ScriptCommand* cmd = find(words[0]);
    ASSERT_NE(cmd, nullptr) << line;
    size_t args = words.size() - 1;
    EXPECT_GE(args, cmd->minArgs) << line;
    if (cmd->maxArgs != ScriptCommand::kFreeText) {
      EXPECT_LE(args, cmd->maxArgs) << line;
    }
    ++commands;
  }
  EXPECT_GT(commands, 0);
}

}  // namespace
}  // namespace hostapp
