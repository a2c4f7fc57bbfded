// The contact database over one SQLite connection.
#include "hostapp/db/contact_db.h"

#include <sqlite3.h>

#include <filesystem>

#include "hostapp/db/column_values.h"
#include "hostapp/db/demo_data.h"
#include "hostapp/db/guid_text.h"
#include "hostapp/db/jet_like.h"
#include "hostapp/db/jet_sql.h"
#include "hostapp/db/quoted_name.h"
#include "hostapp/db/schema.h"
#include "hostapp/db/yes_no_upgrade.h"
#include "platform/com/guid.h"

namespace hostapp {
namespace {

// Name given to the key column that AddRowIdColumn adds; OpenCursor leaves that column out of the
// cursor's columns.
constexpr const char* kRowIdAlias = "__rowid__";

// Returns false so that a caller can report and leave in one statement; a null error drops the
// text.
bool Fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

// Folds ASCII letters only, so names that differ in the case of an accented letter stay different.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; }

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

// `X MATCH pattern` calls match(pattern, X): Jet Like patterns that SQL
// LIKE cannot express (digits, character lists).
void MatchFunction(sqlite3_context* ctx, int, sqlite3_value** args) {
  // NULL on either side gives NULL, as SQL comparisons do, so a WHERE clause drops the row.
  if (sqlite3_value_type(args[0]) == SQLITE_NULL || sqlite3_value_type(args[1]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  // The text call comes first because it may convert the value to UTF-8; the byte count then
  // belongs to that text.
  auto text = [](sqlite3_value* v) {
    const char* t = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return std::string_view(t ? t : "", size_t(sqlite3_value_bytes(v)));
  };
  // SQLite passes the pattern first and the tested value second; JetLikeMatches takes them the
  // other way round.
  sqlite3_result_int(ctx, JetLikeMatches(text(args[1]), text(args[0])) ? 1 : 0);
}

// These settings belong to the connection and not to the file, so both Create and Open apply them
// before running a statement.
bool Configure(sqlite3* db, std::string* error) {
  // Double-quoted texts are names only: a misspelt column is an error, never
  // silently a string.
  sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
  if (sqlite3_create_function(db, "match", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                              MatchFunction, nullptr, nullptr) != SQLITE_OK)
    return Fail(error, sqlite3_errmsg(db));
  return true;
}

// Whether the rest of a statement text is only blanks and semicolons.
bool OnlyTail(const char* tail) {
  // A null tail counts as empty. A comment after the closing semicolon is not skipped and counts
  // as further text.
  for (; tail && *tail; ++tail)
    if (*tail != ' ' && *tail != '\t' && *tail != '\r' && *tail != '\n' && *tail != ';')
      return false;
  return true;
}

// Puts the rowid of the one table read in front of the selected columns.
bool AddRowIdColumn(std::string* sql) {
  // Turns "SELECT Name FROM Users" into "SELECT rowid AS __rowid__, Name FROM Users". Leading
  // blanks are stepped over, and a text that does not start with SELECT is left unchanged and
  // gives false.
  size_t i = 0;
  while (i < sql->size() &&
         ((*sql)[i] == ' ' || (*sql)[i] == '\t' || (*sql)[i] == '\r' || (*sql)[i] == '\n'))
    ++i;
  if (sql->size() < i + 6 || !SameName(std::string_view(*sql).substr(i, 6), "SELECT")) return false;
  sql->insert(i + 6, std::string(" rowid AS ") + kRowIdAlias + ",");
  return true;
}

}  // namespace

// --- DbCursor ----------------------------------------------------------------

DbCursor::~DbCursor() {
  // The statement is already null when the read ran to its end or was materialized.
  if (stmt_) sqlite3_finalize(stmt_);
}

// Must fold case exactly as NameEqual does: names that compare equal have to hash equal, or the
// lookup would miss them.
size_t DbCursor::NameHash::operator()(std::string_view name) const {
  // FNV-1a over the lower-cased bytes.
  size_t h = 14695981039346656037ull;
  for (char c : name) {
    h ^= static_cast<unsigned char>(Lower(c));
    h *= 1099511628211ull;
  }
  return h;
}

bool DbCursor::NameEqual::operator()(std::string_view a, std::string_view b) const {
  return SameName(a, b);
}

// Called after a step that returned a row. Only the key is read here; the other values are read by
// Value when first asked for.
void DbCursor::ArriveOnStatementRow() {
  rowId_ = hasKey_ ? sqlite3_column_int64(stmt_, 0) : 0;
  onStatementRow_ = true;
  // Values copied straight from the statement leave nothing to reset.
  if (anyLoaded_ || current_.size() != columns_.size()) {
    // Sizes the cache on the first row and empties it on later ones; a flag left set would make
    // Value return the previous row's value.
    current_.assign(columns_.size(), Variant());
    loaded_.assign(columns_.size(), false);
    anyLoaded_ = false;
  }
}

// Asking for each value stores it in current_, which outlives the statement's row.
void DbCursor::LoadAllValues() const {
  if (!onStatementRow_) return;
  for (size_t i = 0; i < columns_.size(); ++i) Value(i);
}

// Moves to the next row, taken from the buffer after Materialize and otherwise from the statement.
// Reaching the end is a success, so callers must test AtEnd and not the result; false means that
// the read itself failed, and the cursor is then at its end too.
bool DbCursor::Next(std::string* error) {
  if (atEnd_) return true;
  onStatementRow_ = false;
  // A new row starts again at the first of the names that FindAndLearnColumn recorded, since rows
  // tend to be read in the same order.
  recentNext_ = 0;
  // Tested before the statement, which is null once Materialize has finished with it.
  if (materialized_) {
    if (bufferedNext_ < buffered_.size()) {
      rowId_ = buffered_[bufferedNext_].first;
      // The row is moved out of the buffer, so it can be visited only once. Its values are
      // complete, hence the flags are all set and Value does not turn to the statement.
      current_ = std::move(buffered_[bufferedNext_].second);
      loaded_.assign(current_.size(), true);
      ++bufferedNext_;
      ++rowsRead_;
      atEnd_ = false;
    } else {
      atEnd_ = true;
      current_.clear();
      loaded_.clear();
      buffered_.clear();
    }
    return true;
  }
  if (!stmt_) {
    atEnd_ = true;
    return true;
  }
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) {
    ArriveOnStatementRow();
    ++rowsRead_;
    atEnd_ = false;
    return true;
  }
  atEnd_ = true;
  current_.clear();
  loaded_.clear();
  // The message is copied while the statement still leads to its connection and before finalizing
  // can change it.
  std::string why = rc == SQLITE_DONE ? "" : sqlite3_errmsg(sqlite3_db_handle(stmt_));
  sqlite3_finalize(stmt_);  // ends the read at once
  // Keeps the destructor from finalizing the statement a second time.
  stmt_ = nullptr;
  if (rc != SQLITE_DONE) return Fail(error, why);
  return true;
}

// Reads the remaining rows into memory and ends the statement, so that the cursor no longer holds
// a read open on the database. The current row stays current and is not put in the buffer; Next
// then serves the buffered rows in order. Further calls do nothing.
bool DbCursor::Materialize(std::string* error) {
  if (materialized_) return true;
  materialized_ = true;
  if (!stmt_) return true;
  // The current row's values are taken before the statement moves on.
  LoadAllValues();
  // From here Value must answer from current_ alone, as the statement moves to other rows and is
  // then finalized.
  onStatementRow_ = false;
  // With a key, statement column 0 is the rowid and the cursor's column 0 is statement column 1.
  const int first = hasKey_ ? 1 : 0;
  while (true) {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) {
      std::vector<Variant> row;
      row.reserve(columns_.size());
      for (size_t i = 0; i < columns_.size(); ++i)
        row.push_back(ReadColumnValue(stmt_, int(i) + first, columns_[i].type));
      buffered_.emplace_back(hasKey_ ? sqlite3_column_int64(stmt_, 0) : 0, std::move(row));
      continue;
    }
    std::string why = rc == SQLITE_DONE ? "" : sqlite3_errmsg(sqlite3_db_handle(stmt_));
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
    if (rc != SQLITE_DONE) return Fail(error, why);
    return true;
  }
}

// Only the part after the last dot counts, so "Contacts.City" and "City" find the same column.
// Gives -1 when no column has the name.
int DbCursor::IndexOfName(std::string_view name) const {
  const size_t dot = name.rfind('.');
  if (dot != std::string_view::npos) name = name.substr(dot + 1);
  const auto found = columnIndex_.find(name);
  return found == columnIndex_.end() ? -1 : found->second;
}

// Looks a name up and, during the first row, records the answer in the order of the reads. Misses
// are recorded as -1 as well. The list is capped: with 5 columns it stops growing at 13 names.
int DbCursor::FindAndLearnColumn(std::string_view name) const {
  const int column = IndexOfName(name);
  // The reads of the first row are learnt, a few more names than columns.
  if (rowsRead_ <= 1 && recent_.size() < columns_.size() + 8) {
    recent_.push_back({std::string(name), column});
    // The position stays behind the newest entry until Next sets it back to the start.
    recentNext_ = recent_.size();
  }
  return column;
}

// Reads the value from the statement on first use and keeps it for the rest of the row. An index
// out of range, or a cursor at its end, gives an empty Variant. The reference points into the
// current row, so it must not be kept across a call of Next.
const Variant& DbCursor::Value(size_t i) const {
  static const Variant kEmpty;
  if (i >= current_.size()) return kEmpty;
  if (onStatementRow_ && !loaded_[i]) {
    current_[i] = ReadColumnValue(stmt_, int(i) + (hasKey_ ? 1 : 0), columns_[i].type);
    loaded_[i] = true;
    anyLoaded_ = true;
  }
  return current_[i];
}

// The output is initialized and not cleared, so it must not own anything on entry. The caller owns
// the copy.
HRESULT DbCursor::CopyReadValue(size_t i, VARIANT* out) const {
  VariantInit(out);
  return VariantCopy(out, &Value(i));
}

// Changes the cursor's copy of the row only; nothing is written to the database. The loaded flag
// keeps Value from reading the stored value over it, and anyLoaded_ makes the next row discard it.
void DbCursor::SetValue(size_t i, const Variant& v) {
  if (i >= current_.size()) return;
  current_[i] = v;
  loaded_[i] = true;
  anyLoaded_ = true;
}

// --- ContactDb ---------------------------------------------------------------

std::unique_ptr<ContactDb> ContactDb::Create(const std::string& path, bool demoData,
                                             std::string* error) {
  // Replaces an existing database. The side files go too, because SQLite could take a leftover
  // journal or log as belonging to the new file. Removal errors are not reported here.
  std::error_code ec;
  for (const char* suffix : {"", "-journal", "-wal", "-shm"})
    std::filesystem::remove(path + suffix, ec);
  std::unique_ptr<ContactDb> db(new ContactDb());
  db->path_ = path;
  // SQLite's own locking is turned off, so the connection must be used by one thread at a time.
  if (sqlite3_open_v2(path.c_str(), &db->db_,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                      nullptr) != SQLITE_OK) {
    Fail(error, "cannot create " + path + ": " + sqlite3_errmsg(db->db_));
    return nullptr;
  }
  if (!Configure(db->db_, error)) return nullptr;
  // Schema and first rows form one transaction. On a failure the early return destroys db, and
  // closing the connection rolls back what was not committed.
  if (!db->ExecuteNative("BEGIN", error)) return nullptr;
  for (const std::string& statement : SchemaStatements())
    if (!db->ExecuteNative(statement, error)) return nullptr;
  const bool filled = demoData ? LoadDemoData(db.get(), error) : AddDefaultUser(db.get(), error);
  if (!filled || !db->ExecuteNative("COMMIT", error)) return nullptr;
  return db;
}

// Opens an existing file only: without the create flag, a path that does not exist is an error and
// leaves no new file.
std::unique_ptr<ContactDb> ContactDb::Open(const std::string& path, std::string* error) {
  std::unique_ptr<ContactDb> db(new ContactDb());
  db->path_ = path;
  if (sqlite3_open_v2(path.c_str(), &db->db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                      nullptr) != SQLITE_OK) {
    Fail(error, "cannot open " + path + ": " + sqlite3_errmsg(db->db_));
    return nullptr;
  }
  if (!Configure(db->db_, error)) return nullptr;
  // The lists are not used; TableColumns is called for its result, which is false when the table
  // does not exist.
  std::vector<ColumnInfo> columns;
  if (!db->TableColumns("Contacts", &columns) || !db->TableColumns("Users", &columns)) {
    Fail(error, path + " is not a contact database");
    return nullptr;
  }
  std::string why;
  // Done before the database is handed out, so callers can rely on yes/no columns refusing NULL.
  if (!UpgradeYesNoColumns(db.get(), &why)) {
    Fail(error, "cannot make the yes/no columns of " + path + " refuse NULL: " + why);
    return nullptr;
  }
  return db;
}

ContactDb::~ContactDb() {
  // Closes once the last cursor still open on the connection is finalised.
  if (db_) sqlite3_close_v2(db_);
}

// Compiles exactly one statement. On success the caller must finalize it; on failure the pointer
// is null and there is nothing to release. The error may be null.
bool ContactDb::Prepare(const std::string& sql, sqlite3_stmt** stmt, std::string* error) const {
  const char* tail = nullptr;
  if (sqlite3_prepare_v2(db_, sql.c_str(), int(sql.size()), stmt, &tail) != SQLITE_OK)
    return Fail(error, sqlite3_errmsg(db_));
  // SQLite reports success with a null statement for a text that is blank or only a comment.
  if (!*stmt) return Fail(error, "empty statement");
  // SQLite compiles the first statement and ignores the rest, so in "DELETE FROM A; DELETE FROM B"
  // the second would be dropped without notice.
  if (!OnlyTail(tail)) {
    sqlite3_finalize(*stmt);
    *stmt = nullptr;
    return Fail(error, "more than one statement");
  }
  return true;
}

// Takes SQL in SQLite's own dialect, while Execute translates from Jet first.
bool ContactDb::ExecuteNative(const std::string& sql, std::string* error) {
  sqlite3_stmt* stmt = nullptr;
  if (!Prepare(sql, &stmt, error)) return false;
  int rc;
  // Rows are discarded, but the statement has to be stepped to its end to complete.
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
  }
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE) return Fail(error, sqlite3_errmsg(db_));
  return true;
}

