// Runs the script line splitter on arbitrary bytes. Split words, each written
// back in quotes, must split to the same words; an unclosed quote is refused
// with a reason. A free-text command's text is its line's rest as written, or
// the one quoted word that rest is, and never fails to split.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "hostapp/app/script_line.h"

namespace {

std::string Quoted(const std::string& word) {
  std::string text = "\"";
  for (char c : word) {
    if (c == '"' || c == '\\') text += '\\';
    text += c;
  }
  return text + "\"";
}

std::string_view Trimmed(std::string_view text) {
  size_t start = text.find_first_not_of(" \t\r\n");
  if (start == std::string_view::npos) return {};
  return text.substr(start, text.find_last_not_of(" \t\r\n") - start + 1);
}

void CheckWords(std::string_view line) {
  std::vector<std::string> words;
  std::string error;
  if (!hostapp::SplitScriptLine(line, &words, &error)) {
    if (error.empty() || !words.empty()) std::abort();
    return;
  }
  std::string written;
  for (const std::string& word : words) written += Quoted(word) + " ";
  std::vector<std::string> again;
  if (!hostapp::SplitScriptLine(written, &again, &error) || again != words) std::abort();
}

void CheckFreeText(std::string_view text) {
  auto freeText = [](std::string_view word) { return word == "echo"; };
  std::string line = "echo " + std::string(text);
  std::vector<std::string> words;
  std::string error;
  if (!hostapp::SplitScriptLine(line, freeText, &words, &error)) std::abort();
  std::string_view rest = Trimmed(text);
  if (words.empty() || words[0] != "echo") std::abort();
  if (rest.empty()) {
    if (words.size() != 1) std::abort();
    return;
  }
  if (words.size() != 2) std::abort();
  if (words[1] == rest) return;
  std::vector<std::string> quoted;
  if (rest.front() != '"' || !hostapp::SplitScriptLine(rest, &quoted, &error) ||
      quoted != std::vector<std::string>{words[1]})
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  CheckWords(input);
  CheckFreeText(input);
  return 0;
}
