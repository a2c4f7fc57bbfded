// The host's lines around report files: `mdb FILE` lists a file through the
// independent reader, `company NAME` sets the company name the report boxes
// carry, `diskspace BYTES|off` lets report files grow by BYTES more only.
#pragma once

namespace hostapp {

class HostSession;
void AddReportFileCommands(HostSession& session);

}  // namespace hostapp