bool ContactDb::Execute(const std::string& jetSql, std::string* error) {
  std::string sql;
  if (!TranslateJetSql(jetSql, &sql, error)) return false;
  return ExecuteNative(sql, error);
}

// Counts the rows of the latest completed INSERT, UPDATE or DELETE on this connection, whichever
// method ran it, so read it before the next write.
int64_t ContactDb::LastChanges() const { return sqlite3_changes64(db_); }

// Returns a cursor already on its first row; an empty result gives a cursor at its end and not
// null. Any non-empty keyTable asks for the rowid, which the statement must be able to name
// without ambiguity.
std::unique_ptr<DbCursor> ContactDb::OpenCursor(const std::string& jetSql,
                                                const std::string& keyTable, std::string* error) {
  std::string sql;
  if (!TranslateJetSql(jetSql, &sql, error)) return nullptr;
  const bool keyed = !keyTable.empty();
  if (keyed && !AddRowIdColumn(&sql)) {
    Fail(error, "not a SELECT");
    return nullptr;
  }
  // The cursor owns the statement from the moment it is compiled, so a later failure finalizes it.
  std::unique_ptr<DbCursor> cursor(new DbCursor());
  if (!Prepare(sql, &cursor->stmt_, error)) return nullptr;
  cursor->hasKey_ = keyed;
  const int count = sqlite3_column_count(cursor->stmt_);
  // Starts behind the added rowid, which is reached as the cursor's key and not as a column.
  for (int i = keyed ? 1 : 0; i < count; ++i) {
    const char* name = sqlite3_column_name(cursor->stmt_, i);
    // An expression has no declared type, so its values are typed by how SQLite holds them.
    const char* decl = sqlite3_column_decltype(cursor->stmt_, i);
    cursor->columns_.push_back(
        {name ? name : "", decl ? ColumnTypeFromDeclaration(decl) : ColumnType::kNone});
  }
  // The first column of a name wins, as a search from the left finds it.
  cursor->columnIndex_.reserve(cursor->columns_.size());
  for (size_t i = 0; i < cursor->columns_.size(); ++i)
    cursor->columnIndex_.emplace(cursor->columns_[i].name, int(i));
  // Next returns at once while atEnd_ is set, so it has to be cleared before the first step.
  cursor->atEnd_ = false;
  if (!cursor->Next(error)) return nullptr;
  return cursor;
}

