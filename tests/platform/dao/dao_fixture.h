// A scratch folder for report files, removed after each test.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>
#include <string>

#include "platform/dao/dao.h"
#include "platform/dao/disk_space.h"
#include "platform/dao/jet_row.h"

namespace dao_test {

// Gives each test a temporary folder and a DAO engine, and decodes the rows of a finished file
// without going through the DAO classes. ReadRows loads the whole file, has ReadColumns parse the
// definition on page 4, and passes the bytes of each row to jet::DecodeRow. It therefore sees only
// the table defined on that page.
class DaoFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/dao_test_XXXXXX";
    // mkdtemp fills in the X characters in place, so it needs a writable array. dir_ keeps a copy
    // because the array ends with SetUp.
    dir_ = ::mkdtemp(tmpl);
    dao::SetDiskSpaceBudget(-1);
  }
  void TearDown() override {
    dao::SetDiskSpaceBudget(-1);
    std::filesystem::remove_all(dir_);
  }
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }

  CdbDatabase Create(const std::string& name) {
    CdbWorkspace ws = engine_.CreateWorkspace("UserWorkspace", "Admin", "");
    return ws.CreateDatabase(Path(name).c_str(), dbLangGeneral, dbVersion30);
  }

  // The user table's rows as the writer's own decoder reads them: every data
  // page that the table's definition (page 4) owns, in page order.
  static std::vector<std::vector<jet::Cell>> ReadRows(const std::string& file);

  std::string dir_;
  CdbDBEngine engine_;
};

// Declared ahead because ReadRows calls it before its definition.
std::vector<jet::Column> ReadColumns(const std::string& tdef);

inline std::vector<std::vector<jet::Cell>> DaoFolder::ReadRows(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<jet::Column> cols = ReadColumns(all.substr(4 * jet::kPageSize, jet::kPageSize));
  std::vector<std::vector<jet::Cell>> rows;
  // A partial page at the end of the file is left out.
  for (size_t at = 0; at + jet::kPageSize <= all.size(); at += jet::kPageSize) {
    std::string page = all.substr(at, jet::kPageSize);
    // Byte 0 is the page type, 1 for data, and offset 4 holds the page number of the owning
    // definition.
    if (page[0] != 1 || jet::Get32(page, 4) != 4) continue;
    int n = jet::Get16(page, 8);
    for (int r = 0; r < n; ++r) {
      // Rows are packed from the end of the page downwards, so a row ends where the one before it
      // starts. With offsets 2000 and 1950, row 0 takes bytes 2000 to 2047 and row 1 takes 1950 to
      // 1999.
      int from = jet::Get16(page, 10 + 2 * r), to = r == 0 ? jet::kPageSize : jet::Get16(page, 8 + 2 * r);
      rows.push_back(jet::DecodeRow(cols, page.substr(static_cast<size_t>(from), static_cast<size_t>(to - from))));
    }
  }
  return rows;
}

// Columns from a definition page: type, variable index and fixed offset.
inline std::vector<jet::Column> ReadColumns(const std::string& tdef) {
  int n = jet::Get16(tdef, 25);
  std::vector<jet::Column> cols;
  for (int i = 0; i < n; ++i) {
    // Column entries are 18 bytes each from byte 43, so the third starts at 79.
    std::string e = tdef.substr(43 + 18 * static_cast<size_t>(i), 18);
    jet::Column c;
    c.type = static_cast<jet::ColType>(e[0]);
    c.varIndex = jet::Get16(e, 3);
    c.fixedOffset = jet::Get16(e, 14);
    c.size = jet::Get16(e, 16);
    cols.push_back(c);
  }
  return cols;
}

}  // namespace dao_test
