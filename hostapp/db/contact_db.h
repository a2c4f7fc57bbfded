// The host's contact database: a SQLite file whose tables are created from
// one schema, queried in the Jet SQL dialect (translated before SQLite runs
// it), with values read back as VARIANTs typed by the columns' declared types.
#pragma once
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "hostapp/db/column_type.h"
#include "hostapp/db/column_reading.h"
#include "platform/com/variant.h"

struct sqlite3;
struct sqlite3_stmt;

namespace hostapp {

// One column of a table: its name and declared type.
struct ColumnInfo {
  std::string name;
  ColumnType type = ColumnType::kNone;
};

// A SELECT run step by step. A value of the current row is read from the
// statement the first time it is asked for; Materialize reads the rest into
// memory and ends the statement so that the connection may write the tables
// being read.
class DbCursor {
 public:
  ~DbCursor();
  DbCursor(const DbCursor&) = delete;
  DbCursor& operator=(const DbCursor&) = delete;

  bool AtEnd() const { return atEnd_; }
  // Moves to the next row (or to the end); false with a reason on an error.
  bool Next(std::string* error);
  // Reads every remaining row into memory and finalises the statement.
  bool Materialize(std::string* error);

  size_t ColumnCount() const { return columns_.size(); }
  const std::string& ColumnName(size_t i) const { return columns_[i].name; }
  ColumnType DeclaredType(size_t i) const { return columns_[i].type; }
  // The first column of that name without regard to case; a "Table." prefix
  // of `name` is ignored. -1 when there is none.
  int FindColumn(std::string_view name) const {
    if (recentNext_ < recent_.size() && SameBytes(recent_[recentNext_].name, name))
      return recent_[recentNext_++].column;
    return FindAndLearnColumn(name);
  }
  // A value of the current row (VT_EMPTY at the end).
  const Variant& Value(size_t i) const;
  // The same value copied into `out` (which is overwritten, not cleared);
  // one not read yet is read from the statement straight into `out`.
  HRESULT CopyValue(size_t i, VARIANT* out) const {
    if (i < current_.size() && onStatementRow_ && !loaded_[i]) {
      // Reading it again gives the same value: the statement keeps its row.
      ReadColumnValueInto(stmt_, int(i) + (hasKey_ ? 1 : 0), columns_[i].type, out);
      return S_OK;
    }
    return CopyReadValue(i, out);
  }
  // Replaces a value of the current row in memory (after the row was written).
  void SetValue(size_t i, const Variant& v);
  // The rowid of the current row's key table, when the cursor was opened with
  // a key table; 0 otherwise.
  int64_t RowId() const { return rowId_; }
  // Rows arrived on so far, counting the current one.
  int64_t RowsRead() const { return rowsRead_; }

 private:
  friend class ContactDb;
  DbCursor() = default;
  // Case-insensitive hashing and comparison of ASCII names.
  struct NameHash {
    size_t operator()(std::string_view name) const;
  };
  struct NameEqual {
    bool operator()(std::string_view a, std::string_view b) const;
  };

  // The column of `name` by the name index (no prefix handling).
  int IndexOfName(std::string_view name) const;
  // CopyValue for a value read before (or a row read ahead).
  HRESULT CopyReadValue(size_t i, VARIANT* out) const;
  // FindColumn for a name out of the learnt order.
  int FindAndLearnColumn(std::string_view name) const;
  // Byte equality of two short texts, compared a word at a time in place
  // (the last word overlapping the one before): a library call costs more
  // than the compare of a field name.
  static bool SameBytes(std::string_view a, std::string_view b) {
    const size_t n = a.size();
    if (n != b.size()) return false;
    const char* p = a.data();
    const char* q = b.data();
    if (n >= 8) {
      for (size_t i = 0; i + 8 < n; i += 8)
        if (Word<uint64_t>(p + i) != Word<uint64_t>(q + i)) return false;
      return Word<uint64_t>(p + n - 8) == Word<uint64_t>(q + n - 8);
    }
    if (n >= 4)
      return Word<uint32_t>(p) == Word<uint32_t>(q) &&
             Word<uint32_t>(p + n - 4) == Word<uint32_t>(q + n - 4);
    for (size_t i = 0; i < n; ++i)
      if (p[i] != q[i]) return false;
    return true;
  }
  template <class T>
  static T Word(const char* p) {
    T word;
    std::memcpy(&word, p, sizeof word);
    return word;
  }
  // Marks the values of the row the statement is on as not yet read.
  void ArriveOnStatementRow();
  // Reads every value of the current row not read yet.
  void LoadAllValues() const;

