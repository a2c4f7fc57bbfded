// The report database: its file in the output folder, created afresh with
// the report's one table.
#include <fcntl.h>
#include <unistd.h>

#include "platform/com/factory.h"
#include "reports/report_object.h"
#include "reports/report_resource_ids.h"

namespace {

// Longest executable path taken as the folder of a report without one.
constexpr size_t kMaxPath = 260;

// Removes an earlier report file that can be written; a path that cannot be
// opened for writing (read-only, a folder) stays for the creation to refuse.
void RemoveWritableFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return;
  ::close(fd);
  ::unlink(path.c_str());
}

}  // namespace

std::string ReportFilePath(const std::string& folder, const char* fileName) {
  const size_t cut = folder.find_last_of("\\/");
  if (cut == std::string::npos) return std::string("\\") + fileName;
  return folder.substr(0, cut + 1) + fileName;
}

void CReportObject::CloseEarlierBuild() {
  CloseReportRecordset();
  if (database_.IsOpen()) database_.Close();
  workspace_.Close();
}

BOOL CReportObject::CreateReportDatabase() {
  try {
    // A second build starts from nothing: the first one's file is closed
    // before its path is used again.
    CloseEarlierBuild();
    workspace_ = engine_.CreateWorkspace("UserWorkspace", "Admin", "");
    std::string folder = outputFolder_;
    if (folder.empty()) folder = GetExecutableFileName().substr(0, kMaxPath);
    builtPath_ = ReportFilePath(folder, FileName());
    RemoveWritableFile(builtPath_);
    database_ = workspace_.CreateDatabase(builtPath_.c_str(), dbLangGeneral, dbVersion30);
  } catch (...) {
    ShowErrorBox(ResourceString(report_res::kCreateDatabaseError), ReportCaption::kCompany);
    return FALSE;
  }
  return CreateReportTable(TableName());
}

BOOL CReportObject::CreateReportTable(const char* tableName) {
  try {
    CdbTableDef table = database_.CreateTableDef(tableName);
    const std::vector<ReportField>& fields = TableFields();
    std::vector<CdbField> created;
    created.reserve(fields.size());
    for (const ReportField& f : fields) created.push_back(table.CreateField(f.name, f.type, f.size));
    for (CdbField& f : created) table.Fields.Append(f);
    database_.TableDefs.Append(table);
    for (size_t i = 0; i < fields.size(); ++i)
      if (fields[i].zeroLength != ZeroLength::kUnset)
        created[i].SetAllowZeroLength(fields[i].zeroLength == ZeroLength::kAllowed);
  } catch (...) {
    ShowErrorBox(ResourceString(report_res::kCreateTableError), CreateTableCaption());
    return FALSE;
  }
  return TRUE;
}

CdbRecordset& CReportObject::OpenReportRecordset() {
  CloseReportRecordset();
  reportRecords_ = database_.OpenRecordset((std::string("SELECT * FROM ") + TableName()).c_str());
  reportRecordsOpen_ = true;
  return reportRecords_;
}

void CReportObject::CloseReportRecordset() {
  if (!reportRecordsOpen_) return;
  reportRecordsOpen_ = false;
  reportRecords_.Close();
}
