// The locales this system knows, and helpers shared by the locale functions
// (not part of the layer's public interface).
#pragma once
#include <map>
#include <string>

#include "platform/win/locale.h"

namespace win_detail {

struct LocaleData {
  LCID lcid;
  std::map<LCTYPE, std::string> values;

  const std::string& Get(LCTYPE type) const;
};

// The locale for `lcid` (the user-default aliases resolved), or null.
const LocaleData* FindLocale(LCID lcid);

// Characters (code points) in a UTF-8 text.
int CountCharacters(const std::string& text);

// Hands a result back under the buffer rules of the locale functions:
// `cchMax` counts characters including the terminator, 0 asks for the size.
// Answers the characters including the terminator, or 0 with the error set.
int ReturnText(const std::string& text, std::string* out, int cchMax);

// Fails with `error` set: the functions' common way out.
int Fail(DWORD error);

}  // namespace win_detail
