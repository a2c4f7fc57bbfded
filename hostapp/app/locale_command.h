// The script's `locale` command: which of the known locales is the user
// default, the one amounts, dates and numbers are written and read in.
#pragma once

#include "hostapp/app/script_interpreter.h"

namespace hostapp {

// Adds `locale zh-CN|en-US|de-DE` to the interpreter.
void AddLocaleCommand(ScriptInterpreter& script);

}  // namespace hostapp
