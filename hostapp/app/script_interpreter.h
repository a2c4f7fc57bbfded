// The script interpreter of contact-host: reads lines from a source, echoes
// each as "> LINE", splits it into words and runs the command it names.
// While a message box or dialog is open, the lines that follow act on it: the
// interpreter is re-entered from inside the command that opened it.
#pragma once
#include <cstddef>
#include <functional>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "hostapp/app/line_source.h"

namespace hostapp {

// Thrown by a command to fail its line; the interpreter prints "error: " and
// the message, and the run goes on with the next line.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using Words = std::vector<std::string>;

struct ScriptCommand {
  static constexpr size_t kFreeText = std::numeric_limits<size_t>::max();
  std::string name;
  std::string usage;  // "zone TAG PROGID [INITSTRING]"
  std::string help;   // one line: what it does
  size_t minArgs = 0;
  size_t maxArgs = 0;  // kFreeText: the rest of the line may be any number of words
  // May run while a message box or dialog is open (echo, trace).
  bool whileModal = false;
  // Takes the rest of its line as written, as one word (sql, echo...).
  bool freeText = false;
  // Prints the script's own words to its reader (echo): a tour may leave
  // such lines unechoed so that they print once.
  bool narration = false;
  // Gets the words after the command name; throws ScriptError to fail.
  std::function<void(const Words& args)> run;
};

// A message box or dialog that is open, to which the next lines go.
class ModalFrame {
 public:
  virtual ~ModalFrame() = default;
  // What is open, for errors: `message box "CAPTION": TEXT`.
  virtual std::string Describe() const = 0;
  // Acts on a line meant for the open box. False, with `error` set, when the
  // line does not fit it.
  virtual bool TakeLine(const Words& words, std::string* error) = 0;
  virtual bool Done() const = 0;
  // No more lines: closes the box the safe way (cancel, no) and tells how.
  virtual std::string GiveUp() = 0;
};

class ScriptInterpreter {
 public:
  explicit ScriptInterpreter(std::ostream& out) : out_(out) {}
  ScriptInterpreter(const ScriptInterpreter&) = delete;
  ScriptInterpreter& operator=(const ScriptInterpreter&) = delete;

  void AddCommand(ScriptCommand cmd);
  // Marks a command added before as a narration command.
  void MarkNarration(const std::string& name);
  const std::vector<ScriptCommand>& Commands() const { return commands_; }

  // Runs every line of `source`. A box still open when the source ends is
  // given up and reported as an error.
  void Run(LineSource& source);
  // Runs one line: echo, split, command (also used by Run).
  void RunLine(const std::string& line);
  // Called while `frame` is open: feeds it the next lines of the running
  // source until it is done. Without a running source (or at its end) the
  // frame is given up with an error.
  void RunModal(ModalFrame& frame);
  // The innermost open box, or null.
  ModalFrame* OpenFrame() const { return open_.empty() ? nullptr : open_.back(); }

  void Print(const std::string& line);
  // Prints "error: WHY" and marks the run failed.
  void Error(const std::string& why);
  bool Failed() const { return failed_; }

  // Whether each line is printed as "> LINE" before it runs (on by default;
  // off for a person typing at a terminal, who sees the line already).
  void SetEcho(bool echo) { echo_ = echo; }
  // Whether comment lines and narration lines are echoed too (on by
  // default; off for the demo, whose narration would print twice).
  void SetEchoNarration(bool echo) { echoNarration_ = echo; }

  // Runs after every top-level line (the host pumps its message queue there).
  void SetAfterLine(std::function<void()> afterLine) { afterLine_ = std::move(afterLine); }

 private:
  const ScriptCommand* Find(const std::string& name) const;
  // Echoes and splits; false when the line holds no words (or fails to split).
  bool ReadLine(const std::string& line, Words* words);
  void RunCommand(const Words& words);

  std::ostream& out_;
  std::vector<ScriptCommand> commands_;
  LineSource* source_ = nullptr;
  std::vector<ModalFrame*> open_;
  std::function<void()> afterLine_;
  bool failed_ = false;
  bool echo_ = true;
  bool echoNarration_ = true;
};

}  // namespace hostapp
