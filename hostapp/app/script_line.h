// Splitting one script line into words.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace hostapp {

// Words are separated by blanks (spaces and tabs). A double quote starts and
// ends a quoted stretch, which keeps blanks and "#" inside one word; `\"`
// inside quotes is a quote and `\\` a backslash, any other backslash stands
// for itself. Quoted and unquoted stretches next to each other make one word,
// and `""` alone is an empty word. Outside quotes "#" starts a comment that
// runs to the end of the line. False, with `error` set, for an unclosed
// quote.
bool SplitScriptLine(std::string_view line, std::vector<std::string>* words, std::string* error);

// The words from `first` on, joined by single blanks: the free text that ends
// a command such as `sql TEXT`.
std::string JoinWords(const std::vector<std::string>& words, size_t first);

}  // namespace hostapp
