// A Jet 3.0 database file being written: its catalogue, one user table and
// the rows appended to it. Every change lands on disk when it is made.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/dao/jet_file.h"
#include "platform/dao/jet_pages.h"
#include "platform/dao/jet_row.h"

namespace jet {

class JetDatabase {
 public:
  // Creates the file with its header, maps and catalogue; throws JetError.
  // On failure no file is left behind.
  static std::unique_ptr<JetDatabase> Create(const std::string& path);

  // Adds the table (the file holds one user table); throws JetError.
  void CreateTable(const std::string& name, std::vector<Column> columns);
  // Rewrites the column's stored zero-length permission.
  void SetAllowZeroLength(const std::string& table, const std::string& column, bool allow);
  // The table's columns, or null when there is no such table.
  const std::vector<Column>* Columns(const std::string& table) const;
  // Appends one row: cells in column order; Text and Memo cells hold code
  // page 936 bytes. Throws JetError (3163, 3315, 3047, 3026) and then the
  // file holds exactly the rows it held before.
  void AppendRow(const std::string& table, const std::vector<Cell>& cells);
  uint32_t RowCount(const std::string& table) const;
  const std::string& path() const { return file_.path(); }
  void Close() { file_.Close(); }

 private:
  explicit JetDatabase(JetFile file) : file_(std::move(file)) {}
  struct Table {
    std::string name;
    std::vector<Column> columns;
    uint32_t rowCount = 0;
    std::vector<uint32_t> dataPages;
    std::vector<uint32_t> mapPages;  // type-5 pages once the map needs them
    DataPage current{0};
    Page definition;
  };
  class Batch;
  Page MapsPage() const;
  Page CatalogPage() const;
  std::string MemoReference(Batch& batch, const std::string& bytes);
  void AppendInPlace(Table& t, const std::string& row);
  void Validate(const Table& t, const std::vector<Cell>& cells) const;

  JetFile file_;
  std::unique_ptr<Table> table_;
  double created_ = 0;
  Page mapsPage_;
  Page catalogPage_;
};

}  // namespace jet
