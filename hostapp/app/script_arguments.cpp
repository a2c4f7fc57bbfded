/*
 * Turns typed words into checked values and formats HRESULTs for messages. The readers return only
 * a value that fits and otherwise throw ScriptError quoting the word.
 */
#include "hostapp/app/script_arguments.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "hostapp/app/script_interpreter.h"
#include "platform/com/guid.h"

namespace hostapp {

std::string HresultText(HRESULT hr) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(hr));
  return text;
}

std::string GuidArgument(const std::string& text) {
  GUID guid;
  if (!GuidFromText(text, &guid)) throw ScriptError("\"" + text + "\" is not a GUID");
  return GuidToJetLiteral(guid);
}

long NumberArgument(const std::string& text, long low, long high, const std::string& what) {
  // strtol reports overflow only through errno and does not clear it on success, so an older
  // ERANGE would otherwise be mistaken for this call's.
  errno = 0;
  char* end = nullptr;
  long value = std::strtol(text.c_str(), &end, 10);
  // strtol itself would accept " 5" and "+5"; this check refuses both. "5-3" passes it but is
  // caught below, because parsing stops at the second "-".
  bool digitsOnly = !text.empty() && text.find_first_not_of("-0123456789") == std::string::npos;
  if (!digitsOnly || *end != '\0' || errno == ERANGE || value < low || value > high)
    throw ScriptError(what + " must be a whole number from " + std::to_string(low) + " to " +
                      std::to_string(high) + ", not \"" + text + "\"");
  return value;
}

bool SwitchArgument(const std::string& text, const std::string& what) {
  if (text == "1" || text == "on") return true;
  if (text == "0" || text == "off") return false;
  throw ScriptError(what + " must be 0 or 1 (off or on), not \"" + text + "\"");
}

}  // namespace hostapp
