#include "hostapp/app/script_line.h"

#include <algorithm>

namespace hostapp {

namespace {

constexpr std::string_view kBlanks = " \t\r\n";

// Where the quoted stretch that opens at `open` closes, reading `\"` and
// `\\` as escapes; npos when it never closes. Appends its text to `text`.
size_t ReadQuoted(std::string_view line, size_t open, std::string* text) {
  for (size_t i = open + 1; i < line.size(); ++i) {
    char c = line[i];
    if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
      *text += line[++i];
    } else if (c == '"') {
      return i;
    } else {
      *text += c;
    }
  }
  return std::string_view::npos;
}

// The free text after a command word: as written, unless one pair of double
// quotes encloses all of it.
std::string FreeText(std::string_view rest) {
  size_t start = rest.find_first_not_of(kBlanks);
  if (start == std::string_view::npos) return std::string();
  size_t end = rest.find_last_not_of(kBlanks);
  std::string_view text = rest.substr(start, end - start + 1);
  if (text.size() >= 2 && text.front() == '"') {
    std::string unquoted;
    if (ReadQuoted(text, 0, &unquoted) == text.size() - 1) return unquoted;
  }
  return std::string(text);
}

}  // namespace

bool SplitScriptLine(std::string_view line, std::vector<std::string>* words, std::string* error) {
  words->clear();
  std::string word;
  bool inWord = false;  // a word is in progress (it may still be empty: "")
  for (size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (kBlanks.find(c) != std::string_view::npos) {
      if (inWord) words->push_back(std::move(word));
      word.clear();
      inWord = false;
    } else if (c == '#') {
      break;
    } else if (c == '"') {
      i = ReadQuoted(line, i, &word);
      if (i == std::string_view::npos) {
        if (error) *error = "unclosed double quote";
        words->clear();
        return false;
      }
      inWord = true;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words->push_back(std::move(word));
  return true;
}

bool SplitScriptLine(std::string_view line, const FreeTextCommand& freeText,
                     std::vector<std::string>* words, std::string* error) {
  size_t start = line.find_first_not_of(kBlanks);
  if (start == std::string_view::npos || line[start] == '#' || !freeText)
    return SplitScriptLine(line, words, error);
  size_t end = std::min(line.find_first_of(kBlanks, start), line.size());
  std::string_view command = line.substr(start, end - start);
  if (command.find_first_of("\"#") != std::string_view::npos || !freeText(command))
    return SplitScriptLine(line, words, error);
  words->assign(1, std::string(command));
  std::string_view rest = line.substr(end);
  if (rest.find_first_not_of(kBlanks) != std::string_view::npos) words->push_back(FreeText(rest));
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
