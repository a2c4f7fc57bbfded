// Databases, table definitions and fields.
#include <algorithm>
#include <cctype>

#include "platform/dao/dao.h"
#include "platform/dao/dao_state.h"

using namespace dao_detail;

namespace {

// A closed database, or a handle that was never bound, ends here as DAO error 3420.
[[noreturn]] void Closed() { Raise(3420, "Object invalid or no longer set."); }

// The cases list the field types a caller can ask for; other numbers raise 3259. No return follows
// the switch because Raise never comes back.
jet::ColType JetType(LONG type) {
  switch (type) {
    case dbBoolean: return jet::ColType::Bool;
    case dbInteger: return jet::ColType::Int;
    case dbLong: return jet::ColType::Long;
    case dbSingle: return jet::ColType::Float;
    case dbDate: return jet::ColType::DateTime;
    case dbText: return jet::ColType::Text;
    case dbMemo: return jet::ColType::Memo;
    default: Raise(3259, "Invalid field data type.");
  }
}

}  // namespace

// The handle and its TableDefs share one state, so closing the database through one copy of the
// handle also shows in the others and in their TableDefs.
void CdbDatabase::Bind(std::shared_ptr<DatabaseState> state) {
  state_ = state;
  TableDefs.db_ = std::move(state);
}

bool CdbDatabase::IsOpen() const { return state_ && state_->file; }

// The file is dropped from the shared state while the state itself lives on, so open record sets
// find a null file instead of a dangling one. A second call does nothing.
void CdbDatabase::Close() {
  if (state_ && state_->file) state_->file->Close();
  if (state_) state_->file.reset();
}

CdbTableDef CdbDatabase::CreateTableDef(const char* name, LONG) {
  if (!IsOpen()) Closed();
  auto t = std::make_shared<TableDefState>();
  t->name = name ? name : "";
  // The link back to the database is weak: a table definition does not keep the database state
  // alive.
  t->db = state_;
  CdbTableDef def;
  def.Bind(t);
  return def;
}

void CdbTableDef::Bind(std::shared_ptr<TableDefState> state) {
  state_ = state;
  Fields.table_ = std::move(state);
}

CdbField CdbTableDef::CreateField(const char* name, LONG type, LONG size) {
  if (!state_) Closed();
  jet::Column c;
  c.name = name ? name : "";
  c.type = JetType(type);
  if (c.name.empty() || c.name.size() > 64) Raise(3125, "'" + c.name + "' is not a valid name.");
  if (c.type == jet::ColType::Text) {
    // A Text size left out becomes 50. The range check makes the cast to 16 bits lossless.
    if (size == DAO_DEFAULT) size = 50;
    if (size < 1 || size > 255) Raise(3001, "Invalid argument: a Text field holds 1 to 255 bytes.");
    c.size = static_cast<uint16_t>(size);
  } else {
    // Other types have their own width; a memo's size is not kept.
    c.size = static_cast<uint16_t>(jet::FixedWidth(c.type));
  }
  auto f = std::make_shared<FieldState>();
  f->column = c;
  // The owner is held weakly because the table holds its fields strongly; two strong links would
  // form a cycle that is never freed.
  f->owner = state_;
  CdbField field;
  field.state_ = f;
  return field;
}

void CdbFields::Append(CdbField& field) {
  if (!table_ || !field.state_) Closed();
  // CreateTable got a copy of the columns, so a field added later would never reach the file.
  if (table_->appended) Raise(jet::kErrInvalidOperation, "The table's fields cannot change once it is appended.");
  // Names are compared byte by byte, so "Name" and "name" count as two fields.
  for (const auto& f : table_->fields)
    if (f->column.name == field.state_->column.name)
      Raise(3191, "Cannot define field '" + f->column.name + "' more than once.");
  table_->fields.push_back(field.state_);
}

LONG CdbFields::GetCount() const { return table_ ? static_cast<LONG>(table_->fields.size()) : 0; }

// The handle returned shares the field's state, so SetAllowZeroLength through it changes the
// table's own field.
CdbField CdbFields::operator[](const char* name) const {
  if (table_)
    for (const auto& f : table_->fields)
      if (f->column.name == name) {
        CdbField r;
        r.state_ = f;
        return r;
      }
  Raise(jet::kErrItemNotFound, std::string("Item '") + (name ? name : "") + "' not found in this collection.");
}

void CdbTableDefs::Append(CdbTableDef& table) {
  if (!db_ || !db_->file || !table.state_) Closed();
  TableDefState& t = *table.state_;
  if (t.appended) Raise(jet::kErrTableExists, "Table '" + t.name + "' already exists.");
  std::vector<jet::Column> cols;
  for (const auto& f : t.fields) cols.push_back(f->column);
  Guard([&] { db_->file->CreateTable(t.name, cols); });
  // Set only once the file has taken the table, so after a failed append the fields can still be
  // added to and the append tried again.
  t.appended = true;
}

void CdbField::SetAllowZeroLength(BOOL allow) {
  if (!state_) Closed();
  state_->column.allowZeroLength = allow != FALSE;
  auto table = state_->owner.lock();
  // Before the append the flag only has to sit in the column, which CdbTableDefs::Append copies;
  // afterwards the file must be changed as well.
  if (!table || !table->appended) return;
  auto db = table->db.lock();
  if (!db || !db->file) Closed();
  Guard([&] { db->file->SetAllowZeroLength(table->name, state_->column.name, allow != FALSE); });
}

BOOL CdbField::GetAllowZeroLength() const { return state_ && state_->column.allowZeroLength ? TRUE : FALSE; }

std::string CdbField::GetName() const { return state_ ? state_->column.name : std::string(); }