  sqlite3_stmt* stmt_ = nullptr;
  bool hasKey_ = false;
  bool atEnd_ = true;
  int64_t rowId_ = 0;
  int64_t rowsRead_ = 0;
  std::vector<ColumnInfo> columns_;
  // Column index by name, the first column of each name; keys view columns_.
  std::unordered_map<std::string_view, int, NameHash, NameEqual> columnIndex_;
  // The names asked for on the first row, in their order: a reader asks
  // for the same fields in the same order on every row, so the next name is
  // usually the one after the last and is found by one compare.
  struct RecentLookup {
    std::string name;
    int column;
  };
  mutable std::vector<RecentLookup> recent_;
  mutable size_t recentNext_ = 0;
  // Values of the current row; on a statement row, those not read yet are
  // taken from the statement when asked for.
  mutable std::vector<Variant> current_;
  mutable std::vector<char> loaded_;  // whether each of current_ is read (bytes: read per value)
  mutable bool anyLoaded_ = false;  // some value of current_ is set
  bool onStatementRow_ = false;
  // Rows read ahead by Materialize, each with its rowid in front.
  std::vector<std::pair<int64_t, std::vector<Variant>>> buffered_;
  size_t bufferedNext_ = 0;
  bool materialized_ = false;
};

class ContactDb {
 public:
  // A new database file at `path` (an existing file is replaced) with the
  // schema and either the demo data or only the one default user.
  static std::unique_ptr<ContactDb> Create(const std::string& path, bool demoData,
                                           std::string* error);
  // An existing database file.
  static std::unique_ptr<ContactDb> Open(const std::string& path, std::string* error);
  ~ContactDb();
  ContactDb(const ContactDb&) = delete;
  ContactDb& operator=(const ContactDb&) = delete;

  const std::string& Path() const { return path_; }

  // Runs one Jet statement (translated); false with a reason when refused.
  bool Execute(const std::string& jetSql, std::string* error);
  // Runs one Jet SELECT and gives its column names and every row.
  bool Query(const std::string& jetSql, std::vector<std::string>* columns,
             std::vector<std::vector<Variant>>* rows, std::string* error);
  // Runs an already translated statement (SQLite dialect).
  bool ExecuteNative(const std::string& sql, std::string* error);
  // Rows changed by the last statement that wrote.
  int64_t LastChanges() const;

  // A cursor over one Jet SELECT, on its first row. With `keyTable` set the
  // rowid of that table (the only one in the FROM clause) comes with each row.
  std::unique_ptr<DbCursor> OpenCursor(const std::string& jetSql, const std::string& keyTable,
                                       std::string* error);

  // Adds a user (no change when the GUID is already present). `guidLiteral`
  // is a Jet GUID literal or braced GUID; `groups` are group names, created
  // when new.
  bool AddUser(const std::string& guidLiteral, const std::string& name, int level,
               const std::vector<std::string>& groups, std::string* error);
  // The Jet GUID literal of the default user: the only user of an empty
  // database, the current user of the demo data.
  std::string DefaultUserGuid() const;

  // The columns of a table in order; false when there is no such table.
  bool TableColumns(const std::string& table, std::vector<ColumnInfo>* columns) const;
  // Writes through bound parameters. Values must already have their
  // columns' storage form (see ToStorage).
  bool InsertRow(const std::string& table, const std::vector<std::string>& names,
                 const std::vector<Variant>& values, int64_t* rowId, std::string* error);
  bool UpdateRow(const std::string& table, int64_t rowId, const std::vector<std::string>& names,
                 const std::vector<Variant>& values, std::string* error);
  bool DeleteRow(const std::string& table, int64_t rowId, std::string* error);
  // Reads named columns of one row back as typed values.
  bool ReadRow(const std::string& table, int64_t rowId, const std::vector<std::string>& names,
               std::vector<Variant>* values, std::string* error);

  sqlite3* Handle() const { return db_; }

 private:
  ContactDb() = default;
  bool Prepare(const std::string& sql, sqlite3_stmt** stmt, std::string* error) const;

  sqlite3* db_ = nullptr;
  std::string path_;
};

// Converts a value given for a column of type `type` to the value read back
// from that column (VT_DATE for a date, VT_CY for currency...). VT_NULL and
// VT_EMPTY give VT_NULL, except for a yes/no column, where VT_EMPTY gives
// False and VT_NULL is refused. DISP_E_TYPEMISMATCH (or DISP_E_OVERFLOW) when
// it does not convert.
HRESULT ConvertForColumn(ColumnType type, const VARIANT& in, Variant* out);

// How the `query` command prints a value: "NULL", "True"/"False", dates as
// "yyyy/MM/dd" (with " HH:mm:ss" when there is a time), currency as plain
// decimal, numbers in shortest form, texts as they are.
std::string ValueToText(const VARIANT& v);

}  // namespace hostapp
