// The host's SQL record set: one Jet SELECT, read row by row, and the
// current row of a single-table SELECT written back.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "hostapp/db/contact_db.h"
#include "hostapp/host_context.h"

namespace hostapp {

class HostRecordset : public DispatchObject<HostRecordset, IHostRecordset> {
 public:
  explicit HostRecordset(HostContext* ctx) : ctx_(ctx) {}
  static const DispatchTable<HostRecordset>& Dispatch();

  HRESULT SetOpenFlag(VARIANT_BOOL flag) override;
  HRESULT SetODBC(VARIANT_BOOL odbc) override;
  HRESULT SetDatabase(BSTR name) override;
  HRESULT SetReadOnly(VARIANT_BOOL readOnly) override;
  HRESULT GetEOF(VARIANT_BOOL* eof) override;
  HRESULT GetField(VARIANT name, VARIANT* value) override;
  HRESULT SetField(VARIANT name, VARIANT value) override;
  HRESULT Open(BSTR sql, VARIANT options) override;
  HRESULT Close() override;
  HRESULT MoveNext() override;
  HRESULT AddNew() override;
  HRESULT Edit() override;
  HRESULT Update(SHORT* result) override;
  HRESULT CancelUpdate() override;
  HRESULT Delete() override;

  const std::string& LastError() const { return lastError_; }
  // Rows arrived on since Open, counting the current one.
  int64_t RowsRead() const { return cursor_ ? cursor_->RowsRead() : 0; }

 private:
  enum class EditMode { kNone, kAdd, kEdit };
  struct PendingField {
    size_t column;  // index into keyColumns_
    Variant value;  // in the column's type
  };

  HRESULT Fail(HRESULT hr, const std::string& why);
  bool OnRow() const { return cursor_ && !cursor_->AtEnd() && !deleted_; }
  int KeyColumn(std::string_view name) const;
  const PendingField* Pending(size_t column) const;
  void EndEdit();
  HRESULT BeginWrite();

  HostContext* ctx_;
  std::string databaseName_;
  bool readOnly_ = false;
  bool openFlag_ = false;
  bool odbc_ = false;
  std::unique_ptr<DbCursor> cursor_;
  std::string keyTable_;  // the table rows are written to; empty: read only
  std::vector<ColumnInfo> keyColumns_;
  bool deleted_ = false;  // the current row was deleted
  EditMode edit_ = EditMode::kNone;
  std::vector<PendingField> pending_;
  bool mismatch_ = false;  // a value given to SetField did not convert
  std::string lastError_;
};

}  // namespace hostapp
