// Reading the typed words of script commands; each throws ScriptError with
// a clear reason for a word that does not fit.
#pragma once
#include <string>

#include "platform/com/types.h"

namespace hostapp {

// An HRESULT as the transcript shows it: "0x80040154".
std::string HresultText(HRESULT hr);

// A GUID in any written form (bare, braced, Jet literal) as the Jet literal
// "{guid {...}}" the host's tables use.
std::string GuidArgument(const std::string& text);
// A whole decimal number from `low` to `high`; `what` names it in the error.
long NumberArgument(const std::string& text, long low, long high, const std::string& what);
// "0"/"1" and "off"/"on".
bool SwitchArgument(const std::string& text, const std::string& what);

}  // namespace hostapp
