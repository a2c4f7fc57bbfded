/*
 * Registers a one-argument script command that looks its word up in a small table and makes the
 * matching LCID the user default.
 */
#include "hostapp/app/locale_command.h"

#include <utility>

#include "platform/win/locale.h"

namespace hostapp {

namespace {

struct NamedLocale {
  const char* name;
  LCID lcid;
};

// A locale added here also has to go into the error text below and into cmd.usage.
constexpr NamedLocale kLocales[] = {
    {"zh-CN", LCID_ZH_CN}, {"en-US", LCID_EN_US}, {"de-DE", LCID_DE_DE}};

// The match is exact, so "en-us" throws and the default stays as it was.
void UseLocale(const std::string& name) {
  for (const NamedLocale& locale : kLocales) {
    if (name == locale.name) {
      SetUserDefaultLocale(locale.lcid);
      return;
    }
  }
  throw ScriptError("locale takes zh-CN, en-US or de-DE, not \"" + name + "\"");
}

}  // namespace

void AddLocaleCommand(ScriptInterpreter& script) {
  ScriptCommand cmd;
  cmd.name = "locale";
  cmd.usage = "locale zh-CN|en-US|de-DE";
  cmd.help =
      "make the locale the user default: amounts, dates and numbers are written and read "
      "its way (zh-CN at the start)";
  cmd.minArgs = 1;
  cmd.maxArgs = 1;
  cmd.run = [](const Words& a) { UseLocale(a[0]); };
  script.AddCommand(std::move(cmd));
}

}  // namespace hostapp
