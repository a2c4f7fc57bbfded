// A host record set for writing, as the list zone's deletions and its code
// sheet entry open it: made, given the ODBC flag and the database, not
// read-only; closed and released on every path out.
#pragma once
#include <string>

#include "platform/host/host_interfaces.h"

// A field of the current row as text; empty when it is null, missing or
// does not convert.
std::string FieldText(IHostRecordset* recordset, const char* name);

class WritableRecordset {
 public:
  // `readOnly` opens it for reading only (the list field catalogue).
  WritableRecordset(bool odbc, const std::string& databaseName, bool readOnly = false);
  ~WritableRecordset();
  WritableRecordset(const WritableRecordset&) = delete;
  WritableRecordset& operator=(const WritableRecordset&) = delete;

  // Whether the host's record set could be made; CreationResult tells why
  // not (a failing HRESULT, also when the creation gave no object).
  bool Created() const { return bool(recordset_); }
  HRESULT CreationResult() const { return created_; }

  HRESULT Open(const std::string& sql);
  // A current row is there (the end flag reads 0).
  bool AtRow();
  IHostRecordset* operator->() const { return recordset_.Get(); }

 private:
  ComPtr<IHostRecordset> recordset_;
  HRESULT created_ = S_OK;
};
