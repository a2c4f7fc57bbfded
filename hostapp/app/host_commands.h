// The commands of contact-host's script language.
#pragma once
#include <string>

namespace hostapp {

class HostSession;
class ScriptInterpreter;

// Adds every command to the session's interpreter.
void AddHostCommands(HostSession& session);
// One line per command: its usage and what it does.
std::string CommandHelp(const ScriptInterpreter& script);

}  // namespace hostapp
