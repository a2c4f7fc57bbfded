/*
 * Builds a Jet file with a system catalogue and at most one user table, from state kept in memory.
 * Create writes the fixed first pages, CreateTable adds the definition, and AppendRow checks a
 * row, moves long memos to their own pages and stores the row in the last data page or a new one.
 * Changes gather their new pages and the earlier bytes of replaced ones in a Batch, except a plain
 * row, which is patched in directly. The cached catalogue page, maps page and row count move on
 * only after a successful write.
 */
#include "platform/dao/jet_database.h"

#include <unistd.h>

#include <map>

#include "platform/dao/jet_error.h"

namespace jet {
namespace {

// Fixed page numbers of the files the writer makes.
constexpr uint32_t kMapsPage = 1;
constexpr uint32_t kCatalogDefinition = 2;
constexpr uint32_t kCatalogData = 3;
// Create writes pages 0 to 3, so the table's definition takes the next number, and AppendRow
// allocates data, memo and map pages after it.
constexpr uint32_t kTableDefinition = 4;
// Rows of the maps page: catalogue used and free, table used and free.
constexpr uint32_t MapPointer(uint32_t row) { return kMapsPage << 8 | row; }

std::vector<Column> CatalogColumns() {
  std::vector<Column> c = {
      {"Id", ColType::Long, 4},         {"ParentId", ColType::Long, 4},       {"Name", ColType::Text, 255},
      {"Type", ColType::Int, 2},        {"DateCreate", ColType::DateTime, 8}, {"DateUpdate", ColType::DateTime, 8},
      {"Flags", ColType::Long, 4},      {"LvProp", ColType::Ole, 0},
  };
  LayOut(c);
  return c;
}

std::string Long(uint32_t v) { return Bytes32(v); }
std::string Double(double d) {
  std::string s(8, '\0');
  std::memcpy(s.data(), &d, 8);
  return s;
}

}  // namespace

// The pages one change writes, with their earlier bytes for the way back.
class JetDatabase::Batch {
 public:
  explicit Batch(uint32_t firstFree) : next_(firstFree) {}
  // Numbers are handed out by the batch alone, counting up from the first free page, so an
  // abandoned batch uses none up.
  uint32_t Allocate() { return next_++; }
  void Put(uint32_t no, Page p) { pages_[no] = std::move(p); }
  // The first bytes recorded for a page stay, as emplace ignores a repeat; Put, in contrast, keeps
  // the last.
  void Earlier(uint32_t no, const Page& p) { earlier_.emplace(no, p); }
  const std::map<uint32_t, Page>& pages() const { return pages_; }
  const std::map<uint32_t, Page>& earlier() const { return earlier_; }

