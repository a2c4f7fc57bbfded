// The schema of the contact database: every table's columns with their
// declared types, from which the tables are created.
#pragma once
#include <string>
#include <vector>

#include "hostapp/db/column_type.h"

namespace hostapp {

struct SchemaColumn {
  const char* table;
  const char* column;
  ColumnType type;
};

// All columns, table by table, in column order.
const std::vector<SchemaColumn>& ContactSchema();
// The CREATE TABLE and CREATE INDEX statements (SQLite) of the schema.
std::vector<std::string> SchemaStatements();

}  // namespace hostapp
