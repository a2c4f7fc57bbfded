// Declared column types of the contact database and how each is stored.
#pragma once
#include <string>
#include <string_view>

namespace hostapp {

// kNone: an expression column, typed by the value SQLite holds.
enum class ColumnType {
  kNone,
  kText,
  kMemo,
  kGuid,
  kDate,
  kCurrency,
  kYesNo,
  kShort,
  kLong,
  kDouble
};

// The schema's word for a type ("text", "memo", "guid", "date", "currency",
// "yesno", "short", "long", "double").
const char* ColumnTypeWord(ColumnType type);
// The type a schema word names; kNone for an unknown word.
ColumnType ColumnTypeFromWord(std::string_view word);

// What a yes/no column's declaration ends with: it reads False when nothing
// was written and refuses NULL.
inline constexpr const char* kYesNoConstraint = "NOT NULL DEFAULT 0";

// The column declaration written into CREATE TABLE: the schema word followed
// by the SQLite storage class, so that SQLite's type affinity matches the
// storage and the declared type can be read back from the database itself
// ("DATE REAL", "GUID TEXT COLLATE NOCASE", "YESNO INTEGER NOT NULL DEFAULT 0"...).
std::string SqliteDeclaration(ColumnType type);
// The type of a declaration as SQLite reports it (sqlite3_column_decltype,
// PRAGMA table_info); kNone when it is not one of ours.
ColumnType ColumnTypeFromDeclaration(std::string_view declaration);

}  // namespace hostapp
