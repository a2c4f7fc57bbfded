// The rebuild of tables whose yes/no columns still allow NULL.
#include "hostapp/db/yes_no_upgrade.h"

#include <sqlite3.h>

#include <vector>

#include "hostapp/db/column_type.h"
#include "hostapp/db/contact_db.h"
#include "hostapp/db/quoted_name.h"

namespace hostapp {
namespace {

// The declaration an older host wrote for a yes/no column, and what ends it.
constexpr std::string_view kOldDeclaration = "YESNO INTEGER";

struct TableToRebuild {
  std::string name;
  std::string columnsSql;                // "(...)" of the new CREATE TABLE
  std::vector<std::string> columns;      // every column, in order
  std::vector<std::string> yesNo;        // the yes/no columns among them
  std::vector<std::string> indexes;      // their CREATE INDEX statements
};

// Copies the text, because SQLite's pointer holds only until the next step or finalize. A NULL
// column gives an empty string.
std::string Text(sqlite3_stmt* stmt, int i) {
  const char* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
  return t ? t : "";
}

// Adds the constraint after every old yes/no declaration that ends a column
// ("YESNO INTEGER" before "," or ")"); false when there is none.
bool AddConstraints(std::string* sql) {
  bool changed = false;
  for (size_t at = sql->find(kOldDeclaration); at != std::string::npos;
       at = sql->find(kOldDeclaration, at + 1)) {
    const size_t end = at + kOldDeclaration.size();
    // The character after the 13 of the declaration decides. A comma or parenthesis there means
    // the column has no constraint yet, and it is inserted before that character. A column already
    // done has a blank there and is skipped, so a second run changes nothing.
    if (end >= sql->size() || ((*sql)[end] != ',' && (*sql)[end] != ')')) continue;
    sql->insert(end, std::string(" ") + kYesNoConstraint);
    changed = true;
  }
  return changed;
}

bool Fail(ContactDb* db, std::string* error) {
  if (error) *error = sqlite3_errmsg(db->Handle());
  return false;
}

// The tables to rebuild, with what the rebuild needs of each.
bool FindTables(ContactDb* db, std::vector<TableToRebuild>* tables, std::string* error) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db->Handle(),
                         "SELECT name, sql FROM sqlite_master WHERE type = 'table' AND "
                         "sql LIKE '%YESNO INTEGER%'",
                         -1, &stmt, nullptr) != SQLITE_OK)
    return Fail(db, error);
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    TableToRebuild t;
    t.name = Text(stmt, 0);
    std::string sql = Text(stmt, 1);
    // Everything from the first parenthesis on is kept as written, which carries collations and
    // other clauses over to the new table.
    const size_t open = sql.find('(');
    if (open == std::string::npos) continue;
    t.columnsSql = sql.substr(open);
    // The LIKE in the query only narrows the search: an upgraded table still contains the words
    // and is passed over here.
    if (!AddConstraints(&t.columnsSql)) continue;
    tables->push_back(std::move(t));
  }
  sqlite3_finalize(stmt);
  for (TableToRebuild& t : *tables) {
    std::vector<ColumnInfo> columns;
    if (!db->TableColumns(t.name, &columns)) return Fail(db, error);
    for (const ColumnInfo& c : columns) {
      t.columns.push_back(c.name);
      if (c.type == ColumnType::kYesNo) t.yesNo.push_back(c.name);
    }
    // Indexes that SQLite makes for UNIQUE or PRIMARY KEY have no SQL text; they come back with
    // the new table's own constraints.
    if (sqlite3_prepare_v2(db->Handle(),
                           "SELECT sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ? "
                           "AND sql IS NOT NULL",
                           -1, &stmt, nullptr) != SQLITE_OK)
      return Fail(db, error);
    sqlite3_bind_text(stmt, 1, t.name.c_str(), int(t.name.size()), SQLITE_TRANSIENT);
    while (sqlite3_step(stmt) == SQLITE_ROW) t.indexes.push_back(Text(stmt, 0));
    sqlite3_finalize(stmt);
  }
  return true;
}

// Runs inside the caller's transaction, and the order matters. The rows are copied before the old
// table is dropped, and the drop frees its name for the rename. The indexes come last because
// their statements name the original table, and their own names are free only after the drop.
bool Rebuild(ContactDb* db, const TableToRebuild& t, std::string* error) {
  const std::string newName = t.name + "__yes_no_upgrade";
  // Naming rowid on both sides keeps the row numbers; SQLite would otherwise assign new ones.
  std::string names = "rowid", values = "rowid";
  for (const std::string& c : t.columns) {
    bool yesNo = false;
    for (const std::string& y : t.yesNo) yesNo = yesNo || y == c;
    names += ", " + QuotedName(c);
    // For a yes/no column Private the value read is Coalesce("Private", 0), so an old NULL arrives
    // as 0 and is not refused by the new constraint.
    values += yesNo ? ", Coalesce(" + QuotedName(c) + ", 0)" : ", " + QuotedName(c);
  }
  if (!db->ExecuteNative("CREATE TABLE " + QuotedName(newName) + " " + t.columnsSql, error) ||
      !db->ExecuteNative("INSERT INTO " + QuotedName(newName) + " (" + names + ") SELECT " + values +
                             " FROM " + QuotedName(t.name),
                         error) ||
      !db->ExecuteNative("DROP TABLE " + QuotedName(t.name), error) ||
      !db->ExecuteNative("ALTER TABLE " + QuotedName(newName) + " RENAME TO " + QuotedName(t.name), error))
    return false;
  for (const std::string& index : t.indexes)
    if (!db->ExecuteNative(index, error)) return false;
  return true;
}

}  // namespace

bool UpgradeYesNoColumns(ContactDb* db, std::string* error) {
  std::vector<TableToRebuild> tables;
  if (!FindTables(db, &tables, error)) return false;
  // Leaving before BEGIN spares a file with nothing to upgrade the write lock.
  if (tables.empty()) return true;
  if (!db->ExecuteNative("BEGIN IMMEDIATE", error)) return false;
  for (const TableToRebuild& t : tables) {
    if (!Rebuild(db, t, error)) {
      // No error string is passed, so the reason Rebuild stored is kept.
      db->ExecuteNative("ROLLBACK", nullptr);
      return false;
    }
  }
  // A failed COMMIT can leave the transaction open, so it is rolled back too.
  if (db->ExecuteNative("COMMIT", error)) return true;
  db->ExecuteNative("ROLLBACK", nullptr);
  return false;
}

}  // namespace hostapp
