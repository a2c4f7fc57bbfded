/*
 * Adds the script line that builds a report file through a COM report object. The name picks a
 * ProgID, the object is created on first use and kept, its inputs are set from the session, and
 * BuildReport runs last. Failures along the way surface as ScriptError, while a report that merely
 * answers 0 is printed as a result. A shutdown step releases the kept objects.
 */
#include "hostapp/app/report_commands.h"

#include <map>
#include <memory>
#include <vector>

#include "hostapp/app/host_session.h"
#include "hostapp/app/script_arguments.h"
#include "hostapp/db/contact_db.h"
#include "platform/com/creation.h"
#include "platform/host/report_builder.h"

namespace hostapp {
namespace {

struct ReportKind {
  const char* name;
  const char* progId;
};

constexpr ReportKind kReports[] = {
    {"activity", "PlxReports.ACTIONREPORT.10"},
    {"general", "PlxReports.GENREPORT.10"},
    {"weekly", "PlxReports.WEEKLYAPPOINTMENTS.10"},
};

// The reference points into the static table, so it stays valid for the whole run; an unknown name
// throws instead of returning.
const ReportKind& FindReport(const std::string& name) {
  for (const ReportKind& r : kReports)
    if (name == r.name) return r;
  throw ScriptError("report takes activity, general or weekly, not \"" + name + "\"");
}

// The current user's level in the Users table; false when the user has none.
bool CurrentUserLevel(HostSession& s, SHORT* level) {
  const std::string& user = s.Context().currentUserGuid;
  if (user.empty()) return false;
  std::vector<std::string> columns;
  std::vector<std::vector<Variant>> rows;
  std::string error;
  if (!s.Context().db->Query("SELECT Level FROM Users WHERE UserGUID = " + user, &columns, &rows,
                             &error) ||
      rows.empty() || rows[0].empty())
    return false;
  // The column's type is left open: whatever converts to a 16-bit integer is accepted, and a value
  // that does not convert counts as no level.
  Variant converted;
  if (FAILED(VariantChangeType(&converted, &rows[0][0], 0, VT_I2))) return false;
  *level = converted.iVal;
  return true;
}

// The report objects the lines created, kept until the session ends.
class ReportObjects {
 public:
  explicit ReportObjects(HostSession& s) : s_(s) {}

  void Build(const std::string& name, const std::string& folder) {
    const ReportKind& kind = FindReport(name);
    if (!s_.Context().db) throw ScriptError("no database is open");
    // The inputs are set again on every line, because a reused object may have been given another
    // database, user or folder earlier.
    IReportBuilder& report = Object(kind);
    report.SetDatabaseName(Bstr(s_.Context().db->Path()).Get());
    report.SetCurrentUser(Bstr(s_.Context().currentUserGuid).Get());
    SHORT level = -1;
    // Without a level the setter is not called, so the initial -1 never reaches the report.
    if (CurrentUserLevel(s_, &level)) report.SetUserLevel(level);
    report.SetOutputFolder(Bstr(ReportOutputFolder(s_.DataFolderPath(), folder)).Get());
    Bstr path("");
    SHORT ok = 0;
    // Two answers come back: a failed HRESULT ends the line with an error, while success with ok
    // at 0 still prints the path after "0".
    const HRESULT hr = report.BuildReport(path.Put(), &ok);
    if (FAILED(hr))
      throw ScriptError("report " + name + ": BuildReport failed with " + HresultText(hr));
    s_.Script().Print("report " + name + ": " + (ok ? "OK " : "0 ") + path.Str());
  }

  void Release() { objects_.clear(); }

 private:
  IReportBuilder& Object(const ReportKind& kind) {
    // Indexing adds an empty entry for a new kind, and the reference lets the creation below fill
    // it in place.
    ComPtr<IReportBuilder>& object = objects_[kind.name];
    if (!object) {
      const HRESULT hr = CreateObjectByName(kind.progId, IReportBuilder::iid, object.PutVoid());
      if (FAILED(hr) || !object) {
        // Leaves the entry empty, so the next line for this report tries the creation again.
        object.Reset();
        throw ScriptError(s_.CreationFailure(kind.progId, FAILED(hr) ? hr : E_NOINTERFACE));
      }
    }
    return *object;
  }

  HostSession& s_;
  std::map<std::string, ComPtr<IReportBuilder>> objects_;
};

}  // namespace

// With the data folder "/data", no name gives "/data/", "out/" gives "/data/out/" and "/tmp/x/"
// stays as it is. The final "/" is never added to a named folder, since the line's help gives its
// absence a meaning of its own.
std::string ReportOutputFolder(const std::string& dataFolder, const std::string& named) {
  if (named.empty()) return dataFolder + "/";
  if (named[0] == '/') return named;
  return dataFolder + "/" + named;
}

void AddReportCommands(HostSession& s) {
  // Shared by the shutdown step and the command, so the holder lives as long as either of them
  // does. It refers to the session, which must outlive both.
  auto objects = std::make_shared<ReportObjects>(s);
  s.AddShutdownStep([objects] { objects->Release(); });
  ScriptCommand cmd;
  cmd.name = "report";
  cmd.usage = "report activity|general|weekly [FOLDER]";
  cmd.help =
      "build the report file in FOLDER (the data folder when none; relative ones inside it; "
      "without a final / its parent) and print report NAME: OK|0 PATH";
  cmd.minArgs = 1;
  cmd.maxArgs = 2;
  cmd.run = [objects](const Words& a) { objects->Build(a[0], a.size() > 1 ? a[1] : ""); };
  s.Script().AddCommand(std::move(cmd));
}

}  // namespace hostapp
