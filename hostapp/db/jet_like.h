// Jet Like patterns: * any run, ? one character, # one digit, [list] one of
// the list (ranges a-z; [!list] none of it), [*] a literal character.
#pragma once
#include <string>
#include <string_view>

namespace hostapp {

// How a pattern can be run by SQLite.
struct LikeTranslation {
  bool plain = false;  // true: `likePattern` is an SQL LIKE pattern
  std::string likePattern;
  bool needsEscape = false;  // `likePattern` escapes % and _ with a backslash
};

// Translates a Jet pattern to an SQL LIKE pattern when it uses only *, ? and
// single-character lists; otherwise `plain` stays false and the pattern must
// be run by JetLikeMatches. False with a reason for a malformed pattern.
bool TranslateLikePattern(std::string_view pattern, LikeTranslation* out, std::string* error);

// Matches a value against a Jet pattern, ASCII letters without regard to case.
// A malformed pattern matches nothing.
bool JetLikeMatches(std::string_view value, std::string_view pattern);

}  // namespace hostapp