 private:
  uint32_t next_;
  std::map<uint32_t, Page> pages_;
  std::map<uint32_t, Page> earlier_;
};

std::unique_ptr<JetDatabase> JetDatabase::Create(const std::string& path) {
  // Stands outside the try block: when creation fails because the path exists, the unlink below
  // must not delete the file already there.
  std::unique_ptr<JetDatabase> db(new JetDatabase(JetFile::Create(path)));
  try {
    // Must come before CatalogPage, which writes this time into the rows as both creation and
    // update date.
    db->created_ = NowAsDate();
    db->mapsPage_ = db->MapsPage();
    db->catalogPage_ = db->CatalogPage();
    TableDefinition catalog{true, 1, MapPointer(0), MapPointer(1), CatalogColumns()};
    Batch b(0);
    b.Put(0, HeaderPage());
    b.Put(kMapsPage, db->mapsPage_);
    b.Put(kCatalogDefinition, TableDefinitionPage(catalog));
    b.Put(kCatalogData, db->catalogPage_);
    db->file_.Write(b.pages(), b.earlier());
  } catch (...) {
    db->file_.Close();
    ::unlink(path.c_str());
    throw;
  }
  return db;
}

// Rows are added in the order the MapPointer numbers expect: 0 and 1 for the catalogue, 2 and 3
// for the table. Without a table, row 2 is an empty map.
Page JetDatabase::MapsPage() const {
  DataPage p(0);
  std::vector<uint32_t> tablePages, mapPages;
  if (table_) {
    tablePages = table_->dataPages;
    mapPages = table_->mapPages;
  }
  p.Add(UsageMapRow({kCatalogData}, {}));
  p.Add(UsageMapRow({}, {}));
  p.Add(UsageMapRow(tablePages, mapPages));
  p.Add(UsageMapRow({}, {}));
  return p.bytes();
}

// Rebuilds the whole page from the creation time and the current table, so a changed column
// property is stored by building the page again.
Page JetDatabase::CatalogPage() const {
  const std::vector<Column> cols = CatalogColumns();
  auto row = [&](uint32_t id, const std::string& name, uint32_t flags, const std::string* props) {
    std::vector<Cell> cells = {Cell::Of(Long(id)),          Cell::Of(Long(0)),
                               Cell::Of(name),              Cell::Of(Bytes16(1)),
                               Cell::Of(Double(created_)),  Cell::Of(Double(created_)),
                               Cell::Of(Long(flags)),       props ? Cell::Of(MemoInline(*props)) : Cell::Null()};
    return EncodeRow(cols, cells);
  };
  DataPage p(kCatalogDefinition);
  p.Add(row(kCatalogDefinition, "MSysObjects", 0x80000000u, nullptr));
  if (table_) {
    std::string props = ColumnProperties(table_->columns);
    std::string r = row(kTableDefinition, table_->name, 0, &props);
    // The properties grow with the fields, and the catalogue has this one page only. The check
    // throws before anything is written.
    if (!p.Fits(r.size())) throw JetError(kErrRecordTooLarge, "The table '" + table_->name + "' has too many fields.");
    p.Add(r);
  }
  return p.bytes();
}

void JetDatabase::CreateTable(const std::string& name, std::vector<Column> columns) {
  if (table_) {
    if (table_->name == name) throw JetError(kErrTableExists, "Table '" + name + "' already exists.");
    throw JetError(kErrInvalidOperation, "The report database holds one table.");
  }
  if (name.empty() || name.size() > 64) throw JetError(kErrBadFileName, "'" + name + "' is not a valid table name.");
  if (columns.empty() || columns.size() > 255)
    throw JetError(kErrInvalidOperation, "The table '" + name + "' needs 1 to 255 fields.");
  LayOut(columns);
  auto t = std::make_unique<Table>();
  t->name = name;
  t->columns = std::move(columns);
  t->current = DataPage(kTableDefinition);
  // The pointers name rows 2 and 3 of the maps page; MapPointer(2) is 1 << 8 | 2, or 0x102.
  t->definition = TableDefinitionPage({false, 0, MapPointer(2), MapPointer(3), t->columns});
  // Set before the write because CatalogPage reads table_. The catch block clears it again, so a
  // failed call can be repeated.
  table_ = std::move(t);
  try {
    Page catalog = CatalogPage();
    Batch b(file_.PageCount());
    b.Put(kCatalogData, catalog);
    b.Earlier(kCatalogData, catalogPage_);
    // The definition page is new and has no earlier bytes to record. The table starts without a
    // data page; the first AppendRow allocates one.
    b.Put(kTableDefinition, table_->definition);
    file_.Write(b.pages(), b.earlier());
    // Kept only after the write, as the next change hands this copy over as the page's earlier
    // bytes.
    catalogPage_ = catalog;
  } catch (...) {
    table_.reset();
    throw;
  }
}

void JetDatabase::SetAllowZeroLength(const std::string& table, const std::string& column, bool allow) {
  if (!table_ || table_->name != table) throw JetError(kErrItemNotFound, "Item '" + table + "' not found in this collection.");
  for (Column& c : table_->columns) {
    if (c.name != column) continue;
    bool was = c.allowZeroLength;
    // The flag changes first because CatalogPage reads it from the column; a failed write sets it
    // back. Rows already stored are not checked against the new setting.
    c.allowZeroLength = allow;
    try {
      Page catalog = CatalogPage();
      Batch b(file_.PageCount());
      b.Put(kCatalogData, catalog);
      b.Earlier(kCatalogData, catalogPage_);
      file_.Write(b.pages(), b.earlier());
      catalogPage_ = catalog;
    } catch (...) {
      c.allowZeroLength = was;
      throw;
    }
    return;
  }
  throw JetError(kErrItemNotFound, "Item '" + column + "' not found in this collection.");
}

// The pointer leads into the table's own list, so later flag changes show through it; record sets
// take a copy.
const std::vector<Column>* JetDatabase::Columns(const std::string& table) const {
  return table_ && table_->name == table ? &table_->columns : nullptr;
}

uint32_t JetDatabase::RowCount(const std::string& table) const {
  return table_ && table_->name == table ? table_->rowCount : 0;
}

// Null passes in any column. Text is measured in stored bytes against the column's size, a memo
// has no length limit here, and an empty string needs allowZeroLength.
void JetDatabase::Validate(const Table& t, const std::vector<Cell>& cells) const {
  if (cells.size() != t.columns.size()) throw JetError(kErrInvalidOperation, "The row has another number of fields.");
  for (size_t i = 0; i < cells.size(); ++i) {
    const Column& c = t.columns[i];
    const Cell& cell = cells[i];
    if (cell.null || (c.type != ColType::Text && c.type != ColType::Memo)) continue;
    if (c.type == ColType::Text && cell.bytes.size() > c.size)
      throw JetError(kErrFieldTooSmall, "The field '" + c.name + "' is too small to accept the amount of data you attempted to add.");
    if (cell.bytes.empty() && !c.allowZeroLength)
      throw JetError(kErrZeroLength, "Field '" + t.name + "." + c.name + "' can't be a zero-length string.");
  }
}

// Returns what the row stores for a memo: the text itself up to 64 bytes, else a reference to one
// page, or to a chain of pages when it is longer than kOnePage. The pages only join the batch; the
// caller writes them.
std::string JetDatabase::MemoReference(Batch& batch, const std::string& bytes) {
  constexpr size_t kInlineMemo = 64;
  constexpr size_t kOnePage = kPageSize - kDataHeader - 2;
  constexpr size_t kChunk = kOnePage - 4;  // each chained row starts with the next row's pointer
  if (bytes.size() <= kInlineMemo) return MemoInline(bytes);
  const auto length = static_cast<uint32_t>(bytes.size());
  if (bytes.size() <= kOnePage) {
    uint32_t no = batch.Allocate();
    DataPage p = DataPage::LongValues();
    p.Add(bytes);
    batch.Put(no, p.bytes());
    return MemoOnOnePage(length, no << 8);
  }
  // Rounds up: 2 * kChunk + 1 bytes need 3 pages.
  const size_t chunks = (bytes.size() + kChunk - 1) / kChunk;
  std::vector<uint32_t> pages;
  // All numbers are drawn before a page is built, since each row begins with the pointer to the
  // one after it.
  for (size_t i = 0; i < chunks; ++i) pages.push_back(batch.Allocate());
  for (size_t i = 0; i < chunks; ++i) {
    // The page number shifted by 8 points to row 0 of that page, so page 9 gives 0x900; a zero
    // ends the chain.
    uint32_t next = i + 1 < chunks ? pages[i + 1] << 8 : 0;
    DataPage p = DataPage::LongValues();
    p.Add(Bytes32(next) + bytes.substr(i * kChunk, kChunk));
    batch.Put(pages[i], p.bytes());
  }
  return MemoOnPages(length, pages[0] << 8);
}

void JetDatabase::AppendRow(const std::string& table, const std::vector<Cell>& cells) {
  if (!table_ || table_->name != table) throw JetError(kErrItemNotFound, "Item '" + table + "' not found in this collection.");
  Table& t = *table_;
  Validate(t, cells);
  Batch b(file_.PageCount());
  std::vector<Cell> stored = cells;
  // Memos are replaced after Validate has seen their full text and before the row is encoded, so a
  // long memo adds only its reference to the row's size.
  for (size_t i = 0; i < stored.size(); ++i)
    if (t.columns[i].type == ColType::Memo && !stored[i].null) stored[i].bytes = MemoReference(b, stored[i].bytes);
  std::string row = EncodeRow(t.columns, stored);
  if (row.size() > static_cast<size_t>(kMaxRowBytes)) throw JetError(kErrRecordTooLarge, "Record is too large.");

  // Memo pages in the batch rule out the short way, since they have to be written together with
  // the row that refers to them.
  if (b.pages().empty() && !t.dataPages.empty() && t.current.Fits(row.size())) {
    AppendInPlace(t, row);
    return;
  }
  // What to put back in memory when the write fails.
  const size_t pagesBefore = t.dataPages.size(), mapsBefore = t.mapPages.size();
  const DataPage currentBefore = t.current;
  const Page definitionBefore = t.definition;
  try {
    // Only the last data page is tried; room left on earlier pages is not used again.
    bool fresh = t.dataPages.empty() || !t.current.Fits(row.size());
    if (fresh) {
      t.current = DataPage(kTableDefinition);
      t.dataPages.push_back(b.Allocate());
    } else {
      b.Earlier(t.dataPages.back(), currentBefore.bytes());
    }
    t.current.Add(row);
    b.Put(t.dataPages.back(), t.current.bytes());
    if (fresh) {
      // The new page joins the table's usage map, type 1 once past type 0's reach.
      uint32_t newest = t.dataPages.back();
      // Once map pages exist the table stays with them. New ones are added until they reach the
      // newest data page, drawn from the same batch.
      if (newest >= static_cast<uint32_t>(kMapPagesPerType0) || !t.mapPages.empty()) {
        while (t.mapPages.size() < MapPagesFor(newest)) t.mapPages.push_back(b.Allocate());
        for (uint32_t i = 0; i < t.mapPages.size(); ++i) {
          // Only map pages created now, or the one covering the newest data page, are written.
          bool touched = i >= mapsBefore || i == newest / kPagesPerMapPage;
          if (touched) b.Put(t.mapPages[i], UsageMapPage(t.dataPages, i));
          // The list without its last entry, the page just added, rebuilds the map as it stood
          // before.
          if (touched && i < mapsBefore) b.Earlier(t.mapPages[i], UsageMapPage({t.dataPages.begin(), t.dataPages.end() - 1}, i));
        }
      }
      // Must follow the changes to dataPages and mapPages, which MapsPage reads.
      Page maps = MapsPage();
      b.Put(kMapsPage, maps);
      b.Earlier(kMapsPage, mapsPage_);
    }
    // The count in the definition goes up before the write, but rowCount itself only afterwards,
    // so the catch block has no count to undo.
    Put32(t.definition, kRowCountAt, t.rowCount + 1);
    b.Put(kTableDefinition, t.definition);
    b.Earlier(kTableDefinition, definitionBefore);
    file_.Write(b.pages(), b.earlier());
    if (fresh) mapsPage_ = b.pages().at(kMapsPage);
    ++t.rowCount;
  } catch (...) {
    // Both lists only grow in the try block, so cutting them to their old length restores them.
    t.dataPages.resize(pagesBefore);
    t.mapPages.resize(mapsBefore);
    t.current = currentBefore;
    t.definition = definitionBefore;
    throw;
  }
}

// The common case: the row joins the current data page and only that page
// and the row count change; both are written from memory, without copies.
void JetDatabase::AppendInPlace(Table& t, const std::string& row) {
  const uint32_t page = t.dataPages.back();
  t.current.Add(row);
  Put32(t.definition, kRowCountAt, t.rowCount + 1);
  int err = 0;
  const Page& data = t.current.bytes();
  // The row goes first and the count second; if the row's patch fails, the count on file is not
  // touched.
  bool ok = file_.Patch(page, 0, data.data(), data.size(), &err) &&
            file_.Patch(kTableDefinition, kRowCountAt, t.definition.data() + kRowCountAt, 4, &err);
  if (ok) {
    ++t.rowCount;
    return;
  }
  // Memory is put back first, because the two patches below write the restored pages from it.
  t.current.RemoveLast();
  Put32(t.definition, kRowCountAt, t.rowCount);
  // Errors while restoring go to a separate variable, so Fail gets the error that stopped the
  // append.
  int ignored = 0;
  file_.Patch(page, 0, t.current.bytes().data(), kPageSize, &ignored);
  file_.Patch(kTableDefinition, 0, t.definition.data(), kPageSize, &ignored);
  file_.Fail(err);
}

}  // namespace jet
