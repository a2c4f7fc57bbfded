// The host's SQL record set over a database cursor. Writes go to the one
// table of a plain SELECT, keyed by SQLite's rowid, through bound parameters.
#include "hostapp/objects/host_recordset.h"

#include "hostapp/db/jet_sql.h"
#include "hostapp/objects/dispatch_util.h"
#include "hostapp/objects/field_name.h"
#include "hostapp/objects/host_objects.h"

namespace hostapp {

// Keeps the reason for LastError and hands the code back, so that a failing path is one return
// statement. Only Open clears the text: after a later call that succeeds, LastError still gives
// the older reason.
HRESULT HostRecordset::Fail(HRESULT hr, const std::string& why) {
  lastError_ = why;
  return hr;
}

HRESULT HostRecordset::SetOpenFlag(VARIANT_BOOL flag) {
  openFlag_ = flag != VARIANT_FALSE;
  return S_OK;
}

HRESULT HostRecordset::SetODBC(VARIANT_BOOL odbc) {
  odbc_ = odbc != VARIANT_FALSE;
  return S_OK;
}

// Only stored here; Open compares it with the path of the context's database, so it has to be set
// before Open.
HRESULT HostRecordset::SetDatabase(BSTR name) {
  databaseName_ = BstrToString(name);
  return S_OK;
}

// Read at two moments: Open looks for a writable table only when this is false, and BeginWrite
// checks it again. Turning it off after a read-only Open therefore does not make that record set
// writable; it must be opened again.
HRESULT HostRecordset::SetReadOnly(VARIANT_BOOL readOnly) {
  readOnly_ = readOnly != VARIANT_FALSE;
  return S_OK;
}

HRESULT HostRecordset::GetEOF(VARIANT_BOOL* eof) {
  // A set that is not open counts as at its end. A deleted current row does not, so a read loop
  // still goes on to MoveNext.
  if (!eof) return E_POINTER;
  *eof = cursor_ && !cursor_->AtEnd() ? VARIANT_FALSE : VARIANT_TRUE;
  return S_OK;
}

// The index answered is into keyColumns_, the columns of the table written to. It is not a column
// position in the cursor, whose SELECT may name fewer columns or order them otherwise.
int HostRecordset::KeyColumn(std::string_view name) const {
  const std::string_view column = WithoutTablePrefix(name);
  for (size_t i = 0; i < keyColumns_.size(); ++i)
    if (SameFieldName(keyColumns_[i].name, column)) return int(i);
  return -1;
}

const HostRecordset::PendingField* HostRecordset::Pending(size_t column) const {
  for (const PendingField& p : pending_)
    if (p.column == column) return &p;
  return nullptr;
}

// Reads by position or by name. A name is looked up first among the values being written, then in
// the cursor's row; a position goes to the cursor directly, so during an edit it still gives the
// row's value from before SetField.
HRESULT HostRecordset::GetField(VARIANT name, VARIANT* value) {
  if (!value) return E_POINTER;
  // Done before any check can fail, so the caller gets an empty variant and not stray memory on
  // each failure below.
  VariantInit(value);
  // A field chosen by its position in the result, counted from 0.
  if (name.vt == VT_I2 || name.vt == VT_I4) {
    const LONG index = name.vt == VT_I2 ? name.iVal : name.lVal;
    if (!cursor_) return Fail(E_FAIL, "the record set is not open");
    // With three columns, 0 to 2 pass; -1 and 3 are refused. The sign is tested before the cast to
    // an unsigned type.
    if (index < 0 || size_t(index) >= cursor_->ColumnCount())
      return Fail(E_INVALIDARG, "no column " + std::to_string(index));
    if (!OnRow()) return Fail(E_FAIL, "no current row");
    return cursor_->CopyValue(size_t(index), value);
  }
  std::string_view field;
  if (!FieldNameOf(name, &field)) return Fail(E_INVALIDARG, "field name is not a text");
  // While a row is being written its new values are read back.
  if (edit_ != EditMode::kNone) {
    const int k = KeyColumn(field);
    if (k >= 0) {
      // The copy is the value after conversion to the column's type, which may differ from what
      // the caller gave to SetField.
      if (const PendingField* p = Pending(size_t(k))) return VariantCopy(value, &p->value);
      // A new row has no stored values yet, so a table column not set so far reads as Null. In an
      // Edit the lookup goes on to the cursor and gives the current row's value.
      if (edit_ == EditMode::kAdd) {
        value->vt = VT_NULL;
        return S_OK;
      }
    }
  }
  if (!cursor_) return Fail(E_FAIL, "the record set is not open");
  const int i = cursor_->FindColumn(field);
  if (i < 0) return Fail(E_INVALIDARG, "no column " + std::string(field));
  if (!OnRow()) return Fail(E_FAIL, "no current row");
  return cursor_->CopyValue(size_t(i), value);
}

// Collects one value for Update; the database is not touched here. Fields are matched against the
// table's columns, so one that the SELECT left out can still be written.
HRESULT HostRecordset::SetField(VARIANT name, VARIANT value) {
  if (edit_ == EditMode::kNone) return Fail(E_FAIL, "SetField without AddNew or Edit");
  std::string field;
  if (!FieldNameOf(name, &field)) return Fail(E_INVALIDARG, "field name is not a text");
  const int k = KeyColumn(field);
  if (k < 0) return Fail(E_INVALIDARG, "no column " + field + " in " + keyTable_);
  Variant converted;
  // Converting now, and not in Update, lets the failure name the field at the call that gave the
  // bad value.
  HRESULT hr = ConvertForColumn(keyColumns_[size_t(k)].type, value, &converted);
  if (FAILED(hr)) {
    // The whole write is refused: Update will write nothing.
    mismatch_ = true;
    return Fail(hr, "value for " + field + " does not convert to " +
                        ColumnTypeWord(keyColumns_[size_t(k)].type));
  }
  // A second value for the same column replaces the first, so each column stands at most once in
  // the lists Update builds.
  for (PendingField& p : pending_) {
    if (p.column == size_t(k)) {
      p.value = std::move(converted);
      return S_OK;
    }
  }
  pending_.push_back({size_t(k), std::move(converted)});
  return S_OK;
}

// Closes what was open before checking anything, so a failed Open leaves the set closed and not on
// its former rows. The database must be named first through SetDatabase, and the text must pass
// the Jet translation.
HRESULT HostRecordset::Open(BSTR sqlText, VARIANT /*options*/) {
  const std::string sql = BstrToString(sqlText);
  ctx_->Trace("sql: " + sql);
  Close();
  lastError_.clear();
  ContactDb* db = ctx_->db;
  if (!db) return Fail(E_FAIL, "no contact database");
  // The texts must be equal character for character; a set whose database was never named fails
  // here unless the path is empty too.
  if (databaseName_ != db->Path()) return Fail(E_FAIL, "unknown database '" + databaseName_ + "'");
  std::string translated, why;
  // Run for its verdict and its message; the cursor below is given the Jet text, not this
  // translation.
  if (!TranslateJetSql(sql, &translated, &why)) return Fail(E_INVALIDARG, why);
  std::string table;
  // All three conditions must hold for the set to be writable. If one fails, the set still opens
  // for reading: keyTable_ stays empty from Close, and the columns are emptied to agree with it.
  if (!readOnly_ && FindSingleTable(sql, &table) && db->TableColumns(table, &keyColumns_))
    keyTable_ = table;
  else
    keyColumns_.clear();
  cursor_ = db->OpenCursor(sql, keyTable_, &why);
  if (!cursor_) {
    keyTable_.clear();
    keyColumns_.clear();
    return Fail(E_FAIL, why);
  }
  return S_OK;
}

// The mode, the collected values and the mismatch mark belong to one edit and are reset together;
// a mark left behind would make the next Update refuse good values.
void HostRecordset::EndEdit() {
  edit_ = EditMode::kNone;
  pending_.clear();
  mismatch_ = false;
}

// Drops the cursor and all that depends on it, but keeps the database name, the flags and the last
// error, so the set can be opened again without being set up anew. Closing a closed set succeeds.
HRESULT HostRecordset::Close() {
  EndEdit();
  cursor_.reset();
  keyTable_.clear();
  keyColumns_.clear();
  deleted_ = false;
  return S_OK;
}

HRESULT HostRecordset::MoveNext() {
  // Tests the cursor and not OnRow, because a deleted row must still be left by MoveNext.
  if (!cursor_ || cursor_->AtEnd()) return Fail(E_FAIL, "no current row");
  EndEdit();  // an edit not updated is dropped, as on leaving a row
  // The mark belongs to the row being left; if it stayed, the next row could not be read or
  // edited.
  deleted_ = false;
  std::string why;
  if (!cursor_->Next(&why)) return Fail(E_FAIL, why);
  return S_OK;
}

// The common gate of AddNew, Edit and Delete. It changes no edit state, so when it refuses, an
// edit already begun keeps its values.
HRESULT HostRecordset::BeginWrite() {
  if (!cursor_) return Fail(E_FAIL, "the record set is not open");
  if (readOnly_) return Fail(E_ACCESSDENIED, "the record set is read-only");
  if (keyTable_.empty()) return Fail(E_FAIL, "the query does not read one table");
  // Rows still to be read are taken now, so that writing cannot disturb them.
  std::string why;
  if (!cursor_->Materialize(&why)) return Fail(E_FAIL, why);
  return S_OK;
}

// Needs no current row, so a row can be added to an empty result or after the last one. An edit
// already begun is dropped without being written.
HRESULT HostRecordset::AddNew() {
  HRESULT hr = BeginWrite();
  if (FAILED(hr)) return hr;
  EndEdit();
  edit_ = EditMode::kAdd;
  return S_OK;
}

HRESULT HostRecordset::Edit() {
  HRESULT hr = BeginWrite();
  if (FAILED(hr)) return hr;
  // Update finds the row to write by the cursor's row id, so an edit cannot begin past the end or
  // on a deleted row.
  if (!OnRow()) return Fail(E_FAIL, "no current row");
  EndEdit();
  edit_ = EditMode::kEdit;
  return S_OK;
}

// Writes the collected values as one insert or one update. Once an edit was begun it ends here
// whatever the outcome, so after a failure the caller must start again with AddNew or Edit.
HRESULT HostRecordset::Update(SHORT* result) {
  if (result) *result = 0;
  if (edit_ == EditMode::kNone) return Fail(E_FAIL, "Update without AddNew or Edit");
  // One failed conversion spoils the whole edit, even if a good value for the same field followed:
  // SetField sets the mark and does not take it back.
  if (mismatch_) {
    EndEdit();
    return Fail(DISP_E_TYPEMISMATCH, "a field value did not convert; nothing written");
  }
  // The two lists run in step: values[i] belongs to the column names[i].
  std::vector<std::string> names;
  std::vector<Variant> values;
  for (const PendingField& p : pending_) {
    names.push_back(keyColumns_[p.column].name);
    values.push_back(p.value);
  }
  ContactDb* db = ctx_->db;
  std::string why;
  bool written;
  if (!db) {
    written = false;
    why = "no contact database";
  } else if (edit_ == EditMode::kAdd) {
    // The new row's id is not kept, and the cursor stays where it was: GetField after Update reads
    // the row that was current before AddNew.
    int64_t rowId = 0;
    written = db->InsertRow(keyTable_, names, values, &rowId, &why);
  } else {
    written = db->UpdateRow(keyTable_, cursor_->RowId(), names, values, &why);
    // A statement that ran but changed no row means that the row is gone, for instance deleted
    // elsewhere since it was read. With no field set the count is not consulted.
    if (written && !names.empty() && db->LastChanges() == 0) {
      written = false;
      why = "the row no longer exists";
    }
    // The current row shows what was written.
    if (written) {
      for (size_t i = 0; i < names.size(); ++i) {
        // A written column need not be in the SELECT: for a query of FirstName alone, a written
        // Company gives -1 here and is skipped.
        const int c = cursor_->FindColumn(names[i]);
        if (c >= 0) cursor_->SetValue(size_t(c), values[i]);
      }
    }
  }
  EndEdit();
  if (!written) return Fail(E_FAIL, why);
  if (result) *result = 1;
  return S_OK;
}

// Succeeds when no edit is under way too. The cursor does not move, so after an Edit the stored
// values are read again.
HRESULT HostRecordset::CancelUpdate() {
  EndEdit();
  return S_OK;
}

// Deletes by row id at once, without an Update. An edit under way on the row is dropped first.
HRESULT HostRecordset::Delete() {
  HRESULT hr = BeginWrite();
  if (FAILED(hr)) return hr;
  if (!OnRow()) return Fail(E_FAIL, "no current row");
  EndEdit();
  std::string why;
  // With no database the call is skipped and why stays empty, which is how the message below tells
  // the two failures apart.
  if (!ctx_->db || !ctx_->db->DeleteRow(keyTable_, cursor_->RowId(), &why))
    return Fail(E_FAIL, why.empty() ? "no contact database" : why);
  // The cursor stays on the deleted row: GetField, Edit and a second Delete report no current row
  // until MoveNext, while GetEOF still answers false.
  deleted_ = true;
  return S_OK;
}

const DispatchTable<HostRecordset>& HostRecordset::Dispatch() {
  using Self = HostRecordset;
  static const DispatchTable<Self> table{
      Method<Self>(1, "SetOpenFlag",
                   [](Self& s, const DispArgs& a, Variant*) {
                     bool f = false;
                     HRESULT hr = a.GetBool(0, &f);
                     return FAILED(hr) ? hr : s.SetOpenFlag(f ? VARIANT_TRUE : VARIANT_FALSE);
                   }),
      Method<Self>(2, "SetODBC",
                   [](Self& s, const DispArgs& a, Variant*) {
                     bool f = false;
                     HRESULT hr = a.GetBool(0, &f);
                     return FAILED(hr) ? hr : s.SetODBC(f ? VARIANT_TRUE : VARIANT_FALSE);
                   }),
      Method<Self>(3, "SetDatabase",
                   [](Self& s, const DispArgs& a, Variant*) {
                     Bstr name;
                     HRESULT hr = ArgBstr(a, 0, &name);
                     return FAILED(hr) ? hr : s.SetDatabase(name.Get());
                   }),
      Method<Self>(4, "SetReadOnly",
                   [](Self& s, const DispArgs& a, Variant*) {
                     bool f = false;
                     HRESULT hr = a.GetBool(0, &f);
                     return FAILED(hr) ? hr : s.SetReadOnly(f ? VARIANT_TRUE : VARIANT_FALSE);
                   }),
      Getter<Self>(5, "GetEOF",
                   [](Self& s, const DispArgs&, Variant* r) {
                     VARIANT_BOOL eof = VARIANT_TRUE;
                     HRESULT hr = s.GetEOF(&eof);
                     if (SUCCEEDED(hr)) *r = Variant::Bool(eof != VARIANT_FALSE);
                     return hr;
                   }),
      Method<Self>(6, "GetField",
                   [](Self& s, const DispArgs& a, Variant* r) {
                     VARIANT v;
                     // The variant needs no initial value, since GetField initializes it before
                     // anything else. The argument is passed on unconverted, because a number and
                     // a text choose the field in different ways.
                     HRESULT hr = s.GetField(ArgOrMissing(a, 0), &v);
                     if (SUCCEEDED(hr)) *r = Variant::Adopt(&v);
                     return hr;
                   }),
      Method<Self>(7, "SetField",
                   [](Self& s, const DispArgs& a, Variant*) {
                     return s.SetField(ArgOrMissing(a, 0), ArgOrMissing(a, 1));
                   }),
      Method<Self>(8, "Open",
                   [](Self& s, const DispArgs& a, Variant*) {
                     Bstr sql;
                     HRESULT hr = ArgBstr(a, 0, &sql);
                     return FAILED(hr) ? hr : s.Open(sql.Get(), ArgOrMissing(a, 1));
                   }),
      Method<Self>(9, "Close", [](Self& s, const DispArgs&, Variant*) { return s.Close(); }),
      Method<Self>(10, "MoveNext", [](Self& s, const DispArgs&, Variant*) { return s.MoveNext(); }),
      Method<Self>(11, "AddNew", [](Self& s, const DispArgs&, Variant*) { return s.AddNew(); }),
      Method<Self>(12, "Edit", [](Self& s, const DispArgs&, Variant*) { return s.Edit(); }),
      Method<Self>(13, "Update",
                   [](Self& s, const DispArgs&, Variant* r) {
                     SHORT result = 0;
                     HRESULT hr = s.Update(&result);
                     if (SUCCEEDED(hr)) *r = Variant(result);
                     return hr;
                   }),
      Method<Self>(14, "CancelUpdate",
                   [](Self& s, const DispArgs&, Variant*) { return s.CancelUpdate(); }),
      Method<Self>(15, "Delete", [](Self& s, const DispArgs&, Variant*) { return s.Delete(); }),
      Getter<Self>(16, "LastError",
                   [](Self& s, const DispArgs&, Variant* r) {
                     *r = Variant(s.LastError());
                     return S_OK;
                   }),
  };
  return table;
}

ComPtr<IHostRecordset> CreateHostRecordset(HostContext* ctx) {
  return ComPtr<IHostRecordset>::Adopt(new HostRecordset(ctx));
}

std::string RecordsetLastError(IHostRecordset* recordset) {
  // Only record sets of this host know their last error.
  auto* own = dynamic_cast<HostRecordset*>(recordset);
  // A null pointer or another implementation of the interface fails the cast and gives an empty
  // text.
  return own ? own->LastError() : std::string();
}

}  // namespace hostapp
