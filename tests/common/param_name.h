// Names for the cases of parameterised tests, made from a case's own texts:
// a case keeps its name when others are added or moved, and `ctest -R` finds
// it by what it is about. Test names hold only letters, digits and "_".
#pragma once
#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/com/types.h"

namespace param_name {

// The words of a description in camel case: "a bare command" gives
// "ABareCommand"; characters other than letters and digits are dropped.
inline std::string FromWords(std::string_view words) {
  std::string name;
  bool startOfWord = true;
  for (unsigned char c : words) {
    if (std::isalnum(c) && c < 0x80) {
      name += startOfWord ? char(std::toupper(c)) : char(c);
      startOfWord = false;
    } else {
      startOfWord = c == ' ';
    }
  }
  return name.empty() ? "Empty" : name;
}

// A text spelt out: letters and digits as they stand, every other character
// by a word or its code, so that different texts give different names:
// "-1,234.5" gives "Minus1Comma234Dot5", "" gives "Empty".
inline std::string Spelt(std::string_view text) {
  if (text.empty()) return "Empty";
  std::string name;
  for (unsigned char c : text) {
    if (std::isalnum(c) && c < 0x80) {
      name += char(c);
      continue;
    }
    switch (c) {
      case ' ':
        name += "Space";
        break;
      case '\t':
        name += "Tab";
        break;
      case '-':
        name += "Minus";
        break;
      case '+':
        name += "Plus";
        break;
      case '.':
        name += "Dot";
        break;
      case ',':
        name += "Comma";
        break;
      case '\\':
        name += "Backslash";
        break;
      case ':':
        name += "Colon";
        break;
      case '(':
        name += "Open";
        break;
      case ')':
        name += "Close";
        break;
      case '[':
        name += "Bracket";
        break;
      case ']':
        name += "Unbracket";
        break;
      case '|':
        name += "Bar";
        break;
      case '_':
        name += "_";
        break;
      default: {
        char code[8];
        std::snprintf(code, sizeof code, "X%02X", unsigned(c));
        name += code;
      }
    }
  }
  return name;
}

// The short name of a locale the tests pin.
inline std::string LocaleName(LCID lcid) {
  switch (lcid) {
    case 0x0804:
      return "zhCN";
    case 0x0409:
      return "enUS";
    case 0x0407:
      return "deDE";
    default: {
      char code[16];
      std::snprintf(code, sizeof code, "Locale%04X", unsigned(lcid));
      return code;
    }
  }
}

}  // namespace param_name
