// The tokens of a Jet SQL text: the reader under the dialect translator.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace hostapp {

enum class JetTokenKind {
  kSpace,      // blanks and line breaks
  kWord,       // a name or keyword
  kBracketed,  // [name]; value: the name
  kNumber,
  kString,    // '...' or "..."; value: the content with quotes undone
  kGuid,      // {guid {...}}; value: the literal in upper case
  kDate,      // #...#; value: the DATE serial as a number text
  kOperator,  // ( ) , . + - * / = < > <= >= <> &
  kSemicolon,
};

struct JetToken {
  JetTokenKind kind;
  std::string_view text;  // as written
  std::string value;
  size_t offset = 0;
};

// Reads the whole text, checking that parentheses balance. False with a
// reason (naming the offset) for anything it cannot read.
bool TokenizeJet(std::string_view jet, std::vector<JetToken>* tokens, std::string* error);

// Whether a word token is `keyword`, without regard to case.
bool IsKeyword(const JetToken& token, std::string_view keyword);

}  // namespace hostapp
