// The engine, the workspace and the creation of database files.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>

#include "platform/dao/dao.h"
#include "platform/dao/dao_state.h"

namespace dao_detail {

// One text per thread, overwritten by the next Raise; a call that succeeds does not clear it.
thread_local std::string g_lastDescription;

void Raise(int number, const std::string& description) {
  g_lastDescription = description;
  // The mask keeps the number out of the upper half: 3420 is 0x0D5C and gives 0x800A0D5C.
  throw CdbException(static_cast<HRESULT>(0x800A0000u | static_cast<uint32_t>(number & 0xFFFF)));
}

}  // namespace dao_detail

using namespace dao_detail;

std::string CdbLastOLEError::GetDescription() const { return g_lastDescription; }

CdbDBEngine::CdbDBEngine(BOOL, BOOL, const char*, const char*, const char*, LONG) {}

CdbWorkspace CdbDBEngine::CreateWorkspace(const char* name, const char*, const char*, LONG) {
  if (!name || !*name) Raise(jet::kErrInvalidOperation, "A workspace needs a name.");
  CdbWorkspace ws;
  ws.open_ = true;
  return ws;
}

namespace {

bool EndsWithMdb(const std::string& path) {
  if (path.size() < 4) return false;
  std::string tail = path.substr(path.size() - 4);
  // The lambda takes an unsigned char because tolower is undefined for negative values, which
  // bytes above 127 would give where char is signed.
  std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::tolower(c); });
  return tail == ".mdb";
}

}  // namespace

CdbDatabase CdbWorkspace::CreateDatabase(const char* path, const char* locale, LONG) {
  if (!open_) Raise(jet::kErrInvalidOperation, "The workspace is closed.");
  std::string p = path ? path : "";
  // Only the presence of "LANGID=" is checked; the locale is not passed on to the file writer.
  if (!locale || std::string(locale).find("LANGID=") == std::string::npos)
    Raise(3001, "Invalid argument: the collating order is missing.");
  // Takes what follows the last slash, or the whole path without one. "/tmp/.mdb" leaves ".mdb",
  // four characters with no name before the ending, and is refused.
  std::string file = p.substr(p.find_last_of('/') == std::string::npos ? 0 : p.find_last_of('/') + 1);
  if (!EndsWithMdb(file) || file.size() == 4) Raise(jet::kErrBadFileName, "'" + p + "' is not a valid file name.");
  auto state = std::make_shared<DatabaseState>();
  state->file = Guard([&] { return jet::JetDatabase::Create(p); });
  CdbDatabase db;
  db.Bind(state);
  return db;
}

void CdbWorkspace::Close() { open_ = false; }
