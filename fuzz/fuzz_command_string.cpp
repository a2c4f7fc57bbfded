// Feeds arbitrary command strings through the zone command string reader:
// it must never store beyond its room, and must not crash.
#include <array>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/command_string.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // One place more than the room given, to see that it is never written.
  std::array<std::string, kMaxCommandGroups + 1> groups;
  const std::string sentinel = "\x01sentinel";
  groups.back() = sentinel;
  int groupCount = -1;
  SplitCommandGroups(text, std::span(groups.data(), kMaxCommandGroups), &groupCount);
  if (groupCount < 0 || groupCount > kMaxCommandGroups || groups.back() != sentinel) std::abort();

  for (int g = 0; g < groupCount; ++g) {
    std::array<std::string, kMaxCommandArgs + 1> args;
    args.back() = sentinel;
    std::string name;
    int argCount = -1;
    const BOOL accepted =
        ParseCommand(groups[size_t(g)], &name, std::span(args.data(), kMaxCommandArgs), &argCount);
    if (argCount < 0 || argCount > kMaxCommandArgs || args.back() != sentinel) std::abort();
    if (!accepted && (!name.empty() || argCount != 0)) std::abort();
    // A group never holds a bracket, and no name holds a lower-case letter.
    if (groups[size_t(g)].find_first_of("[]") != std::string::npos) std::abort();
    for (char c : name)
      if (c >= 'a' && c <= 'z') std::abort();
  }
  return 0;
}
