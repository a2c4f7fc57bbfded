/*
 * Echoes script lines, splits them into words and runs the commands they name. Run feeds RunLine
 * from a source; a command that opens a box re-enters through RunModal, which takes further lines
 * from that same source, so the opening command returns only once its box is done or given up.
 * Boxes nested this way are stacked in open_. Errors are printed and remembered in failed_, and
 * reading goes on.
 */
#include "hostapp/app/script_interpreter.h"

#include "hostapp/app/script_line.h"

namespace hostapp {

namespace {

std::string TrimRight(const std::string& s) {
  size_t end = s.find_last_not_of(" \t\r\n");
  return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

}  // namespace

void ScriptInterpreter::AddCommand(ScriptCommand cmd) { commands_.push_back(std::move(cmd)); }

void ScriptInterpreter::MarkNarration(const std::string& name) {
  for (ScriptCommand& c : commands_)
    if (c.name == name) c.narration = true;
}

// The first command added under a name wins. The pointer leads into commands_, so no command may
// be added while it is in use, which includes the command's own run.
const ScriptCommand* ScriptInterpreter::Find(const std::string& name) const {
  for (const ScriptCommand& c : commands_)
    if (c.name == name) return &c;
  return nullptr;
}

void ScriptInterpreter::Print(const std::string& line) { out_ << line << '\n' << std::flush; }

void ScriptInterpreter::Error(const std::string& why) {
  failed_ = true;
  Print("error: " + why);
}

bool ScriptInterpreter::ReadLine(const std::string& raw, Words* words) {
  std::string line = TrimRight(raw);
  // Blank lines are layout: neither echoed nor run.
  if (line.find_first_not_of(" \t") == std::string::npos) return false;
  auto freeText = [this](std::string_view word) {
    const ScriptCommand* cmd = Find(std::string(word));
    return cmd && cmd->freeText;
  };
  std::string error;
  bool split = SplitScriptLine(line, freeText, words, &error);
  const ScriptCommand* cmd = split && !words->empty() ? Find(words->front()) : nullptr;
  bool narration = split && (words->empty() || (cmd && cmd->narration));
  // The split comes before the echo because it decides it: "# note" gives no words and counts as
  // narration, while a line that fails to split never does and is echoed above its error.
  if (echo_ && (echoNarration_ || !narration)) Print("> " + line);
  if (!split) {
    Error(error);
    return false;
  }
  return !words->empty();
}

void ScriptInterpreter::Run(LineSource& source) {
  // Kept so that a Run started by a command hands the outer source back.
  LineSource* outer = source_;
  source_ = &source;
  std::string line;
  while (source.Next(&line)) RunLine(line);
  source_ = outer;
}

void ScriptInterpreter::RunLine(const std::string& line) {
  Words words;
  if (ReadLine(line, &words)) RunCommand(words);
  if (afterLine_ && open_.empty()) afterLine_();
}

void ScriptInterpreter::RunCommand(const Words& words) {
  const ScriptCommand* cmd = Find(words[0]);
  if (!cmd) {
    Error("unknown command \"" + words[0] + "\" (help lists the commands)");
    return;
  }
  size_t args = words.size() - 1;
  if (args < cmd->minArgs || (cmd->maxArgs != ScriptCommand::kFreeText && args > cmd->maxArgs)) {
    Error("usage: " + cmd->usage);
    return;
  }
  try {
    cmd->run(Words(words.begin() + 1, words.end()));
  } catch (const ScriptError& e) {
    Error(e.what());
  } catch (const std::exception& e) {
    Error(std::string("internal error: ") + e.what());
  }
}

void ScriptInterpreter::RunModal(ModalFrame& frame) {
  open_.push_back(&frame);
  std::string line;
  // Tested before reading, so the line after the one that closes the box is left for the outer
  // loop.
  while (!frame.Done()) {
    if (!source_ || !source_->Next(&line)) {
      std::string how = frame.GiveUp();
      Error("the script ended while a " + frame.Describe() + " was open; " + how);
      break;
    }
    Words words;
    if (!ReadLine(line, &words)) continue;
    const ScriptCommand* cmd = Find(words[0]);
    if (cmd && cmd->whileModal) {
      RunCommand(words);
      continue;
    }
    std::string error;
    if (!frame.TakeLine(words, &error)) Error(error);
  }
  open_.pop_back();
}

}  // namespace hostapp