// Copies a whole result into memory. The outputs are left alone when the statement cannot be
// opened; if a later step fails, they hold the rows read until then.
bool ContactDb::Query(const std::string& jetSql, std::vector<std::string>* columns,
                      std::vector<std::vector<Variant>>* rows, std::string* error) {
  std::unique_ptr<DbCursor> cursor = OpenCursor(jetSql, "", error);
  if (!cursor) return false;
  columns->clear();
  rows->clear();
  for (size_t i = 0; i < cursor->ColumnCount(); ++i) columns->push_back(cursor->ColumnName(i));
  while (!cursor->AtEnd()) {
    std::vector<Variant> row;
    for (size_t i = 0; i < cursor->ColumnCount(); ++i) row.push_back(cursor->Value(i));
    rows->push_back(std::move(row));
    if (!cursor->Next(error)) return false;
  }
  return true;
}

bool ContactDb::TableColumns(const std::string& table, std::vector<ColumnInfo>* columns) const {
  sqlite3_stmt* stmt = nullptr;
  if (!Prepare("SELECT name, type FROM pragma_table_info(?)", &stmt, nullptr)) return false;
  sqlite3_bind_text(stmt, 1, table.c_str(), int(table.size()), SQLITE_TRANSIENT);
  columns->clear();
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    const char* name = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    const char* type = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
    columns->push_back({name ? name : "", ColumnTypeFromDeclaration(type ? type : "")});
  }
  sqlite3_finalize(stmt);
  return !columns->empty();
}

