// What the DAO handles share: the open file and the definitions being built.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/dao/jet_database.h"
#include "platform/dao/jet_error.h"

namespace dao_detail {

struct DatabaseState {
  std::unique_ptr<jet::JetDatabase> file;
};

struct FieldState {
  jet::Column column;
  std::weak_ptr<TableDefState> owner;
};

struct TableDefState {
  std::string name;
  std::vector<std::shared_ptr<FieldState>> fields;
  std::weak_ptr<DatabaseState> db;
  bool appended = false;
};

struct RecordsetState {
  std::shared_ptr<DatabaseState> db;
  std::string table;
  std::vector<jet::Column> columns;
  std::vector<jet::Cell> edit;
  bool adding = false;
  bool open = true;
};

// Records the description for CdbLastOLEError and throws CdbException.
[[noreturn]] void Raise(int number, const std::string& description);
// Runs a writer call, turning its JetError into a CdbException.
template <class F>
auto Guard(F&& f) -> decltype(f()) {
  try {
    return f();
  } catch (const jet::JetError& e) {
    Raise(e.number(), e.what());
  }
}

}  // namespace dao_detail
