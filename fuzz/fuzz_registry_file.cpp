// Reads arbitrary bytes as the registry's file. The line reader must never
// crash and must give a reason when it refuses; what it reads, written
// again, reads back the same. The registry opened on such a file answers,
// for every value line, the value of the last line of that key and name.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/com/registry.h"
#include "platform/com/registry_file.h"

namespace {

std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = char(c + 32);
  return s;
}

bool SameLines(const std::vector<registry_file::Line>& a,
               const std::vector<registry_file::Line>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].keyOnly != b[i].keyOnly || a[i].key != b[i].key || a[i].name != b[i].name ||
        a[i].value != b[i].value)
      return false;
  }
  return true;
}

// The file the registry is opened on, removed when the run ends.
struct ScratchFile {
  std::string path = (std::filesystem::temp_directory_path() /
                      ("fuzz_registry_file_" + std::to_string(getpid()) + ".txt"))
                         .string();
  ~ScratchFile() {
    std::error_code ec;
    std::filesystem::remove(path, ec);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<registry_file::Line> lines;
  std::string error;
  if (!registry_file::Decode(text, &lines, &error)) {
    if (error.empty()) std::abort();
    return 0;
  }
  for (const registry_file::Line& l : lines)
    if (l.key.empty()) std::abort();
  const std::string written = registry_file::Encode(lines);
  std::vector<registry_file::Line> again;
  if (!registry_file::Decode(written, &again, &error) || !SameLines(lines, again)) std::abort();
  if (registry_file::Encode(again) != written) std::abort();

  // The registry built from the file.
  static const ScratchFile scratch;
  const std::string& path = scratch.path;
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), std::streamsize(text.size()));
  }
  Registry& registry = Registry::Instance();
  if (registry.Open(path)) {
    for (size_t i = 0; i < lines.size(); ++i) {
      const registry_file::Line& l = lines[i];
      if (!registry.KeyExists(l.key)) std::abort();
      if (l.keyOnly) continue;
      const registry_file::Line* last = &l;
      for (size_t j = i + 1; j < lines.size(); ++j) {
        if (!lines[j].keyOnly && Lower(lines[j].key) == Lower(l.key) &&
            Lower(lines[j].name) == Lower(l.name))
          last = &lines[j];
      }
      if (registry.GetValue(l.key, l.name) != last->value) std::abort();
    }
  }
  registry.Open("");
  registry.Clear();
  return 0;
}