// Values are matched to names by position, so the two lists must have the same length. Two names
// give "VALUES (?, ?)".
bool ContactDb::InsertRow(const std::string& table, const std::vector<std::string>& names,
                          const std::vector<Variant>& values, int64_t* rowId, std::string* error) {
  std::string sql = "INSERT INTO " + QuotedName(table);
  if (names.empty()) {
    // SQL does not allow an empty column list, so a row without values takes this form and its
    // columns get their defaults.
    sql += " DEFAULT VALUES";
  } else {
    std::string list, marks;
    for (size_t i = 0; i < names.size(); ++i) {
      list += (i ? ", " : "") + QuotedName(names[i]);
      marks += i ? ", ?" : "?";
    }
    sql += " (" + list + ") VALUES (" + marks + ")";
  }
  sqlite3_stmt* stmt = nullptr;
  if (!Prepare(sql, &stmt, error)) return false;
  for (size_t i = 0; i < values.size(); ++i) {
    // Parameters are numbered from 1, values from 0.
    if (!BindColumnValue(stmt, int(i) + 1, values[i])) {
      sqlite3_finalize(stmt);
      return Fail(error, "value of " + names[i] + " cannot be stored");
    }
  }
  const int rc = sqlite3_step(stmt);
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE) return Fail(error, sqlite3_errmsg(db_));
  // Read straight after the insert, as the next one on this connection replaces it.
  if (rowId) *rowId = sqlite3_last_insert_rowid(db_);
  return true;
}

