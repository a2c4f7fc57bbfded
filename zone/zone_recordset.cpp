/*
 * Makes a host record set through COM and sets its ODBC flag, database and read-only flag before
 * any SQL is opened. Open and AtRow use the pointer unchecked, so callers must test Created first.
 * The destructor closes whatever was made.
 */
#include "zone/zone_recordset.h"

#include "platform/com/creation.h"

WritableRecordset::WritableRecordset(bool odbc, const std::string& databaseName, bool readOnly) {
  created_ = CoCreateInstance(CLSID_HostRecordset, nullptr, CLSCTX_INPROC_SERVER,
                              IHostRecordset::iid, recordset_.PutVoid());
  // Success without an object becomes a failure, so CreationResult fails whenever Created is
  // false.
  if (SUCCEEDED(created_) && !recordset_) created_ = E_NOINTERFACE;
  if (FAILED(created_)) {
    recordset_.Reset();
    return;
  }
  recordset_->SetODBC(odbc ? VARIANT_TRUE : VARIANT_FALSE);
  recordset_->SetDatabase(Bstr(databaseName).Get());
  recordset_->SetReadOnly(readOnly ? VARIANT_TRUE : VARIANT_FALSE);
}

WritableRecordset::~WritableRecordset() {
  if (recordset_) recordset_->Close();
}

HRESULT WritableRecordset::Open(const std::string& sql) {
  return recordset_->Open(Bstr(sql).Get(), Variant::Missing());
}

// A failing end-flag query counts as no row, which also ends a loop over the rows.
bool WritableRecordset::AtRow() {
  VARIANT_BOOL eof = VARIANT_TRUE;
  return SUCCEEDED(recordset_->GetEOF(&eof)) && eof == 0;
}

std::string FieldText(IHostRecordset* recordset, const char* name) {
  Variant value;
  if (FAILED(recordset->GetField(Variant(name), &value))) return "";
  std::string text;
  if (value.vt == VT_NULL || value.vt == VT_EMPTY || FAILED(VariantToText(&value, 0, &text)))
    return "";
  return text;
}
