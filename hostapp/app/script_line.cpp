#include "hostapp/app/script_line.h"

namespace hostapp {

bool SplitScriptLine(std::string_view line, std::vector<std::string>* words, std::string* error) {
  words->clear();
  std::string word;
  bool inWord = false;  // a word is in progress (it may still be empty: "")
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (quoted) {
      if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
        word += line[++i];
      } else if (c == '"') {
        quoted = false;
      } else {
        word += c;
      }
      continue;
    }
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      if (inWord) words->push_back(std::move(word));
      word.clear();
      inWord = false;
    } else if (c == '#') {
      break;
    } else if (c == '"') {
      quoted = true;
      inWord = true;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (quoted) {
    if (error) *error = "unclosed double quote";
    words->clear();
    return false;
  }
  if (inWord) words->push_back(std::move(word));
  return true;
}

std::string JoinWords(const std::vector<std::string>& words, size_t first) {
  std::string text;
  for (size_t i = first; i < words.size(); ++i) {
    if (i > first) text += ' ';
    text += words[i];
  }
  return text;
}

}  // namespace hostapp