bool ContactDb::UpdateRow(const std::string& table, int64_t rowId,
                          const std::vector<std::string>& names, const std::vector<Variant>& values,
                          std::string* error) {
  // Without names there is nothing to set; the row is not looked up, so true does not show that it
  // exists.
  if (names.empty()) return true;
  std::string sql = "UPDATE " + QuotedName(table) + " SET ";
  for (size_t i = 0; i < names.size(); ++i) sql += (i ? ", " : "") + QuotedName(names[i]) + " = ?";
  sql += " WHERE rowid = ?";
  sqlite3_stmt* stmt = nullptr;
  if (!Prepare(sql, &stmt, error)) return false;
  for (size_t i = 0; i < values.size(); ++i) {
    if (!BindColumnValue(stmt, int(i) + 1, values[i])) {
      sqlite3_finalize(stmt);
      return Fail(error, "value of " + names[i] + " cannot be stored");
    }
  }
  // The rowid takes the placeholder after the values: with three values it is parameter 4.
  sqlite3_bind_int64(stmt, int(values.size()) + 1, rowId);
  const int rc = sqlite3_step(stmt);
  sqlite3_finalize(stmt);
  // A rowid that matches no row also ends in SQLITE_DONE and gives true; LastChanges tells the
  // difference.
  if (rc != SQLITE_DONE) return Fail(error, sqlite3_errmsg(db_));
  return true;
}

// As with UpdateRow, deleting a row that does not exist succeeds.
bool ContactDb::DeleteRow(const std::string& table, int64_t rowId, std::string* error) {
  sqlite3_stmt* stmt = nullptr;
  if (!Prepare("DELETE FROM " + QuotedName(table) + " WHERE rowid = ?", &stmt, error)) return false;
  sqlite3_bind_int64(stmt, 1, rowId);
  const int rc = sqlite3_step(stmt);
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE) return Fail(error, sqlite3_errmsg(db_));
  return true;
}

