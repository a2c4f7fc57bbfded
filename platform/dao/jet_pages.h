// Builders of the Jet 3.0 page kinds: the header page, table definitions,
// data and long-value pages, usage maps and the property block of a table.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/dao/jet_format.h"
#include "platform/dao/jet_row.h"

namespace jet {

// Page 0: the file's signature, version 3.0, and its masked block holding the
// sort order (General), the code page (936) and a zero database key.
Page HeaderPage();

struct TableDefinition {
  bool system = false;
  uint32_t rowCount = 0;
  uint32_t usedMapPointer = 0;  // page << 8 | row of the usage-map rows
  uint32_t freeMapPointer = 0;
  std::vector<Column> columns;
};
// The table's definition page; throws JetError when it does not fit a page.
Page TableDefinitionPage(const TableDefinition& def);
constexpr size_t kRowCountAt = 12;

// A data page (or a long-value page) filled from its end.
class DataPage {
 public:
  // A data page of the table whose definition is at `owner`.
  explicit DataPage(uint32_t owner);
  // A long-value page.
  static DataPage LongValues();
  bool Fits(size_t rowBytes) const;
  int Add(const std::string& row);  // the row's number on the page
  void RemoveLast();  // takes back the row Add put last
  int RowCount() const;
  const Page& bytes() const { return page_; }

 private:
  Page page_;
  size_t used_ = 0;  // bytes taken by rows at the end
};

// A usage-map row (kMapRowBytes) over the given pages: type 0 when every page
// is below kMapPagesPerType0, else type 1 pointing to the map pages listed.
std::string UsageMapRow(const std::vector<uint32_t>& pages, const std::vector<uint32_t>& mapPages);
// One type-5 map page covering pages [index * kPagesPerMapPage, ...).
Page UsageMapPage(const std::vector<uint32_t>& pages, uint32_t index);
// How many map pages type 1 needs to cover `maxPage`.
uint32_t MapPagesFor(uint32_t maxPage);

// The table's property block: per column its zero-length permission.
std::string ColumnProperties(const std::vector<Column>& columns);

// A memo's 12-byte reference: kept in the row (`inlineBytes`), or on one
// long-value row, or on a chain of them starting at `first`.
std::string MemoInline(const std::string& bytes);
std::string MemoOnOnePage(uint32_t length, uint32_t pointer);
std::string MemoOnPages(uint32_t length, uint32_t first);

// Days since 30 December 1899, as Date/Time columns hold them.
double NowAsDate();

}  // namespace jet
