// The two baselines of the list load: the same translated SQL stepped by a
// bare SQLite statement.
//   Touch: each text and number taken once and nothing kept; what SQLite
//   alone costs.
//   Rows: what the list minimally must do with a row: each value read as
//   text, numbers formatted (integers as they are, others with two
//   decimals), the values joined with "|" and the row kept.
#pragma once
#include <sqlite3.h>

#include <charconv>
#include <string>
#include <vector>

namespace list_bare_reads {

// Answers the rows read, or -1.
inline int64_t Touch(sqlite3* db, const std::string& sqliteSql, size_t* bytes) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sqliteSql.c_str(), int(sqliteSql.size()), &stmt, nullptr) != SQLITE_OK)
    return -1;
  int64_t rows = 0;
  const int columns = sqlite3_column_count(stmt);
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    for (int c = 0; c < columns; ++c) {
      switch (sqlite3_column_type(stmt, c)) {
        case SQLITE_INTEGER:
        case SQLITE_FLOAT:
          *bytes += size_t(sqlite3_column_double(stmt, c) != 0);
          break;
        case SQLITE_NULL:
          break;
        default:
          sqlite3_column_text(stmt, c);
          *bytes += size_t(sqlite3_column_bytes(stmt, c));
      }
    }
    ++rows;
  }
  sqlite3_finalize(stmt);
  return rows;
}

// Fills `kept` with one "|"-joined text a row (what it held before is
// released, as a reload releases the rows it replaces). Answers the rows
// read, or -1.
inline int64_t Rows(sqlite3* db, const std::string& sqliteSql, std::vector<std::string>* kept) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sqliteSql.c_str(), int(sqliteSql.size()), &stmt, nullptr) != SQLITE_OK)
    return -1;
  std::vector<std::string> rows;
  const int columns = sqlite3_column_count(stmt);
  std::string row;
  char number[64];
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    row.clear();
    for (int c = 0; c < columns; ++c) {
      if (c > 0) row += '|';
      switch (sqlite3_column_type(stmt, c)) {
        case SQLITE_INTEGER: {
          const auto end = std::to_chars(number, number + sizeof number,
                                         sqlite3_column_int64(stmt, c)).ptr;
          row.append(number, end);
          break;
        }
        case SQLITE_FLOAT: {
          const auto end = std::to_chars(number, number + sizeof number,
                                         sqlite3_column_double(stmt, c),
                                         std::chars_format::fixed, 2).ptr;
          row.append(number, end);
          break;
        }
        case SQLITE_NULL:
          break;
        default:
          row.append(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c)),
                     size_t(sqlite3_column_bytes(stmt, c)));
      }
    }
    rows.push_back(row);
  }
  sqlite3_finalize(stmt);
  *kept = std::move(rows);
  return int64_t(kept->size());
}

}  // namespace list_bare_reads