bool ContactDb::ReadRow(const std::string& table, int64_t rowId,
                        const std::vector<std::string>& names, std::vector<Variant>* values,
                        std::string* error) {
  std::string list;
  for (size_t i = 0; i < names.size(); ++i) list += (i ? ", " : "") + QuotedName(names[i]);
  // Without names the rowid is selected, so the call still tells whether the row exists and leaves
  // values empty.
  if (list.empty()) list = "rowid";
  sqlite3_stmt* stmt = nullptr;
  if (!Prepare("SELECT " + list + " FROM " + QuotedName(table) + " WHERE rowid = ?", &stmt, error))
    return false;
  sqlite3_bind_int64(stmt, 1, rowId);
  const int rc = sqlite3_step(stmt);
  values->clear();
  if (rc == SQLITE_ROW) {
    for (size_t i = 0; i < names.size(); ++i) {
      const char* decl = sqlite3_column_decltype(stmt, int(i));
      values->push_back(ReadColumnValue(
          stmt, int(i), decl ? ColumnTypeFromDeclaration(decl) : ColumnType::kNone));
    }
  }
  // Copied before finalizing, while the message still belongs to the step.
  std::string why = sqlite3_errmsg(db_);
  sqlite3_finalize(stmt);
  if (rc == SQLITE_ROW) return true;
  // A step that is done without a row means that no row has this rowid; other results are SQLite
  // errors.
  return Fail(error, rc == SQLITE_DONE ? "no such row" : why);
}

// Adds a user and its group memberships, creating groups that do not exist yet. It opens no
// transaction itself, so a caller that needs all or nothing must hold one, as Create does while it
// fills a new database.
bool ContactDb::AddUser(const std::string& guidLiteral, const std::string& name, int level,
                        const std::vector<std::string>& groups, std::string* error) {
  std::string literal;
  // Brings the GUID to one spelling, so the comparison and the stored text agree.
  if (!NormalizeGuidLiteral(guidLiteral, &literal))
    return Fail(error, "bad user GUID: " + guidLiteral);
  // Checked before the cast to SHORT below, which would turn 40000 into -25536.
  if (level < -32768 || level > 32767) return Fail(error, "bad user level");
  std::vector<std::string> columns;
  std::vector<std::vector<Variant>> rows;
  if (!Query("SELECT UserGUID FROM Users WHERE UserGUID = " + literal, &columns, &rows, error))
    return false;
  if (!rows.empty()) return true;  // already there: nothing changes
  int64_t rowId;
  if (!InsertRow("Users", {"UserGUID", "UserName", "DisplayName", "Level"},
                 {Variant(literal), Variant(name), Variant(name), Variant(SHORT(level))}, &rowId,
                 error))
    return false;
  for (const std::string& group : groups) {
    sqlite3_stmt* stmt = nullptr;
    // Prepared directly, without the Jet translation, and with the name bound, so quotes in a
    // group name need no escaping.
    if (!Prepare("SELECT GroupGUID FROM UserGroups WHERE GroupName = ?", &stmt, error))
      return false;
    sqlite3_bind_text(stmt, 1, group.c_str(), int(group.size()), SQLITE_TRANSIENT);
    std::string groupGuid;
    if (sqlite3_step(stmt) == SQLITE_ROW) {
      const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
      groupGuid = text ? text : "";
    }
    // Ends the read before the inserts that follow.
    sqlite3_finalize(stmt);
    // No group of that name was found, so one is created with a new GUID and the membership below
    // refers to it.
    if (groupGuid.empty()) {
      groupGuid = GuidToJetLiteral(NewGuid());
      if (!InsertRow("UserGroups", {"GroupGUID", "GroupName"}, {Variant(groupGuid), Variant(group)},
                     &rowId, error))
        return false;
    }
    if (!InsertRow("UserGroupMembers", {"UserGUID", "GroupGUID"},
                   {Variant(literal), Variant(groupGuid)}, &rowId, error))
      return false;
  }
  return true;
}

// The user with the lowest rowid, normally the first one added. Empty when there is no user or the
// table cannot be read.
std::string ContactDb::DefaultUserGuid() const {
  sqlite3_stmt* stmt = nullptr;
  if (!Prepare("SELECT UserGUID FROM Users ORDER BY rowid LIMIT 1", &stmt, nullptr)) return "";
  std::string guid;
  if (sqlite3_step(stmt) == SQLITE_ROW) {
    const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    guid = text ? text : "";
  }
  sqlite3_finalize(stmt);
  return guid;
}

}  // namespace hostapp
