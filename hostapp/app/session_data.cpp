// The script's commands on the contact database and the current user.
#include "hostapp/app/host_session.h"
#include "hostapp/app/script_arguments.h"
#include "hostapp/db/contact_db.h"

namespace hostapp {

void HostSession::NewDatabase(bool demoData) {
  // The old file is closed before it is replaced; its contact goes with it.
  contact_ = nullptr;
  // ctx_.db is a plain pointer to what db_ owns, so it is cleared before the reset. If Create then
  // fails it stays null, and commands that test it report that no database is open.
  ctx_.db = nullptr;
  db_.reset();
  std::string error;
  db_ = ContactDb::Create(dataFolder_ + "/contacts.db", demoData, &error);
  if (!db_) throw ScriptError("cannot make the database: " + error);
  ctx_.db = db_.get();
  ctx_.currentUserGuid = db_->DefaultUserGuid();
}

void HostSession::RunSql(const std::string& sql) {
  std::string error;
  if (!Db().Execute(sql, &error)) throw ScriptError(error);
}

void HostSession::RunQuery(const std::string& sql) {
  std::vector<std::string> columns;
  std::vector<std::vector<Variant>> rows;
  std::string error;
  if (!Db().Query(sql, &columns, &rows, &error)) throw ScriptError(error);
  // Values are joined by bars, so texts 3 and Ann print as "row: 3|Ann". A query without rows
  // prints nothing.
  for (const auto& row : rows) {
    std::string line = "row: ";
    for (size_t i = 0; i < row.size(); ++i) {
      if (i > 0) line += '|';
      line += ValueToText(row[i]);
    }
    script_.Print(line);
  }
}

void HostSession::AddUser(const std::string& guid, const std::string& name,
                          const std::string& level, const std::vector<std::string>& groups) {
  std::string literal = GuidArgument(guid);
  int userLevel = int(NumberArgument(level, 0, 32767, "the user level"));
  std::string error;
  if (!Db().AddUser(literal, name, userLevel, groups, &error)) throw ScriptError(error);
  // Reached only when the user was added, so a failure keeps the current user. From here on,
  // preferences are set under the new user's GUID.
  ctx_.currentUserGuid = literal;
}

// Only stores the text; no zone is refreshed here.
void HostSession::SetFilter(const std::string& text) { ctx_.filterText = text; }

}  // namespace hostapp
