// Splitting one script line into words.
#pragma once
#include <functional>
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

// Tells whether a command word takes the rest of its line as free text.
using FreeTextCommand = std::function<bool(std::string_view word)>;

// As above, except for a line whose first word `freeText` names: its words
// are that command word and the text after it as written (double quotes and
// "#" included, surrounding blanks dropped; no second word when the text is
// empty). SQL string literals and Jet date literals pass through that way. A
// text wholly inside one pair of double quotes is unquoted as a quoted word
// is. A line whose first word starts with "#" is a comment either way.
bool SplitScriptLine(std::string_view line, const FreeTextCommand& freeText,
                     std::vector<std::string>* words, std::string* error);

// The words from `first` on, joined by single blanks: the free text that ends
// a command such as `exec TAG TEXT`.
std::string JoinWords(const std::vector<std::string>& words, size_t first);

}  // namespace hostapp
