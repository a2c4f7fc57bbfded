/*
 * Each page kind is built in memory as a zero-filled string of kPageSize bytes, with numbers
 * stored low byte first; nothing here touches the file. Fixed layouts are filled in one go, while
 * a DataPage grows: rows stack down from the end of the page and their offsets climb up from the
 * header until the two would meet. Usage maps, property blocks and memo references are byte
 * strings that the caller stores in rows.
 */
#include "platform/dao/jet_pages.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "platform/dao/jet_error.h"

namespace jet {
namespace {

constexpr uint16_t kSortGeneral = 0x0409;
constexpr uint16_t kCodePage = 936;

// RC4 over the header's block with the file format's fixed key.
void MaskHeader(Page& p) {
  const uint8_t key[4] = {0xC7, 0xDA, 0x39, 0x6B};
  uint8_t s[256];
  for (int i = 0; i < 256; ++i) s[i] = static_cast<uint8_t>(i);
  for (int i = 0, j = 0; i < 256; ++i) {
    j = (j + s[i] + key[i % 4]) & 0xFF;
    std::swap(s[i], s[j]);
  }
  // XORs the 126 bytes from 0x18 to 0x95 with the key stream, so a second pass would restore them.
  for (int n = 0, i = 0, j = 0; n < 126; ++n) {
    i = (i + 1) & 0xFF;
    j = (j + s[i]) & 0xFF;
    std::swap(s[i], s[j]);
    p[0x18 + n] = static_cast<char>(static_cast<uint8_t>(p[0x18 + n]) ^ s[(s[i] + s[j]) & 0xFF]);
  }
}

uint8_t ColumnFlags(const Column& c) {
  uint8_t flags = 0x02;  // may be null
  if (!IsVariable(c.type)) flags |= 0x01;
  return flags;
}

}  // namespace

Page HeaderPage() {
  Page p(kPageSize, '\0');
  p[1] = 0x01;
  const char sig[] = "Standard Jet DB";
  // sizeof counts the closing zero, so the signature fills bytes 4 to 19 and the version byte
  // follows at 0x14.
  p.replace(4, sizeof sig, sig, sizeof sig);
  p[0x14] = 0;  // Jet 3.0
  Put16(p, 0x3A, kSortGeneral);
  Put16(p, 0x3C, kCodePage);
  Put32(p, 0x3E, 0);
  // Must come after the sort order and code page are set, because both lie inside the masked
  // range.
  MaskHeader(p);
  return p;
}

// The body starts at byte 8 of the page, so the row count at body offset 4 lands at 12, which is
// kRowCountAt.
Page TableDefinitionPage(const TableDefinition& def) {
  const auto ncols = static_cast<uint16_t>(def.columns.size());
  std::string body;
  body += Bytes32(0);  // length, set below
  body += Bytes32(def.rowCount);
  body += Bytes32(0);  // next autonumber
  body += static_cast<char>(def.system ? 0x53 : 0x4E);
  body += Bytes16(ncols);
  body += Bytes16(static_cast<uint16_t>(VariableCount(def.columns)));
  body += Bytes16(ncols);
  body += Bytes32(0) + Bytes32(0);  // no indexes
  body += Bytes32(def.usedMapPointer) + Bytes32(def.freeMapPointer);
  for (uint16_t i = 0; i < ncols; ++i) {
    const Column& c = def.columns[i];
    std::string e(18, '\0');
    e[0] = static_cast<char>(c.type);
    Put16(e, 1, i);
    Put16(e, 3, IsVariable(c.type) ? c.varIndex : 0);
    Put16(e, 5, i);
    if (c.type == ColType::Text || c.type == ColType::Memo) {
      Put16(e, 7, kSortGeneral);
      Put16(e, 9, kCodePage);
    }
    e[13] = static_cast<char>(ColumnFlags(c));
    Put16(e, 14, IsVariable(c.type) ? 0 : c.fixedOffset);
    Put16(e, 16, c.type == ColType::Bool ? 0 : c.size);
    body += e;
  }
  // Names follow all the 18-byte entries, in the same column order, each behind a one-byte length.
  for (const Column& c : def.columns) {
    body += static_cast<char>(c.name.size());
    body += c.name;
  }
  body += Bytes16(0xFFFF);
  Page p(kPageSize, '\0');
  // Checked before the copy, since a longer body would make replace stretch the page past
  // kPageSize.
  if (body.size() + 8 > p.size())
    throw JetError(kErrRecordTooLarge, "The definition of the table does not fit on one page.");
  // Known only now; it counts the body with this field and the end mark, but not the page's first
  // 8 bytes.
  Put32(body, 0, static_cast<uint32_t>(body.size()));
  p[0] = 0x02;
  p[1] = 0x01;
  p[2] = 'V';
  p[3] = 'C';
  p.replace(8, body.size(), body);
  return p;
}

DataPage::DataPage(uint32_t owner) : page_(kPageSize, '\0') {
  page_[0] = 0x01;
  page_[1] = 0x01;
  Put32(page_, 4, owner);
  Put16(page_, 2, kPageSize - kDataHeader);
}

DataPage DataPage::LongValues() {
  DataPage p(0);
  p.page_.replace(4, 4, "LVAL");
  return p;
}

int DataPage::RowCount() const { return Get16(page_, 8); }

// Counts the two-byte offset the new row needs as well. An empty page takes 10 + 2 + 2036 = 2048
// bytes, hence kMaxRowBytes.
bool DataPage::Fits(size_t rowBytes) const {
  size_t taken = kDataHeader + 2 * (RowCount() + 1) + used_ + rowBytes;
  return taken <= static_cast<size_t>(kPageSize);
}

// The caller checks Fits first. On an empty page a 100-byte row starts at 1948 and leaves 1936
// bytes free; a 50-byte row after it starts at 1898.
int DataPage::Add(const std::string& row) {
  int n = RowCount();
  used_ += row.size();
  size_t at = kPageSize - used_;
  page_.replace(at, row.size(), row);
  Put16(page_, kDataHeader + 2 * n, static_cast<uint16_t>(at));
  Put16(page_, 8, static_cast<uint16_t>(n + 1));
  Put16(page_, 2, static_cast<uint16_t>(kPageSize - kDataHeader - 2 * (n + 1) - used_));
  return n;
}

void DataPage::RemoveLast() {
  int n = RowCount() - 1;
  size_t at = Get16(page_, kDataHeader + 2 * n);
  // A row ends where the one before it starts, and row 0 ends at the page's end. The page must
  // hold at least one row.
  size_t end = n == 0 ? kPageSize : Get16(page_, kDataHeader + 2 * (n - 1));
  used_ -= end - at;
  page_.replace(at, end - at, end - at, '\0');
  Put16(page_, kDataHeader + 2 * n, 0);
  Put16(page_, 8, static_cast<uint16_t>(n));
  Put16(page_, 2, static_cast<uint16_t>(kPageSize - kDataHeader - 2 * n - used_));
}

std::string UsageMapRow(const std::vector<uint32_t>& pages, const std::vector<uint32_t>& mapPages) {
  std::string row(kMapRowBytes, '\0');
  if (mapPages.empty()) {
    // Page 19 sets bit 3 of byte 7. The 128 bytes after the first five cover pages 0 to 1023, so a
    // higher page needs `mapPages`.
    for (uint32_t pg : pages) row[5 + pg / 8] = static_cast<char>(row[5 + pg / 8] | (1 << (pg % 8)));
    return row;
  }
  row[0] = 0x01;
  for (size_t i = 0; i < mapPages.size(); ++i) Put32(row, 1 + 4 * i, mapPages[i]);
  return row;
}

Page UsageMapPage(const std::vector<uint32_t>& pages, uint32_t index) {
  Page p(kPageSize, '\0');
  p[0] = 0x05;
  p[1] = 0x01;
  // Each map page covers 16352 pages: page 16360 belongs to index 1, as bit 0 of byte 5.
  const uint32_t from = index * kPagesPerMapPage, to = from + kPagesPerMapPage;
  for (uint32_t pg : pages) {
    if (pg < from || pg >= to) continue;
    uint32_t bit = pg - from;
    p[4 + bit / 8] = static_cast<char>(p[4 + bit / 8] | (1 << (bit % 8)));
  }
  return p;
}

uint32_t MapPagesFor(uint32_t maxPage) { return maxPage / kPagesPerMapPage + 1; }

std::string ColumnProperties(const std::vector<Column>& columns) {
  const std::string propName = "AllowZeroLength";
  // The explicit size keeps the zero byte that would otherwise end the literal.
  std::string out("KKD\0", 4);
  std::string names = Bytes16(static_cast<uint16_t>(propName.size())) + propName;
  out += Bytes32(static_cast<uint32_t>(6 + names.size())) + Bytes16(0x80) + names;
  for (const Column& c : columns) {
    // One entry: its length, DDL flag, Boolean type, name number 0, one byte.
    std::string entry = Bytes16(9) + std::string{1, 1} + Bytes16(0) + Bytes16(1);
    entry += static_cast<char>(c.allowZeroLength ? 0xFF : 0x00);
    std::string block = Bytes16(static_cast<uint16_t>(c.name.size())) + c.name + entry;
    // Lengths include their own four bytes. A two-letter name gives 2 + 2 + 9 bytes, so 17 here
    // and 23 in the enclosing block.
    block = Bytes32(static_cast<uint32_t>(4 + block.size())) + block;
    out += Bytes32(static_cast<uint32_t>(6 + block.size())) + Bytes16(0x01) + block;
  }
  return out;
}

std::string MemoInline(const std::string& bytes) {
  // The top two bits of the length word tell the three memo forms apart, so a length must stay
  // below 0x40000000.
  std::string h = Bytes32(0x80000000u | static_cast<uint32_t>(bytes.size())) + Bytes32(0) + Bytes32(0);
  return h + bytes;
}

std::string MemoOnOnePage(uint32_t length, uint32_t pointer) {
  return Bytes32(0x40000000u | length) + Bytes32(pointer) + Bytes32(0);
}

std::string MemoOnPages(uint32_t length, uint32_t first) { return Bytes32(length) + Bytes32(first) + Bytes32(0); }

double NowAsDate() {
  std::time_t t = std::time(nullptr);
  // 25569 is the number of days from 30 December 1899 to 1 January 1970; noon on 2 January 1970
  // gives 25570.5.
  return 25569.0 + static_cast<double>(t) / 86400.0;
}

}  // namespace jet
