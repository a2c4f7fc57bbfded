// The script's commands of the contact search by record fields.
#pragma once

namespace hostapp {

class HostSession;

// Adds `criteria new|where|fields|picklist|reset|run|page` to the session's
// interpreter; the criteria object they share is released at shutdown.
void AddCriteriaCommands(HostSession& session);

}  // namespace hostapp
