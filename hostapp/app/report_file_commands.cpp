/*
 * Registers three one-argument script lines that list a report file, set the company name in the
 * session's context and limit how far report files may grow. The lambdas that use the session
 * capture it by reference, so it must outlive the interpreter's commands.
 */
#include "hostapp/app/report_file_commands.h"

#include <filesystem>

#include "hostapp/app/host_session.h"
#include "hostapp/app/mdb_listing.h"
#include "platform/dao/disk_space.h"

namespace hostapp {
namespace {

// A byte count as typed: decimal digits only, at most 18 of them.
bool ParseBytes(const std::string& text, int64_t* bytes) {
  // Eighteen digits reach at most 999999999999999999, which fits in int64_t, so the sum below
  // cannot overflow.
  if (text.empty() || text.size() > 18) return false;
  int64_t n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
  }
  *bytes = n;
  return true;
}

void Add(ScriptInterpreter& script, const char* name, const char* usage, const char* help, bool freeText,
         std::function<void(const Words&)> run) {
  ScriptCommand cmd;
  cmd.name = name;
  cmd.usage = usage;
  cmd.help = help;
  cmd.minArgs = 1;
  // Free text lifts the limit of one word, so that a company name may contain spaces; run still
  // reads it as a[0].
  cmd.maxArgs = freeText ? ScriptCommand::kFreeText : 1;
  cmd.freeText = freeText;
  cmd.run = std::move(run);
  script.AddCommand(std::move(cmd));
}

}  // namespace

void AddReportFileCommands(HostSession& s) {
  ScriptInterpreter& script = s.Script();
  Add(script, "mdb", "mdb FILE",
      "list a report file (in the data folder when relative) as table:, column:, rows: and row: lines", false,
      [&s](const Words& a) {
        std::filesystem::path file(a[0]);
        if (file.is_relative()) file = std::filesystem::path(s.DataFolderPath()) / file;
        for (const std::string& line : ListMdbFile(file.string())) s.Script().Print(line);
      });
  Add(script, "company", "company NAME", "set the company short name the host gives its modules", true,
      [&s](const Words& a) { s.Context().companyShortName = a[0]; });
  Add(script, "diskspace", "diskspace BYTES|off",
      "let report files grow by BYTES more before the disk counts as full (off: no limit)", false,
      [](const Words& a) {
        // -1 stands for "off". Typed text cannot produce it, because ParseBytes refuses a sign,
        // and 0 remains a real limit.
        int64_t bytes = -1;
        if (a[0] != "off" && !ParseBytes(a[0], &bytes))
          throw ScriptError("diskspace takes a byte count or off, not \"" + a[0] + "\"");
        dao::SetDiskSpaceBudget(bytes);
      });
}

}  // namespace hostapp
