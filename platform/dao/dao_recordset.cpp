// The record set the reports append their rows through.
#include <cctype>
#include <cstring>

#include "platform/dao/dao.h"
#include "platform/dao/dao_state.h"
#include "platform/dao/jet_text.h"

using namespace dao_detail;

namespace {

[[noreturn]] void Closed() { Raise(3420, "Object invalid or no longer set."); }

// The table named by "SELECT * FROM name" (letter case of the words ignored,
// the name may stand in brackets); empty when the text is not of that form.
std::string TableOf(const std::string& sql) {
  static const char kHead[] = "select * from ";
  // The terminating zero is not counted, which leaves 14 characters to match.
  const size_t n = sizeof kHead - 1;
  if (sql.size() <= n) return {};
  for (size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(sql[i])) != kHead[i]) return {};
  std::string name = sql.substr(n);
  while (!name.empty() && (name.back() == ' ' || name.back() == ';')) name.pop_back();
  // The loop above has already cut spaces and semicolons, so "SELECT * FROM [Items];" arrives as
  // "[Items]" and yields "Items". "[]" yields an empty name, which OpenRecordset reports as not
  // found.
  if (name.size() >= 2 && name.front() == '[' && name.back() == ']') name = name.substr(1, name.size() - 2);
  return name;
}

[[noreturn]] void Mismatch(const jet::Column& c) {
  Raise(jet::kErrConversion, "Data type conversion error in field '" + c.name + "'.");
}

// Copies a value's bytes as they lie in memory; callers pass the width of the column type: 2, 4 or
// 8.
std::string Raw(const void* p, size_t n) { return std::string(static_cast<const char*>(p), n); }

jet::Cell ToCell(const jet::Column& c, const VARIANT* value) {
  // A variant that refers to another variant is followed, through several levels if need be, until
  // a plain value or a null pointer stops the loop.
  Variant v(*value);
  while (v.vt == (VT_VARIANT | VT_BYREF) && v.pvarVal) v = Variant(*v.pvarVal);
  // A yes/no column takes false where other types take null, the same value AddNew gives it.
  if (v.vt == VT_EMPTY || v.vt == VT_NULL) return c.type == jet::ColType::Bool ? jet::Cell::Bool(false) : jet::Cell::Null();
  switch (c.type) {
    case jet::ColType::Text:
    case jet::ColType::Memo: {
      std::string s;
      if (!v.ToString(&s)) Mismatch(c);
      // The text is converted before it is stored, so the writer's length check counts code page
      // 936 bytes: a Chinese character takes two, and a 50-byte field holds 25 of them.
      return jet::Cell::Of(jet::ToCodePage936(s));
    }
    case jet::ColType::Bool: {
      bool b = false;
      if (!v.ToBool(&b)) Mismatch(c);
      return jet::Cell::Bool(b);
    }
    case jet::ColType::Int: {
      SHORT s = 0;
      if (!v.ToShort(&s)) Mismatch(c);
      return jet::Cell::Of(Raw(&s, 2));
    }
    case jet::ColType::Long: {
      LONG l = 0;
      if (!v.ToLong(&l)) Mismatch(c);
      return jet::Cell::Of(Raw(&l, 4));
    }
    case jet::ColType::Float: {
      double d = 0;
      if (!v.ToDouble(&d)) Mismatch(c);
      // Narrowing keeps about seven significant digits of the double.
      float f = static_cast<float>(d);
      return jet::Cell::Of(Raw(&f, 4));
    }
    case jet::ColType::DateTime: {
      DATE d = 0;
      if (!v.ToDate(&d)) Mismatch(c);
      return jet::Cell::Of(Raw(&d, 8));
    }
    default: Mismatch(c);
  }
}

}  // namespace

CdbRecordset CdbDatabase::OpenRecordset(const char* sql, LONG, LONG, LONG) {
  if (!IsOpen()) Closed();
  std::string table = TableOf(sql ? sql : "");
  // The table must already be appended to the file; an empty name from TableOf is not looked up
  // and fails the same way.
  const std::vector<jet::Column>* cols = table.empty() ? nullptr : state_->file->Columns(table);
  if (!cols) Raise(3078, std::string("Cannot find the input table or query '") + (sql ? sql : "") + "'.");
  auto rs = std::make_shared<RecordsetState>();
  rs->db = state_;
  rs->table = table;
  rs->columns = *cols;
  CdbRecordset r;
  r.state_ = rs;
  return r;
}

void CdbRecordset::AddNew() {
  if (!state_ || !state_->open || !state_->db->file) Closed();
  // The permissions may have changed since the set was opened.
  state_->columns = *state_->db->file->Columns(state_->table);
  // Starts a blank row with one cell per column, in column order. A row begun earlier but not yet
  // passed to Update is dropped.
  state_->edit.assign(state_->columns.size(), jet::Cell::Null());
  for (size_t i = 0; i < state_->columns.size(); ++i)
    if (state_->columns[i].type == jet::ColType::Bool) state_->edit[i] = jet::Cell::Bool(false);
  state_->adding = true;
}

void CdbRecordset::SetField(const char* name, const VARIANT* value) {
  if (!state_ || !state_->open) Closed();
  if (!state_->adding) Raise(jet::kErrNoAddNew, "Update or CancelUpdate without AddNew or Edit.");
  for (size_t i = 0; i < state_->columns.size(); ++i)
    if (state_->columns[i].name == name) {
      // ToCell throws before the assignment, so a value that cannot be converted leaves the cell
      // as it was. Setting a field twice keeps the later value.
      state_->edit[i] = ToCell(state_->columns[i], value);
      return;
    }
  Raise(jet::kErrItemNotFound, std::string("Item '") + (name ? name : "") + "' not found in this collection.");
}

void CdbRecordset::Update(int, BOOL) {
  if (!state_ || !state_->open || !state_->db->file) Closed();
  if (!state_->adding) Raise(jet::kErrNoAddNew, "Update or CancelUpdate without AddNew or Edit.");
  // A failed update keeps the edit, as the caller may mend it and retry.
  Guard([&] { state_->db->file->AppendRow(state_->table, state_->edit); });
  // Each row needs its own AddNew; a second Update without one raises an error.
  state_->adding = false;
}

// Ends this record set for every copy of its handle, as they share the state, but leaves the
// database file open. A row not yet written by Update is lost.
void CdbRecordset::Close() {
  if (state_) {
    state_->open = false;
    state_->adding = false;
  }
}

// Counts the rows in the file, not a pending one. It still answers after the set is closed, and
// gives 0 once the database is closed.
LONG CdbRecordset::GetRecordCount() const {
  return state_ && state_->db->file ? static_cast<LONG>(state_->db->file->RowCount(state_->table)) : 0;
}
