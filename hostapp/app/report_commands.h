// The host's `report activity|general|weekly [FOLDER]` line: it creates the
// report object by ProgID once (later lines reuse it), hands it the contact
// database's name, the current user and level and the output folder, has it
// build its report and prints the answer.
#pragma once
#include <string>

namespace hostapp {

class HostSession;
void AddReportCommands(HostSession& session);

// The output folder the host hands a report for the folder a line names:
// the data folder and "/" when none is named, a relative one inside the
// data folder, an absolute one as written.
std::string ReportOutputFolder(const std::string& dataFolder, const std::string& named);

}  // namespace hostapp
