// Texts the list zone shows in its message boxes.
#pragma once
#include <string>

// The module's name, the caption of its message boxes.
inline constexpr const char* kZoneModuleTitle = DELIVERABLE_NAME;

// The pattern with its first "%s" replaced by `text`, which may itself hold
// "%" (a pattern without "%s" is given back as it is).
inline std::string FormatWithText(const std::string& pattern, const std::string& text) {
  const size_t at = pattern.find("%s");
  if (at == std::string::npos) return pattern;
  return pattern.substr(0, at) + text + pattern.substr(at + 2);
}
