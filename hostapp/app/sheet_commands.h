// The script's commands on documents and their property sheets.
#pragma once

namespace hostapp {

class HostSession;

// Adds `edit`, `clock` and the lines an open property sheet takes (which
// fail when no sheet is open) to the session's interpreter.
void AddSheetCommands(HostSession& session);

}  // namespace hostapp
