// The reader of zone command strings: "[NAME(arg|arg|...)][NAME]...". A
// double quote turns quoting on and off so that "|" and ")" can stand inside
// an argument; nothing is trimmed.
#pragma once
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/com/types.h"

// Room the callers give: groups per string, arguments per group.
inline constexpr int kMaxCommandGroups = 50;
inline constexpr int kMaxCommandArgs = 50;

// Splits `text` into the runs of characters other than "[" and "]" that
// follow its first "[". At most groups.size() groups are stored; further
// groups are dropped. FALSE (count 0) when the text has no "[".
BOOL SplitCommandGroups(std::string_view text, std::span<std::string> groups, int* count);

// Reads one group into its upper-cased command name and its arguments. At
// most args.size() arguments are stored; further ones are dropped. FALSE when
// the group is rejected: it starts with "(", or its quotes are not closed.
BOOL ParseCommand(std::string_view group, std::string* name, std::span<std::string> args,
                  int* count);

// An argument read as a number: its leading decimal digits (after an
// optional sign); 0 for an argument that is absent or not a number.
long CommandNumber(std::span<const std::string> args, size_t i);

// A command name as ParseCommand gives it: upper-cased.
std::string CommandNameOf(std::string_view name);

// Runs the command string as a zone's ExecuteCmd does: each group that
// parses goes to `run` with its upper-cased name and its arguments; a
// rejected group is skipped. `run` answers false to stop at once (the answer
// is then FALSE). Otherwise the answer is that of reading the last group:
// TRUE when it parsed, FALSE when it was rejected or there is no group.
using CommandRunner = std::function<bool(const std::string& name, std::span<const std::string> args)>;
BOOL RunCommandGroups(std::string_view command, const CommandRunner& run);
