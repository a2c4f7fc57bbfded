/*
 * Lists a database file by running the mdbtools programs in turn and reshaping the text they
 * print. For each table it asks for the properties, the schema, the row count and the rows. A tool
 * that cannot run or fails throws ToolError, which ends the listing: the lines gathered so far are
 * kept and the error becomes the last one.
 */
#include "hostapp/app/mdb_listing.h"

#include <map>
#include <sstream>

#include "hostapp/app/program_output.h"

namespace hostapp {
namespace {

struct ToolError {
  std::string text;
};

std::string Run(const std::vector<std::string>& argv) {
  ProgramOutput r = RunProgram(argv);
  if (!r.started) throw ToolError{argv[0] + " cannot be run (is mdbtools installed?)"};
  if (r.status != 0) {
    // Standard output stands in when the tool wrote no error text; cutting at the first line break
    // keeps the error to one line of the listing.
    std::string why = r.err.empty() ? r.out : r.err;
    if (size_t nl = why.find('\n'); nl != std::string::npos) why.resize(nl);
    throw ToolError{argv[0] + " failed: " + why};
  }
  return r.out;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

struct SchemaColumn {
  std::string name, type;
};

// The columns of mdb-schema's "CREATE TABLE" for the table: lines of the
// form TAB [Name] TABs Type, in order.
std::vector<SchemaColumn> SchemaColumns(const std::string& schema) {
  std::vector<SchemaColumn> cols;
  for (const std::string& line : Lines(schema)) {
    if (line.size() < 3 || line[0] != '\t' || line[1] != '[') continue;
    size_t close = line.find(']');
    if (close == std::string::npos) continue;
    // TAB "[Name]" TABs "Text (50)," has its bracket at 6, so the name is the 4 characters from 2;
    // the type loses its leading tabs and trailing comma, leaving "Text (50)".
    SchemaColumn c{line.substr(2, close - 2), line.substr(close + 1)};
    size_t from = c.type.find_first_not_of('\t');
    c.type = from == std::string::npos ? "" : c.type.substr(from);
    while (!c.type.empty() && (c.type.back() == ',' || c.type.back() == ' ')) c.type.pop_back();
    cols.push_back(c);
  }
  return cols;
}

// Each column's AllowZeroLength from mdb-prop's "name: X" blocks.
std::map<std::string, std::string> ZeroLength(const std::string& props) {
  std::map<std::string, std::string> z;
  std::string current;
  for (const std::string& line : Lines(props)) {
    // A name line sets the column that the property lines below it belong to, until the next name.
    // 6 and 18 are the lengths of the two prefixes, the tab included.
    if (line.rfind("name: ", 0) == 0) current = line.substr(6);
    else if (line.rfind("\tAllowZeroLength: ", 0) == 0) z[current] = line.substr(18);
  }
  return z;
}

}  // namespace

std::vector<std::string> ListMdbFile(const std::string& path) {
  std::vector<std::string> out;
  try {
    // Its output is not used: a file the tool rejects throws here, before any table line is added.
    Run({"mdb-ver", path});
    for (const std::string& table : Lines(Run({"mdb-tables", "-1", path}))) {
      if (table.empty()) continue;
      out.push_back("table: " + table);
      std::map<std::string, std::string> zero = ZeroLength(Run({"mdb-prop", path, table}));
      for (const SchemaColumn& c : SchemaColumns(Run({"mdb-schema", "-T", table, path}))) {
        std::string line = "column: " + c.name + " " + c.type;
        if (auto z = zero.find(c.name); z != zero.end()) line += " zero-length " + z->second;
        out.push_back(line);
      }
      std::string count = Run({"mdb-count", path, table});
      while (!count.empty() && count.back() == '\n') count.pop_back();
      out.push_back("rows: " + count);
      std::vector<std::string> rows = Lines(
          Run({"mdb-export", "-d", "|", "-Q", "-0", "NULL", "-B", "-T", "%Y-%m-%d %H:%M:%S", path, table}));
      // Row 0 is the header line of column names that mdb-export prints first.
      for (size_t i = 1; i < rows.size(); ++i) out.push_back("row: " + rows[i]);
    }
  } catch (const ToolError& e) {
    out.push_back("error: " + e.text);
  }
  return out;
}

}  // namespace hostapp
