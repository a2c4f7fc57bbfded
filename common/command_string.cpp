/*
 * Takes a command string apart in two stages and runs it. SplitCommandGroups cuts the text at its
 * brackets, ParseCommand turns one group into a name and arguments, and RunCommandGroups joins the
 * two and hands each parsed group to the caller's function. Results go into places the caller
 * provides, and whatever exceeds them is dropped without an error.
 */
#include "common/command_string.h"

#include <array>
#include <cstdlib>

namespace {

char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

std::string UpperAscii(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = UpperAscii(c);
  return upper;
}

// Collects arguments into a fixed number of places; arguments past the last
// place are read but not kept.
class ArgumentSink {
 public:
  explicit ArgumentSink(std::span<std::string> places) : places_(places) {}

  // seen_ counts every argument and stored_ only those that found a place, so later arguments keep
  // their right position.
  void Start(char first) {
    if (seen_ < places_.size()) {
      places_[seen_] = std::string(1, first);
      ++stored_;
    }
    ++seen_;
    inProgress_ = true;
  }
  void AddEmpty() {
    if (seen_ < places_.size()) {
      places_[seen_].clear();
      ++stored_;
    }
    ++seen_;
  }
  void Append(char c) {
    // Needs a Start before it. For an argument past the last place, seen_ - 1 is out of range and
    // the character is dropped.
    if (seen_ - 1 < places_.size()) places_[seen_ - 1] += c;
  }
  void End() { inProgress_ = false; }
  bool InProgress() const { return inProgress_; }
  int Stored() const { return static_cast<int>(stored_); }

 private:
  std::span<std::string> places_;
  size_t seen_ = 0;
  size_t stored_ = 0;
  bool inProgress_ = false;
};

}  // namespace

BOOL SplitCommandGroups(std::string_view text, std::span<std::string> groups, int* count) {
  int stored = 0;
  const size_t open = text.find('[');
  if (open == std::string_view::npos) {
    if (count) *count = 0;
    return FALSE;
  }
  size_t pos = open + 1;
  while (pos < text.size()) {
    const size_t end = text.find_first_of("[]", pos);
    const size_t stop = end == std::string_view::npos ? text.size() : end;
    // Empty runs, as in "[]" or between "][", are not stored. Text between groups counts as a
    // group too: "[A]x[B]" gives A, x and B.
    if (stop > pos && static_cast<size_t>(stored) < groups.size()) {
      groups[static_cast<size_t>(stored)] = std::string(text.substr(pos, stop - pos));
      ++stored;
    }
    pos = stop + 1;
  }
  if (count) *count = stored;
  return TRUE;
}

BOOL ParseCommand(std::string_view group, std::string* name, std::span<std::string> args,
                  int* count) {
  // Cleared first, so a rejected group does not leave the name or count of an earlier call behind.
  if (name) name->clear();
  if (count) *count = 0;
  const size_t paren = group.find('(');
  if (paren == std::string_view::npos) {
    if (name) *name = UpperAscii(group);
    return TRUE;
  }
  if (paren == 0) return FALSE;
  if (name) *name = UpperAscii(group.substr(0, paren));

  ArgumentSink sink(args);
  bool quoting = false;
  for (size_t i = paren + 1; i < group.size(); ++i) {
    const char c = group[i];
    // The quote itself is dropped and does not start an argument, so "" before a bar yields an
    // empty one.
    if (c == '"') {
      quoting = !quoting;
      continue;
    }
    if (!quoting && c == ')') break;
    if (!quoting && c == '|') {
      // A bar closes the argument in progress, or else stands for an empty one: a||b gives a, an
      // empty argument and b, while a| gives just a.
      if (sink.InProgress()) {
        sink.End();
      } else {
        sink.AddEmpty();
      }
      continue;
    }
    if (sink.InProgress()) {
      sink.Append(c);
    } else {
      sink.Start(c);
    }
  }
  // A list cut off inside quotes has lost its end: the group is not trusted.
  if (quoting) {
    if (name) name->clear();
    return FALSE;
  }
  if (count) *count = sink.Stored();
  return TRUE;
}

long CommandNumber(std::span<const std::string> args, size_t i) {
  if (i >= args.size()) return 0;
  // "12abc" gives 12, and a number too large for long gives the nearest limit.
  return std::strtol(args[i].c_str(), nullptr, 10);
}

std::string CommandNameOf(std::string_view name) { return UpperAscii(name); }

BOOL RunCommandGroups(std::string_view command, const CommandRunner& run) {
  std::array<std::string, kMaxCommandGroups> groups;
  int groupCount = 0;
  SplitCommandGroups(command, groups, &groupCount);
  BOOL answer = FALSE;
  // Shared by all groups. The span given to run covers only this group's arguments, and its texts
  // are overwritten by the next group.
  std::array<std::string, kMaxCommandArgs> args;
  for (int g = 0; g < groupCount; ++g) {
    std::string name;
    int argCount = 0;
    answer = ParseCommand(groups[size_t(g)], &name, args, &argCount);
    // The FALSE stays in answer if this was the last group, even though earlier groups have run.
    if (!answer) continue;
    if (!run(name, std::span<const std::string>(args.data(), size_t(argCount)))) return FALSE;
  }
  return answer;
}
